#pragma once
// The colours of the combat HUD's marks on enemies: radar marks, edge arrows, distance labels
// and the missile seeker's boxes. The usual palette is red and orange on a green radar; the
// colour-blind-safe one keeps every mark apart from the green and from each other without
// telling red from green (orange, sky blue, yellow and purple).

#include "engine/math/Math.h"

namespace content::hud {

struct MarkerPalette {
    eng::Color enemyJet;      // radar marks of enemy jets
    eng::Color groundDefence; // radar marks of guns and missile sites
    eng::Color arrow;         // edge arrows toward enemy jets out of view
    eng::Color distance;      // the distance written under a marker
    eng::Color lockCandidate; // the seeker's box round a candidate
    eng::Color locked;        // and round the locked target

    static MarkerPalette standard() {
        return {{1.0f, 0.2f, 0.15f, 1.0f}, {1.0f, 0.65f, 0.1f, 1.0f}, {1, 0, 0, 1},
                {1.0f, 0.35f, 0.3f, 1.0f}, {1.0f, 0.85f, 0.2f, 1.0f}, {1.0f, 0.15f, 0.1f, 1.0f}};
    }
    static MarkerPalette colourBlindSafe() {
        const eng::Color orange{0.90f, 0.62f, 0.0f, 1.0f};
        return {orange, {0.34f, 0.71f, 0.91f, 1.0f}, orange, orange, {0.94f, 0.89f, 0.26f, 1.0f},
                {0.85f, 0.35f, 0.85f, 1.0f}};
    }
};

} // namespace content::hud
