#include <gtest/gtest.h>

#include <memory>

#include "engine/render/UiFiltering.h"

using namespace eng;

namespace {
TexturePtr texture(int w, int h, bool smooth = true, bool repeat = false) {
    auto t = std::make_shared<Texture>();
    t->width = w;
    t->height = h;
    t->rgba.assign(static_cast<std::size_t>(w * h * 4), 255);
    t->filterLinear = smooth;
    t->repeat = repeat;
    return t;
}
} // namespace

TEST(UiFiltering, OnlyWhatIsDrawnSmallerReadsASmallerLevel) {
    const TexturePtr atlas = texture(64, 32);
    const Vec4 glyph{16.0f / 64, 8.0f / 32, 26.0f / 64, 20.0f / 32}; // 10 x 12 texels
    struct Case {
        const char* what;
        Vec4 rect;
        TexturePtr tex;
        UiFiltering expected;
    };
    const Case cases[] = {
        {"texel for pixel on whole pixels", {100, 40, 10, 12}, atlas, UiFiltering::Nearest},
        {"texel for pixel, half a pixel off", {100.5f, 40, 10, 12}, atlas, UiFiltering::Smooth},
        {"drawn larger", {100, 40, 20, 24}, atlas, UiFiltering::Smooth},
        {"drawn smaller on one axis", {100, 40, 10, 8}, atlas, UiFiltering::OneLevel},
        {"unsmoothed texture", {100, 40, 10, 12}, texture(64, 32, false), UiFiltering::AsTexture},
        {"repeating texture", {100, 40, 20, 24}, texture(64, 32, true, true), UiFiltering::AsTexture},
        {"plain colour", {100, 40, 10, 12}, nullptr, UiFiltering::AsTexture},
    };
    for (const Case& c : cases) {
        DrawList list;
        list.addRect(c.rect, {1, 1, 1, 1}, c.tex, glyph);
        ASSERT_EQ(list.batches().size(), 1u);
        EXPECT_EQ(uiFiltering(list, list.batches()[0]), c.expected) << c.what;
    }
    // One quad drawn smaller decides for its whole batch.
    DrawList mixed;
    mixed.addRect({100, 40, 10, 12}, {1, 1, 1, 1}, atlas, glyph);
    mixed.addRect({120, 40, 5, 6}, {1, 1, 1, 1}, atlas, glyph);
    ASSERT_EQ(mixed.batches().size(), 1u);
    EXPECT_EQ(uiFiltering(mixed, mixed.batches()[0]), UiFiltering::OneLevel);
}
