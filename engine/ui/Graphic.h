#pragma once
// Base of everything a canvas draws (images, texts). A graphic sits on an object with a
// RectTransform and fills its rectangle; the event system hit-tests it when raycastTarget is on.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/UiMath.h"

namespace eng {

class RectTransform;

Color operator*(const Color& a, const Color& b);

// Emits geometry given in an element's local coordinates (y up) into window pixels (y down).
class UiPainter {
public:
    UiPainter(DrawList& list, const ui::Mat3& localToWindow) : list_(list), m_(localToWindow) {}
    // Corners counter-clockwise from the bottom-left.
    void quad(const Vec2 corners[4], const Vec2 uvs[4], const Color& color,
              const TexturePtr& texture);
    // An axis-aligned local rectangle with a uv rect (u0, v0 top, u1, v1 bottom).
    void rect(const Vec4& r, const Vec4& uv, const Color& color, const TexturePtr& texture);
    void triangles(std::vector<UiVertex> local, const TexturePtr& texture);
    // Canvas units to window pixels along x (for baking text at the drawn size).
    float pixelScale() const;

private:
    DrawList& list_;
    ui::Mat3 m_;
};

class Graphic : public Behaviour {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    // Multiplies `color` at draw time; buttons show their states with it.
    Color tint{1, 1, 1, 1};

    RectTransform* rectTransform() const;
    Color drawColor() const { return color * tint; }
    // Adds this graphic's geometry for its rectangle `r` (local coordinates).
    virtual void populate(UiPainter& painter, const Vec4& r) const = 0;
};

} // namespace eng
