/*
 * Keeps an AI jet circling a centre while the player's jet is landed, then gives it back to its
 * pilot. The target tag saved at start is cleared during the hold and restored by release, which
 * also disables this behaviour, so a later landing does not resume the hold.
 */
#include "content/behaviours/HoldingPattern.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/combat/AIController.h"
#include "game/combat/FlightSystem.h"
#include "game/flight/JetController.h"

namespace content {

void HoldingPattern::start() {
    if (auto* pilot = getComponent<game::AIController>()) targets_ = pilot->TargetTag;
}

// A missing player counts as not parked and ends the hold.
bool HoldingPattern::playerParked() const {
    const eng::GameObject* player = world().findWithTag("Player");
    const auto* jet = player ? player->getComponent<game::JetController>() : nullptr;
    return jet && game::JetController::Landed;
}

void HoldingPattern::release() {
    if (auto* pilot = getComponent<game::AIController>()) {
        pilot->TargetTag = targets_;
        // At time 20, with a grace of 5 and a TimeToLock of 2, this stores 23, so adding
        // TimeToLock gives 25.
        pilot->timetolockcount = static_cast<float>(time().time) + graceTime - pilot->TimeToLock;
    }
    setEnabled(false);
}

void HoldingPattern::update() {
    auto* pilot = getComponent<game::AIController>();
    auto* flight = getComponent<game::FlightSystem>();
    if (!pilot || !flight) return;
    if (!playerParked()) {
        release();
        return;
    }
    // Nothing to shoot at while it holds; it flies for a point a little ahead on the circle.
    pilot->TargetTag.clear();
    pilot->Target.reset();
    const eng::Vec3 at = transform().position();
    // Measured from the jet's present bearing, so the point keeps moving ahead of it.
    const float bearing = std::atan2(at.z - centre.z, at.x - centre.x) + glm::radians(lead);
    flight->FollowTarget = true;
    flight->PositionTarget = {centre.x + radius * std::cos(bearing), centre.y,
                              centre.z + radius * std::sin(bearing)};
}

} // namespace content
