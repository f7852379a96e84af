#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace eng {

float Canvas::scaleFor(int w, int h) const {
    return modeScale(w, h) * extraScale;
}

float Canvas::modeScale(int w, int h) const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor;
    if (w <= 0 || h <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    const float byWidth = static_cast<float>(w) / referenceResolution.x;
    const float byHeight = static_cast<float>(h) / referenceResolution.y;
    if (screenMatchMode == ScreenMatchMode::Expand) return std::min(byWidth, byHeight);
    // Blending the logarithms keeps a match of 0.5 fair to both sides: a window twice as wide
    // and half as high gives scale 1, not 1.25.
    const float logW = std::log2(byWidth);
    const float logH = std::log2(byHeight);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logW + (logH - logW) * match);
}

float Canvas::scale() const {
    if (!attached()) return 1;
    return scaleFor(world().screenWidth(), world().screenHeight());
}

Vec2 Canvas::size() const {
    if (!attached()) return referenceResolution;
    const float s = scale();
    // Keeps a zero scaleFactor or extraScale from dividing by zero.
    if (s <= 0) return {0, 0};
    return Vec2(static_cast<float>(world().screenWidth()),
                static_cast<float>(world().screenHeight())) /
           s;
}

Canvas& createCanvas(World& world, std::string name, Transform* parent) {
    GameObject& obj = createUiObject(world, std::move(name), parent);
    obj.addComponent<GraphicRaycaster>();
    return obj.addComponent<Canvas>();
}

} // namespace eng
