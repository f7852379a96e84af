/*
 * Measures the lead over the player on each update and overwrites the jet's Speed only outside the
 * wanted stretch.
 */
#include "game/combat/DistanceManager.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/combat/FlightSystem.h"

namespace game {

namespace {

constexpr float kNearest = 140;
constexpr float kFarthest = 180;
constexpr float kCatchUpSpeed = 100;
constexpr float kWaitSpeed = 10;

// Gives the shortest digits that read back as the same float, such as "139.5".
std::string shortest(float v) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

} // namespace

void DistanceManager::update() {
    eng::GameObject* target = player.get();
    if (!target) return;
    zdiff = transform().position().z - target->transform().position().z;
    FlightSystem* flight = getComponent<FlightSystem>();
    // A lead of 120, or a negative one behind the player, sets 100; 200 sets 10; 160 keeps the
    // last speed.
    if (zdiff < kNearest) {
        if (flight) flight->Speed = kCatchUpSpeed;
        eng::log::debug("zdiff" + shortest(zdiff));
    } else if (zdiff > kFarthest) {
        if (flight) flight->Speed = kWaitSpeed;
    }
}

} // namespace game
