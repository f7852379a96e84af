/*
 * Recolours the enemy marks by writing new textures and colours into the radar, the edge
 * indicators and the seeking launcher, passing over any whose handle is empty.
 */
#include "content/behaviours/MarkerColours.h"

#include "content/hud/HudPictures.h"
#include "content/hud/MarkerPalette.h"
#include "engine/core/World.h"
#include "game/combat/RadarSystem.h"
#include "game/combat/WeaponLauncher.h"
#include "game/combat/pointer.h"
#include "game/state/GraphicsOptions.h"

namespace content {

void MarkerColours::start() {
    setColourBlindSafe(game::readAccessOptions(world().settings()).colourBlindMarkers);
}

void MarkerColours::setColourBlindSafe(bool safe) {
    // The flag starts false to match the standard palette the HUD is built in, so a stored choice
    // of false paints nothing at start.
    if (safe == safe_) return;
    safe_ = safe;
    paint(safe ? hud::MarkerPalette::colourBlindSafe() : hud::MarkerPalette::standard());
}

void MarkerColours::paint(const hud::MarkerPalette& palette) {
    // The jet's mark comes first and the ground defence's second, as in addRadar.
    if (auto* r = radar.get())
        r->Navtexture = {hud::radarMark(palette.enemyJet), hud::radarMark(palette.groundDefence)};
    if (auto* p = indicators.get()) {
        p->ArrowColor = palette.arrow;
        p->DistanceStyle.textColor = palette.distance;
    }
    if (auto* s = seeker.get()) {
        s->TargetLockOnTexture = hud::lockCandidateBox(palette.lockCandidate);
        s->TargetLockedTexture = hud::lockedBox(palette.locked);
    }
}

} // namespace content
