#pragma once
// A text in its rectangle: read-outs, labels, briefings. Glyphs are baked at the size they
// appear on screen (font size times the canvas scale), so text is sharp at any resolution.

#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace eng {

class Text : public Graphic {
public:
    Text() { color = {0.196f, 0.196f, 0.196f, 1.0f}; }

    std::string text;
    int fontSize = 14; // canvas units
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;
    int tabSpaces = 4;
    bool tabStops = true; // false: a tab is a fixed gap of tabSpaces spaces

    void populate(UiPainter& painter, const Vec4& r) const override;
};

} // namespace eng
