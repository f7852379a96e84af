#pragma once
// The barrel-roll state machine every jet model carries: rolls right on "Multiroling" and left
// on "MultirolingN"; a roll always finishes its turn before the model levels out again.

#include <memory>

#include "engine/anim/Animator.h"

namespace content {

// Shared by every copy; `secondsPerRoll` sets how long one full turn takes.
std::shared_ptr<const eng::AnimatorController> jetRollController(float secondsPerRoll);

} // namespace content
