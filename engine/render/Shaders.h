#pragma once
// GLSL sources of the renderer's programs. One set serves desktop OpenGL 3.3 core and OpenGL
// ES 3.0: each source is the API's preamble (its version line and, on ES, the precisions)
// followed by a body written in the language both share.

#include <string>

#include "engine/render/GlApi.h"

namespace eng::shaders {

enum class Program {
    Mesh,      // meshes lit per pixel
    MatteMesh, // untextured, opaque, matte meshes, lit and fogged per vertex
    Sky,
    Sun,
    Billboard, // particles and ribbons
    Ui,
    Upscale, // the finished scene laid over the window
};

struct Source {
    std::string vertex, fragment;
};

Source source(Program program, GlApi api);

} // namespace eng::shaders
