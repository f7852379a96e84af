#include "content/behaviours/FlareDecoy.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/combat/FlaresActivation.h"
#include "game/combat/MoverMissile.h"

namespace content {

void FlareDecoy::lateUpdate() {
    if (!flares) return;
    const bool reacting = flares->emit;
    // A reaction starts this frame and its burst went up: the flares are out.
    if (reacting && !wasReacting_ && flares->Flares && flares->Flares->isPlaying()) decoy();
    wasReacting_ = reacting;
}

void FlareDecoy::decoy() {
    if (glow) {
        glow->stop(eng::ParticleStopBehavior::StopEmittingAndClear);
        glow->play();
    }
    eng::Transform& jet = gameObject().transform();
    // The flares drop behind and below the jet.
    const eng::Vec3 lure = jet.position() - jet.forward() * 60.0f - eng::Vec3(0, 40, 0);
    for (eng::GameObject* m : gameObject().world().findGameObjectsWithTag("missile")) {
        if (glm::distance(m->transform().position(), jet.position()) > reach) continue;
        auto* mover = m->getComponent<game::MoverMissile>();
        // Its own missiles leaving the rails are not fooled.
        if (!mover || mover->Owner == &jet.root().gameObject()) continue;
        mover->Target.reset();
        mover->Seeker = false;
        if (!m->getComponent<DecoyedMissile>()) m->addComponent<DecoyedMissile>().lure = lure;
    }
}

void DecoyedMissile::update() {
    eng::Transform& t = gameObject().transform();
    const eng::Vec3 to = lure - t.position();
    // Once the lure is behind, it flies on straight.
    if (glm::dot(to, t.forward()) <= 0.0f) return;
    t.setRotation(eng::math::slerp(t.rotation(), eng::math::lookRotation(to),
                                   time().deltaTime * turnRate));
}

} // namespace content
