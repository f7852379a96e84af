#pragma once
// An RGBA8 image in memory; the renderer uploads it on first use and again after a change.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4, top row first
    bool filterLinear = true;
    bool repeat = false;
    std::uint64_t version = 0; // bump after editing rgba
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace eng
