#pragma once
// How the 2D overlay's textures are sampled, batch by batch. Where none of a batch is drawn
// smaller than its smoothed texture, the smaller levels are never read, and where every texel
// lands on one pixel centre (glyphs baked at the size they are drawn, on whole pixels)
// filtering picks that texel alone: sampling that skips what is not read costs a software
// rasteriser far less and shows the same pixels. A batch drawn smaller (icons and panels
// baked larger than the HUD shows them) is blended from the one smaller level nearest its
// size rather than from the two around it: half the texels read, and the edges of the still
// pictures come out a touch crisper.

#include "engine/ui/DrawList.h"

namespace eng {

enum class UiFiltering {
    AsTexture, // the texture's own filter
    Smooth,    // blended from the four nearest texels of the full-size level only
    Nearest,   // the one texel under each pixel centre
    OneLevel,  // blended from the four nearest texels of the level nearest the drawn size
};

// The cheapest filtering of `batch` that draws it as the texture's own would, or for a batch
// drawn smaller, from its nearest level.
UiFiltering uiFiltering(const DrawList& list, const UiBatch& batch);

} // namespace eng
