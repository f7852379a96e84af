/*
 * Caps only the height of the flight system's PositionTarget, each late update; a lower target
 * stays unchanged.
 */
#include "content/behaviours/FlightCeiling.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/combat/FlightSystem.h"

namespace content {

void FlightCeiling::lateUpdate() {
    if (auto* flight = getComponent<game::FlightSystem>())
        flight->PositionTarget.y = std::min(flight->PositionTarget.y, ceiling);
}

} // namespace content
