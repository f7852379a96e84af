/*
 * Saves the last drawn frame as a PNG, logging an error and returning false when there is none or
 * the write fails.
 */
#include <string>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace eng {

bool Renderer::saveScreenshot(const std::string& path) const {
    int w = 0, h = 0;
    std::vector<std::uint8_t> px = lastFrame(w, h);
    if (px.empty()) {
        log::error("no frame has been drawn yet, so there is no screenshot for " + path);
        return false;
    }
    // Four channels a pixel, rows packed without padding: a stride of w * 4.
    if (!stbi_write_png(path.c_str(), w, h, 4, px.data(), w * 4)) {
        log::error("cannot write the screenshot " + path);
        return false;
    }
    return true;
}

} // namespace eng
