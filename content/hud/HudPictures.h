#pragma once
// The combat HUD's pictures, painted in code: the radar's background, compass, sweep and
// marks, the on-screen target marker and the missile's lock-on boxes. White shapes unless a
// colour is given, so GUI colour tints them; each is made once.

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace content::hud {

eng::TexturePtr radarBackground();
eng::TexturePtr radarCompass();
// A fan from the top-left corner down the left edge (the leading edge, bright), fading to the
// right: drawn with its corner on the radar centre and turned clockwise, it sweeps the disc.
eng::TexturePtr radarSweep();
// A solid square mark of `colour` (small on the radar; any size reads as a dot).
eng::TexturePtr radarMark(const eng::Color& colour);
// Four corner brackets round an enemy in view.
eng::TexturePtr targetMarker();
// The missile seeker's boxes: a thin one round a candidate, a bold one with a centre dot
// round the locked target, each in `colour` (made anew on every call).
eng::TexturePtr lockCandidateBox(const eng::Color& colour);
eng::TexturePtr lockedBox(const eng::Color& colour);

} // namespace content::hud
