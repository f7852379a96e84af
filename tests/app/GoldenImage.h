#pragma once
// Comparing screenshots with committed reference pictures. Both are shrunk by box filtering
// first, so edge anti-aliasing and single-pixel noise do not count; what must match is the
// picture: where the sky, ground, buildings and jets are and what colour they have.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <stb/stb_image.h> // the implementation lives in WindowedRunTest.cpp
#include <stb/stb_image_write.h> // implemented by the engine's screenshot code

struct RgbImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb; // rows from the top, three bytes a pixel
    bool empty() const { return rgb.empty(); }
};

inline RgbImage loadRgb(const std::filesystem::path& p) {
    RgbImage img;
    int channels = 0;
    unsigned char* px = stbi_load(p.c_str(), &img.width, &img.height, &channels, 3);
    if (px)
        img.rgb.assign(px, px + static_cast<std::size_t>(img.width) *
                                    static_cast<std::size_t>(img.height) * 3);
    stbi_image_free(px);
    return img;
}

inline bool saveRgb(const std::filesystem::path& p, const RgbImage& img) {
    return stbi_write_png(p.c_str(), img.width, img.height, 3, img.rgb.data(), img.width * 3) != 0;
}

// The mean of each factor x factor block; the size must divide evenly (else: empty).
inline RgbImage boxDownscale(const RgbImage& src, int width, int height) {
    if (width <= 0 || height <= 0 || src.width % width || src.height % height) return {};
    const int fx = src.width / width, fy = src.height / height;
    RgbImage out{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 3)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int j = 0; j < fy; ++j)
                    for (int i = 0; i < fx; ++i)
                        sum += src.rgb[(std::size_t(y * fy + j) * src.width + x * fx + i) * 3 + c];
                const int n = fx * fy;
                out.rgb[(std::size_t(y) * width + x) * 3 + c] =
                    static_cast<std::uint8_t>((sum + n / 2) / n);
            }
    return out;
}

struct ImageDifference {
    double mean = 0;      // mean absolute difference per channel, 0..255
    double worstTile = 0; // the same, over the worst square tile
    int worstTileX = 0, worstTileY = 0; // its top-left pixel
};

// Mean absolute difference overall and per `tile` x `tile` square (edge tiles may be smaller),
// so one wrong object shows up even when the whole picture averages out close.
inline ImageDifference difference(const RgbImage& a, const RgbImage& b, int tile) {
    ImageDifference d;
    if (a.width != b.width || a.height != b.height || a.empty()) {
        d.mean = d.worstTile = 255;
        return d;
    }
    long total = 0;
    for (std::size_t i = 0; i < a.rgb.size(); ++i) total += std::abs(a.rgb[i] - b.rgb[i]);
    d.mean = static_cast<double>(total) / static_cast<double>(a.rgb.size());
    for (int ty = 0; ty < a.height; ty += tile)
        for (int tx = 0; tx < a.width; tx += tile) {
            long sum = 0, n = 0;
            for (int y = ty; y < std::min(ty + tile, a.height); ++y)
                for (int x = tx; x < std::min(tx + tile, a.width); ++x)
                    for (int c = 0; c < 3; ++c, ++n) {
                        const std::size_t i = (std::size_t(y) * a.width + x) * 3 + c;
                        sum += std::abs(a.rgb[i] - b.rgb[i]);
                    }
            const double m = static_cast<double>(sum) / static_cast<double>(n);
            if (m > d.worstTile) d = {d.mean, m, tx, ty};
        }
    return d;
}
