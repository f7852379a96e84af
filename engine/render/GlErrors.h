#pragma once
// Errors a query or an attempt was allowed to raise are cleared, so they are not taken for a
// later call's.

#include <epoxy/gl.h>

namespace eng {

inline void clearGlErrors() {
    while (glGetError() != GL_NO_ERROR) {
    }
}

} // namespace eng
