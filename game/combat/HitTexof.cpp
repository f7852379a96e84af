/*
 * Looks at the picture every frame and schedules one hide per showing; chk blocks further
 * scheduling until dis() clears it.
 */
#include "game/combat/HitTexof.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void HitTexof::update() {
    auto* image = getComponent<eng::Image>();
    if (!image || !image->enabled() || chk) return;
    chk = true;
    ZR_INVOKE(dis, ShowFor);
}

void HitTexof::dis() {
    if (auto* image = getComponent<eng::Image>()) image->setEnabled(false);
    chk = false;
}

} // namespace game
