#pragma once
// Every scene of the build, in build-index order.

#include "engine/core/SceneRegistry.h"

namespace content {

eng::SceneRegistry buildScenes();

} // namespace content
