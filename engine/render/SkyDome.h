#pragma once
// The sky's geometry: directions from the eye on a unit sphere, in rings of elevation that
// crowd around the horizon, where the sky's colour changes fastest.

#include "engine/render/Mesh.h"

namespace eng {

Mesh buildSkyDome(int segments = 32);

} // namespace eng
