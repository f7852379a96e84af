#pragma once
// The corner radar on the player's jet: a square with a background, one mark for every object
// of the watched tags within range (world +x to the right, +z up, the jet at the centre), a
// compass and a beam sweeping round the centre. Drawn in the GUI pass (y counted from the top).

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"

namespace game {

enum class Alignment { None = 0, LeftTop = 1, RightTop = 2, LeftBot = 3, RightBot = 4,
                       MiddleTop = 5, MiddleBot = 6 };

class RadarSystem : public eng::Behaviour {
public:
    static constexpr float BeamStep = 0.75f; // degrees per GUI pass

    eng::Vec2 inposition{0.0f};   // top-left corner of the square
    float Size = 400;             // side, pixels
    float Distance = 100;         // range, in units of Scale
    float Alpha = 0.5f;
    std::vector<eng::TexturePtr> Navtexture; // mark per watched tag
    std::vector<std::string> EnemyTag;
    eng::TexturePtr NavCompass;
    eng::TexturePtr NavBG;
    eng::Vec2 PositionOffset{0.0f};
    float Scale = 1;              // world units per radar pixel
    Alignment PositionAlignment = Alignment::None;
    bool MapRotation = false;
    eng::Handle<eng::GameObject> Player;
    bool Show = true;
    eng::Color ColorMult{1, 1, 1, 1};
    eng::TexturePtr RadarScanner;
    float rotAngle = 0;
    eng::Vec2 pivotPoint{0.0f};
    std::vector<float> list;

    void start() override;
    void update() override;
    void onGUI() override;
    // The player's HUD size: the disc and its distance from the corner grow or shrink by it,
    // while it still covers the same stretch of the world.
    void setHudScale(float scale);

    eng::Vec2 ConvertToNavPosition(const eng::Vec3& position) const;
    void DrawNav(const std::vector<eng::GameObject*>& objects, const eng::TexturePtr& texture);
    eng::Vec2 centre() const { return inposition + eng::Vec2(Size / 2.0f); }

private:
    eng::Vec2 baseCorner() const;
    float heading() const;
    void applyHudScale();

    float hudScale_ = 1.0f;
    bool started_ = false;
    float baseSize_ = 0, baseScale_ = 1, baseDistance_ = 0; // as they were at start
    eng::Vec2 baseOffset_{0.0f};
};

} // namespace game
