#pragma once
// Checks the bytes of a TrueType font before the rasteriser reads them. The rasteriser trusts
// every offset, count and coordinate in the file, so a damaged or hostile file would make it
// read or write outside its buffers; these checks refuse any file it could not read safely.

#include <span>
#include <string>
#include <vector>

namespace eng {

struct FontTables {
    std::string error; // empty when the checks passed
    int glyphCount = 0;
};

// The table directory, the tables the rasteriser reads and every character map it may pick.
FontTables checkFontTables(std::span<const unsigned char> data);

// The outlines of `glyphs` (and the missing glyph, 0), with every glyph they are built from:
// each lies within the glyph table and its points within its own box. Empty when they do,
// else what is wrong. Call only after checkFontTables passed.
std::string checkFontGlyphs(std::span<const unsigned char> data, const std::vector<int>& glyphs);

} // namespace eng
