#pragma once
// What the renderer draws besides mesh renderers, handed to it by whoever assembles the
// systems (the app): the frame's 2D draw list and the scene's particle and line data. The
// renderer does not depend on the UI or effect layers' classes.

#include <functional>

#include "engine/anim/LineData.h"
#include "engine/anim/ParticleData.h"
#include "engine/math/Math.h"
#include "engine/ui/DrawList.h"

namespace eng {

class World;

using ParticleVisitor = std::function<void(const ParticleData&, const Mat4& toWorld)>;
using LineVisitor = std::function<void(const LineData&, const Mat4& toWorld)>;

struct FrameSources {
    // The 2D draw list of this frame (filled by the UI and the GUI pass), or null.
    std::function<const DrawList*(World&)> drawList;
    // Visit every active particle system / line or trail renderer.
    std::function<void(World&, const ParticleVisitor&)> particles;
    std::function<void(World&, const LineVisitor&)> lines;
};

} // namespace eng
