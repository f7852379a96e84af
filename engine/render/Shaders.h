#pragma once
// GLSL 3.30 sources of the renderer's programs.

namespace eng::shaders {

extern const char* const meshVertex;
extern const char* const meshFragment;
extern const char* const skyVertex;
extern const char* const skyFragment;
extern const char* const billboardVertex;
extern const char* const billboardFragment;
extern const char* const uiVertex;
extern const char* const uiFragment;

} // namespace eng::shaders
