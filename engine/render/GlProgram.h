#pragma once
// A linked GLSL program with cached uniform locations.

#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

#include "engine/math/Math.h"

namespace eng {

class GlProgram {
public:
    GlProgram() = default;
    // Compiled and linked when first used (a program the first frames never draw with costs
    // nothing at start-up); on failure logs the driver's message and stays empty. The program
    // keeps its own copy of the sources until then.
    GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(GlProgram&& o) noexcept;
    GlProgram& operator=(GlProgram&& o) noexcept;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool valid() const { return build() != 0; }
    void use() const { glUseProgram(build()); }
    void set(const char* name, float v);
    void set(const char* name, int v);
    void set(const char* name, const Vec2& v);
    void set(const char* name, const Vec3& v);
    void set(const char* name, const Vec4& v);
    void set(const char* name, const Color& c);
    void set(const char* name, const Mat4& m);

private:
    GLint location(const char* name);
    GLuint build() const;
    std::string name_;
    mutable std::string vertexSource_; // until built
    mutable std::string fragmentSource_;
    mutable bool built_ = true; // an empty program has nothing to build
    mutable GLuint id_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

} // namespace eng
