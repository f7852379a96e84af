#pragma once
// Edge arrows and markers: one red arrow at the edge of the screen for every enemy out of
// view, turned toward it, and a marker over every enemy in view. The carrier is a HUD element
// centred on the screen whose local units are screen pixels; arrows are its children. Nothing
// is shown while the game is paused, the mission has ended or time stands still.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/Gui.h"

namespace eng {
class Camera;
class Image;
} // namespace eng

namespace game {

class pointer : public eng::Behaviour {
public:
    static constexpr float EdgeInset = 0.85f;   // arrows sit at 85 % of the half-screen
    static constexpr float MarkerSize = 0.1f;   // marker side, a fraction of the screen height

    eng::Prefab arrowPrefeb;                  // an image pointing down when unrotated
    eng::Color ArrowColor{1, 0, 0, 1};
    std::vector<eng::Handle<eng::Image>> arrowPool;
    int arrowPoolCursor = 0;
    std::string PlayerTag;
    std::string EnemyTag;
    eng::Vec3 indicatrPos{0.0f}; // screen position of the last marker
    eng::TexturePtr IndicatorTex;
    // Writes the distance from the player's jet under each marker.
    bool ShowDistance = false;
    eng::GuiStyle DistanceStyle;

    void lateUpdate() override;
    void onGUI() override;

    // Where the arrow for an enemy at screen point `s` sits (pixels from the screen centre)
    // and how far it turns, in radians before the picture's own half turn.
    struct Arrow {
        eng::Vec2 position;
        float angle;
    };
    static Arrow edgeArrow(eng::Vec3 s, float width, float height);
    static bool inView(const eng::Vec3& s, float width, float height);

private:
    bool hidden() const;
    std::vector<eng::GameObject*> enemies() const;
    eng::Image& nextArrow();
    void drawDistance(const eng::GameObject& enemy, const eng::Vec3& s, float height);
    void trimPool();
};

} // namespace game
