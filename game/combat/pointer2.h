#pragma once
// An icon for an object while it is out of sight: it sits on the object itself and, while no
// camera sees it, draws its icon toward it from the screen centre, turned to point at it.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/ui/Gui.h"

namespace eng {
class Camera;
}

namespace game {

class pointer2 : public eng::Behaviour {
public:
    eng::TexturePtr icon;
    float iconSize = 50;
    eng::GuiStyle gooey;
    eng::Vec2 indRange{0.0f}; // horizontal and vertical reach from the screen centre
    float scaleRes = 0;       // screen width / 500, whole
    eng::Handle<eng::Camera> cam;
    bool visible = true;

    void awake() override;
    void start() override;
    void update() override;
    void onGUI() override;

private:
    bool seen() const;
};

} // namespace game
