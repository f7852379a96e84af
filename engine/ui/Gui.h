#pragma once
// The immediate-mode GUI, called from behaviours' onGUI. Rectangles are (x, y, w, h) in window
// pixels with y down from the top. `color` tints what follows and `matrix` transforms it; both
// start afresh for every behaviour's GUI call. Outside a World with a UiSystem every call does
// nothing (and button returns false).

#include <string_view>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiMath.h"

namespace eng {

enum class ScaleMode { StretchToFill, ScaleAndCrop, ScaleToFit };

struct GuiStyle {
    int fontSize = 0; // 0: the default size
    FontStyle fontStyle = FontStyle::Normal;
    Color textColor{1, 1, 1, 1};
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    TexturePtr background;          // null: no background
    Color backgroundColor{1, 1, 1, 1};
    Vec4 border{0, 0, 0, 0};        // background slice borders (left, bottom, right, top), pixels
    Vec4 padding{0, 0, 0, 0};       // content inset: left, top, right, bottom

    static constexpr int DefaultFontSize = 14;
    static GuiStyle label();
    static GuiStyle box();
    static GuiStyle button();
};

class Gui {
public:
    // Every GUI draw blends with what is below (an opaque texture simply covers it), so
    // alphaBlend changes nothing.
    static void drawTexture(const Vec4& rect, const TexturePtr& texture,
                            ScaleMode mode = ScaleMode::StretchToFill, bool alphaBlend = true);
    static void label(const Vec4& rect, std::string_view text,
                      const GuiStyle& style = GuiStyle::label());
    static void label(const Vec4& rect, const TexturePtr& image,
                      const GuiStyle& style = GuiStyle::label());
    static void box(const Vec4& rect, std::string_view text, const GuiStyle& style = GuiStyle::box());
    static void box(const Vec4& rect, const TexturePtr& image,
                    const GuiStyle& style = GuiStyle::box());
    // True in the frame a press that began inside the rectangle is released inside it.
    static bool button(const Vec4& rect, std::string_view text,
                       const GuiStyle& style = GuiStyle::button());

    static Color color();
    static void setColor(const Color& c);
    static ui::Mat3 matrix();
    static void setMatrix(const ui::Mat3& m);
    // Turns what follows by `degrees` about `pivot` (clockwise on screen, as y points down).
    static void rotateAroundPivot(float degrees, const Vec2& pivot);
};

} // namespace eng
