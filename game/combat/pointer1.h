#pragma once
// A single-target arrow: a small picture on the screen edge on the side where one target set
// in the scene lies.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"

namespace game {

class pointer1 : public eng::Behaviour {
public:
    static constexpr float ArrowSize = 24.0f;
    static constexpr float Inset = 7.0f;

    eng::Handle<eng::GameObject> enemyTarget;
    eng::Vec4 rect{0.0f}; // GUI rectangle of the arrow, recomputed every frame
    eng::TexturePtr targetArrow;

    void update() override;
    void onGUI() override;

    // The arrow's GUI rectangle for a target projected to screen point (sx, sy).
    static eng::Vec4 arrowRect(float sx, float sy, float width, float height);
};

} // namespace game
