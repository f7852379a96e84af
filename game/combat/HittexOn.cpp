/*
 * Schedules the miss verdict at launch; a hit sets chk, which makes dis() return without doing
 * anything. Both outcomes put their sprite on the one picture tagged HitTex.
 */
#include "game/combat/HittexOn.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/ui/Image.h"
#include "game/mission/CommandSounds.h"

namespace game {

namespace {
eng::Image* hudPicture(eng::World& world) {
    eng::GameObject* picture = world.findWithTag("HitTex");
    return picture ? picture->getComponent<eng::Image>() : nullptr;
}
} // namespace

void HittexOn::start() {
    ZR_INVOKE(dis, MissAfter);
}

void HittexOn::onCollisionEnter(const eng::Collision& collision) {
    // Contact with anything else leaves chk false, so the miss can still follow.
    if (!collision.collider || !collision.collider->compareTag("EnemyJet")) return;
    show(hit);
    chk = true;
}

void HittexOn::dis() {
    // Without a HUD picture the radio stays silent too, since the roll comes after this return.
    if (chk || !hudPicture(world())) return;
    show(mis);
    if (random().rangeInclusive(0, 2) == 2)
        if (CommandSounds* radio = CommandSounds::find(world())) radio->CleaUpMindd();
}

void HittexOn::show(const eng::Sprite& picture) const {
    eng::Image* image = hudPicture(world());
    if (!image) return;
    image->setEnabled(true);
    image->sprite = picture;
}

} // namespace game
