#pragma once
// A sprite (or a plain colour) filling its rectangle. Filled images show only a part of it:
// a bar growing from one edge, or a pie slice growing around the centre — gauges, star ratings,
// reload rings and the throttle dial are all filled images.

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace eng {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// fillOrigin values per method.
enum class OriginHorizontal { Left, Right };
enum class OriginVertical { Bottom, Top };
enum class Origin360 { Bottom, Right, Top, Left };

class Image : public Graphic {
public:
    Sprite sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Simple images: keep the sprite's proportions, centred in the rectangle.
    bool preserveAspect = false;

    // Held within 0..1.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float f);

    void setFillOrigin(OriginHorizontal o) { fillOrigin = static_cast<int>(o); }
    void setFillOrigin(OriginVertical o) { fillOrigin = static_cast<int>(o); }
    void setFillOrigin(Origin360 o) { fillOrigin = static_cast<int>(o); }

    void populate(UiPainter& painter, const Vec4& r) const override;

private:
    void drawSimple(UiPainter& p, const Vec4& r) const;
    void drawSliced(UiPainter& p, const Vec4& r) const;
    void drawLinearFill(UiPainter& p, const Vec4& r) const;
    void drawRadialFill(UiPainter& p, const Vec4& r) const;
    // The sprite's uv at a local point of rectangle r.
    Vec2 uvAt(const Vec4& r, const Vec2& p) const;
    float fillAmount_ = 1.0f;
};

} // namespace eng
