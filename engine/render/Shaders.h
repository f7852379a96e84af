#pragma once
// GLSL 3.30 sources of the renderer's programs.

#include <string>

namespace eng::shaders {

// Meshes lit per pixel, and untextured, opaque, matte ones lit and fogged per vertex.
extern const std::string meshVertex;
extern const std::string meshFragment;
extern const std::string matteMeshVertex;
extern const std::string matteMeshFragment;
extern const char* const skyVertex;
extern const char* const skyFragment;
extern const char* const sunVertex;
extern const char* const sunFragment;
extern const char* const billboardVertex;
extern const char* const billboardFragment;
extern const char* const uiVertex;
extern const char* const uiFragment;

} // namespace eng::shaders
