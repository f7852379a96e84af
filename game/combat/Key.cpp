/*
 * Steps the alpha of one picture picked from objectsInFocusCurrently, and sizes a panel from its
 * children's rectangles. Both opacity methods get their picture from imageInFocus(), do nothing
 * when it answers null, and finish with redraw().
 */
#include "game/combat/Key.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

eng::Image* Key::imageInFocus() {
    try {
        // A setting of 3 gives index 2, and 0 gives the last entry. On an empty list size() - 1
        // wraps round to the largest size_t, so at() throws and the catch below turns that into
        // null.
        const std::size_t index = pingIndexForMultiplePings == 0
                                      ? objectsInFocusCurrently.size() - 1
                                      : static_cast<std::size_t>(pingIndexForMultiplePings - 1);
        eng::GameObject* focus = objectsInFocusCurrently.at(index).get();
        if (!focus) {
            eng::log::debug("current object is not a gameObject...");
            return nullptr;
        }
        auto* image = focus->getComponent<eng::Image>();
        if (!image) eng::log::debug("No Image Component Found...");
        return image;
    } catch (const std::exception& e) {
        eng::log::debug(std::string("Exception caught safely: ") + e.what());
        return nullptr;
    }
}

void Key::redraw(eng::Image& image) {
    // The picture ends up enabled even if it was switched off before.
    image.setEnabled(false);
    image.setEnabled(true);
}

void Key::increaseOpactity() {
    eng::Image* image = imageInFocus();
    if (!image || image->color == eng::Color{1, 1, 1, 1}) return;
    // Faint pictures jump to the floor first, so an alpha of 0.1 becomes 0.4 in a single step.
    if (image->color.a < OpacityFloor) image->color.a = OpacityFloor;
    image->color.a += OpacityStep;
    redraw(*image);
}

void Key::decreaseOpactity() {
    eng::Image* image = imageInFocus();
    if (!image) return;
    if (image->color.a < OpacityFloor) image->color.a = 0;
    if (image->color == eng::Color{0, 0, 0, 0}) return;
    image->color.a -= OpacityStep;
    redraw(*image);
}

void Key::CheckForChanges() {
    auto* self = getComponent<eng::RectTransform>();
    if (!self) return;
    const eng::Vec2 at{gameObject().transform().localPosition()};
    // The box starts as a point at the panel's own local position, so with no live children the
    // size becomes zero.
    eng::Vec2 lo = at, hi = at;
    for (const auto& child : children) {
        if (!child) continue;
        const eng::Vec2 c{child->gameObject().transform().localPosition()};
        // A child's position counts as the middle of its rectangle: at x 50 with width 20 it spans
        // 40 to 60.
        const eng::Vec2 half = child->sizeDelta / 2.0f;
        lo = glm::min(lo, c - half);
        hi = glm::max(hi, c + half);
    }
    self->sizeDelta = hi - lo;
}

void Key::doTweenTEst() {
    eng::log::debug("doTweenTestInvoked");
    if (forward) {
        eng::log::debug("do play");
        forward = false;
    } else {
        forward = true;
    }
}

void Key::playbuttonClick() { eng::log::debug("buttonclick"); }

} // namespace game
