#pragma once
// How the 2D overlay's textures are sampled, batch by batch. A smoothed texture is filtered
// from its smaller levels where it is drawn smaller than it is; where none of a batch is drawn
// smaller, its smaller levels are never read, and where every texel lands on one pixel centre
// (glyphs baked at the size they are drawn, on whole pixels) filtering picks that texel
// alone. Sampling that skips what is not read costs a software rasteriser far less and shows
// the same pixels.

#include "engine/ui/DrawList.h"

namespace eng {

enum class UiFiltering {
    AsTexture, // the texture's own filter
    Smooth,    // blended from the four nearest texels of the full-size level only
    Nearest,   // the one texel under each pixel centre
};

// The cheapest filtering of `batch` that draws the same pixels as the texture's own.
UiFiltering uiFiltering(const DrawList& list, const UiBatch& batch);

} // namespace eng
