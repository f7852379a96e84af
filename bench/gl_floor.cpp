// The memory floor of a GL program on this machine: the game's own window and GL context, the
// same size, cleared and shown about 60 times a second and nothing else, for the given number
// of seconds. memory_targets.sh reads its resident size next to the game's.
//   gl_floor WIDTH HEIGHT SECONDS [triangle]
// With "triangle" it also draws one triangle over the window with the simplest program there
// is, to show what the driver takes as soon as anything at all is drawn with a shader.

#include <epoxy/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/Window.h"

namespace {

GLuint compiled(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// A program that covers the window in one colour, with its vertices made in the shader; 0 if
// the driver would not link it.
GLuint simplestProgram() {
    const GLuint vertex = compiled(GL_VERTEX_SHADER,
                                   "#version 330 core\n"
                                   "void main() {\n"
                                   "  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0,\n"
                                   "                gl_VertexID == 2 ? 3.0 : -1.0);\n"
                                   "  gl_Position = vec4(p, 0.0, 1.0);\n"
                                   "}\n");
    const GLuint fragment = compiled(GL_FRAGMENT_SHADER,
                                     "#version 330 core\n"
                                     "out vec4 colour;\n"
                                     "void main() { colour = vec4(0.2, 0.4, 0.6, 1.0); }\n");
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDetachShader(program, vertex);
    glDetachShader(program, fragment);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return program;
    glDeleteProgram(program);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const bool triangle = argc == 5 && std::string(argv[4]) == "triangle";
    if (argc != 4 && !triangle) {
        std::fprintf(stderr, "usage: gl_floor WIDTH HEIGHT SECONDS [triangle]\n");
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    const double seconds = std::atof(argv[3]);
    std::string why;
    // The kind of OpenGL the game asks for by default.
    auto window = app::Window::open(width, height, eng::GlApi::Desktop, why);
    if (!window) {
        std::fprintf(stderr, "gl_floor: %s\n", why.c_str());
        return 1;
    }
    GLuint program = 0;
    GLuint vertexArray = 0;
    if (triangle) {
        program = simplestProgram();
        if (!program) {
            std::fprintf(stderr, "gl_floor: the driver did not link the simplest program\n");
            return 1;
        }
        glGenVertexArrays(1, &vertexArray);
    }
    using clock = std::chrono::steady_clock;
    const auto end = clock::now() + std::chrono::duration<double>(seconds);
    while (clock::now() < end) {
        glClearColor(0.1f, 0.2f, 0.3f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (triangle) {
            glUseProgram(program);
            glBindVertexArray(vertexArray);
            glDrawArrays(GL_TRIANGLES, 0, 3);
        }
        window->swapBuffers();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    return 0;
}
