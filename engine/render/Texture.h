#pragma once
// An image in memory; the renderer uploads it on first use and again after a change.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

enum class TextureFormat {
    Rgba8,    // four bytes a texel: red, green, blue, alpha
    Coverage, // one byte a texel, drawn as white with that alpha (font glyphs): a quarter of
              // the memory of the same picture in RGBA while it waits here
};

struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    // width * height texels in `format`'s layout, top row first (the name is older than the
    // one-byte format).
    std::vector<std::uint8_t> rgba;
    TextureFormat format = TextureFormat::Rgba8;
    bool filterLinear = true;
    bool repeat = false;
    std::uint64_t version = 0; // bump after editing rgba

    std::size_t bytesPerTexel() const { return format == TextureFormat::Coverage ? 1 : 4; }
    // Whether `rgba` holds every texel the size calls for.
    bool complete() const {
        return width > 0 && height > 0 &&
               rgba.size() >= static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                                  bytesPerTexel();
    }
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace eng
