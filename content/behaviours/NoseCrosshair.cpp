#include "content/behaviours/NoseCrosshair.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"

namespace content {

void NoseCrosshair::lateUpdate() {
    if (!jet) return;
    eng::World& w = gameObject().world();
    // While time stands still a panel or an offer is up: the sight would only lie over it.
    if (auto* image = gameObject().getComponent<eng::Graphic>()) image->setEnabled(w.time().timeScale != 0);
    eng::Camera* cam = eng::Camera::main(w);
    if (!cam) return;
    const eng::Transform& t = jet->transform();
    const eng::Vec3 s = cam->worldToScreenPoint(t.position() + t.forward() * range);
    if (s.z <= 0) return;
    gameObject().transform().setLocalPosition(
        {s.x - static_cast<float>(w.screenWidth()) / 2, s.y - static_cast<float>(w.screenHeight()) / 2, 0});
}

} // namespace content
