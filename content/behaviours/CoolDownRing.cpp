/*
 * Derives the ring's fill from the game time elapsed since the HUD's `t`, and calls FillAgain once
 * per refill.
 */
#include "content/behaviours/CoolDownRing.h"

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/ui/Image.h"
#include "game/mission/LevelHudController.h"

namespace content {

void CoolDownRing::update() {
    auto* h = hud.get();
    auto* r = ring.get();
    if (!h || !r) return;
    const float since = static_cast<float>(time().time) - h->t;
    const float fill = eng::math::clamp01(since / game::LevelHudController::GuidedCoolDown);
    r->setFillAmount(fill);
    if (fill < 1) {
        // Remembered so that a ring which was never seen partly empty reports nothing.
        filling_ = true;
    } else if (filling_) {
        filling_ = false;
        h->FillAgain();
    }
}

} // namespace content
