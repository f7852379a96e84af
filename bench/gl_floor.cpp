// The memory floor of a GL program on this machine: the game's own window and GL context, the
// same size, cleared and shown about 60 times a second and nothing else, for the given number
// of seconds. memory_targets.sh reads its resident size next to the game's.
//   gl_floor WIDTH HEIGHT SECONDS

#include <epoxy/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/Window.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: gl_floor WIDTH HEIGHT SECONDS\n");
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
    using clock = std::chrono::steady_clock;
    const auto end = clock::now() + std::chrono::duration<double>(seconds);
    while (clock::now() < end) {
        glClearColor(0.1f, 0.2f, 0.3f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        window->swapBuffers();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    return 0;
}
