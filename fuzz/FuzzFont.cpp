// A font file of any bytes through the path the game's own fonts take: checked, loaded and
// baked, at the probe size and at one more size taken from the input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Font.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string why;
    auto font = eng::Font::fromBytes(std::vector<unsigned char>(data, data + size), "fuzz", why);
    if (font && size > 0) font->atlas(1 + data[size - 1] % 64);
    return 0;
}
