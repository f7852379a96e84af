#pragma once
// Hands the renderer what the other engine layers draw: the UI system's 2D list, particle
// systems, line and trail renderers.

#include "engine/render/FrameSources.h"

namespace app {

eng::FrameSources renderSources();

} // namespace app
