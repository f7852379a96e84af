/*
 * Makes the animator controller for barrel rolls and keeps one per roll duration. Two flags choose
 * between a right and a left turn, and clearing the flag leads back to level flight.
 */
#include "content/prefabs/JetRoll.h"

#include <map>

namespace content {

namespace {
std::shared_ptr<const eng::AnimatorController> makeRollController(float seconds) {
    auto c = std::make_shared<eng::AnimatorController>();
    c->parameters = {{"Multiroling"}, {"MultirolingN"}};
    // Both rolls turn a full 360 degrees about z, with opposite signs, and loop for as long as
    // their flag stays set.
    eng::Motion right = eng::motion::barrelRoll({0, 0, 1}, -360, seconds);
    right.loop = true;
    eng::Motion left = eng::motion::barrelRoll({0, 0, 1}, 360, seconds);
    left.loop = true;
    c->states = {{"Level", {}, 1.0f}, {"RollRight", right, 1.0f}, {"RollLeft", left, 1.0f}};
    using C = eng::AnimatorCondition;
    // The closing true and 1.0 make the return wait for the end of the turn: with 1.2 s per roll,
    // a flag cleared at 0.5 s levels the jet at 1.2 s.
    c->transitions = {
        {"", "RollRight", {C::isTrue("Multiroling")}},
        {"", "RollLeft", {C::isTrue("MultirolingN")}},
        {"RollRight", "Level", {C::isFalse("Multiroling")}, true, 1.0f},
        {"RollLeft", "Level", {C::isFalse("MultirolingN")}, true, 1.0f},
    };
    c->defaultState = "Level";
    return c;
}
} // namespace

std::shared_ptr<const eng::AnimatorController> jetRollController(float secondsPerRoll) {
    static std::map<float, std::shared_ptr<const eng::AnimatorController>> made;
    // Indexing inserts a null pointer for a new duration, so the controller is built on the first
    // request and shared afterwards.
    auto& c = made[secondsPerRoll];
    if (!c) c = makeRollController(secondsPerRoll);
    return c;
}

} // namespace content
