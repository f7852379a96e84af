/*
 * Repeats a spawn on a timer that starts without delay.
 */
#include "game/mission/EcgGenerator.h"

namespace game {

void EcgGenerator::start() {
    ZR_INVOKE_REPEATING(Gen, 0.0f, Every);
}

void EcgGenerator::Gen() {
    // Stretches that live 10 s and come every 6 s overlap for 4 s.
    if (EcgPulse) world().instantiate(EcgPulse, transform().position(), eng::Quat{1, 0, 0, 0});
}

} // namespace game
