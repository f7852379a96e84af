#include "engine/render/GlProgram.h"

#include <utility>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"

namespace eng {

namespace {
GLuint compile(const char* name, GLenum type, const char* source) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least one zeroed byte, so the message is a valid string even if the driver has no
        // log.
        std::vector<char> msg(static_cast<std::size_t>(len > 0 ? len : 1), '\0');
        glGetShaderInfoLog(s, len, nullptr, msg.data());
        log::error(std::string("shader ") + name + " does not compile: " + msg.data());
        glDeleteShader(s);
        return 0;
    }
    return s;
}
} // namespace

GlProgram::GlProgram(const char* name, const char* vs, const char* fs)
    : name_(name), vertexSource_(vs), fragmentSource_(fs), built_(false) {}

GLuint GlProgram::build() const {
    if (built_) return id_;
    built_ = true;
    const std::string vs = std::exchange(vertexSource_, {});
    const std::string fs = std::exchange(fragmentSource_, {});
    GLuint v = compile(name_.c_str(), GL_VERTEX_SHADER, vs.c_str());
    GLuint f = compile(name_.c_str(), GL_FRAGMENT_SHADER, fs.c_str());
    if (!v || !f) {
        glDeleteShader(v);
        glDeleteShader(f);
        return 0;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, v);
    glAttachShader(id_, f);
    glLinkProgram(id_);
    // A linked program no longer needs its shaders; detached, the driver frees what it kept of
    // their compiles at once instead of when the program goes.
    glDetachShader(id_, v);
    glDetachShader(id_, f);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char msg[1024] = {};
        glGetProgramInfoLog(id_, sizeof msg, nullptr, msg);
        log::error(std::string("shader ") + name_ + " does not link: " + msg);
        glDeleteProgram(id_);
        id_ = 0;
    }
    return id_;
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

// The source object is left built with id 0, so it neither compiles its emptied text nor deletes
// the program it gave away.
GlProgram::GlProgram(GlProgram&& o) noexcept
    : name_(std::move(o.name_)), vertexSource_(std::move(o.vertexSource_)),
      fragmentSource_(std::move(o.fragmentSource_)), built_(std::exchange(o.built_, true)),
      id_(std::exchange(o.id_, 0)), locations_(std::move(o.locations_)) {}

GlProgram& GlProgram::operator=(GlProgram&& o) noexcept {
    // Without this check, assigning an object to itself would delete its own program.
    if (this != &o) {
        if (id_) glDeleteProgram(id_);
        name_ = std::move(o.name_);
        vertexSource_ = std::move(o.vertexSource_);
        fragmentSource_ = std::move(o.fragmentSource_);
        built_ = std::exchange(o.built_, true);
        id_ = std::exchange(o.id_, 0);
        locations_ = std::move(o.locations_);
    }
    return *this;
}

GLint GlProgram::location(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    GLint loc = glGetUniformLocation(build(), name);
    // A name GL does not know is cached as -1, which the glUniform calls silently ignore.
    locations_.emplace(name, loc);
    return loc;
}

void GlProgram::set(const char* n, float v) {
    glUniform1f(location(n), v);
}
void GlProgram::set(const char* n, int v) {
    glUniform1i(location(n), v);
}
void GlProgram::set(const char* n, const Vec2& v) {
    glUniform2fv(location(n), 1, glm::value_ptr(v));
}
void GlProgram::set(const char* n, const Vec3& v) {
    glUniform3fv(location(n), 1, glm::value_ptr(v));
}
void GlProgram::set(const char* n, const Vec4& v) {
    glUniform4fv(location(n), 1, glm::value_ptr(v));
}
void GlProgram::set(const char* n, const Color& c) {
    glUniform4f(location(n), c.r, c.g, c.b, c.a);
}
void GlProgram::set(const char* n, const Mat4& m) {
    // GL_FALSE means no transpose: glm stores matrices by column, as GL expects.
    glUniformMatrix4fv(location(n), 1, GL_FALSE, glm::value_ptr(m));
}

} // namespace eng
