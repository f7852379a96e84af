#pragma once
// Paints the combat HUD's enemy marks (radar marks, edge arrows, distance labels, lock boxes)
// in the usual palette or the colour-blind-safe one, as the player chose: from the stored
// choice as the level starts, and at once when it changes.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace game {
class RadarSystem;
class WeaponLauncher;
class pointer;
} // namespace game

namespace content {

namespace hud {
struct MarkerPalette;
}

class MarkerColours : public eng::Behaviour {
public:
    eng::Handle<game::RadarSystem> radar;
    eng::Handle<game::pointer> indicators;
    eng::Handle<game::WeaponLauncher> seeker;

    void start() override;
    void setColourBlindSafe(bool safe);
    bool colourBlindSafe() const { return safe_; }
    // Paints every mark it knows in `palette`.
    void paint(const hud::MarkerPalette& palette);

private:
    bool safe_ = false; // the HUD is built in the usual palette
};

} // namespace content
