#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"

namespace eng {

Color Button::stateColor() const {
    if (!interactable) return disabledColor;
    if (pressed_) return pressedColor;
    if (hovered_) return highlightedColor;
    return normalColor;
}

void Button::awake() {
    if (!targetGraphic) targetGraphic = getComponent<Graphic>();
    applyTint();
}

// Builders may add the graphic after the button.
void Button::start() { awake(); }

// `interactable` is a plain field, so the tint follows it every frame.
void Button::update() { applyTint(); }

void Button::onDisable() {
    pressed_ = hovered_ = false;
    if (Graphic* g = targetGraphic.get()) g->tint = {1, 1, 1, 1};
}

void Button::applyTint() {
    if (Graphic* g = targetGraphic.get()) g->tint = stateColor();
}

void Button::onPointerEnter(const PointerEventData&) {
    hovered_ = true;
    applyTint();
    onEnter.invoke();
}

void Button::onPointerExit(const PointerEventData& e) {
    hovered_ = false;
    applyTint();
    onExit.invoke();
    // The pressing finger slid off: the button lets go now, not when that finger lifts.
    if (pressed_ && e.pointerId == pressedBy_) release();
}

void Button::onPointerDown(const PointerEventData& e) {
    pressed_ = true;
    pressedBy_ = e.pointerId;
    applyTint();
    onDown.invoke();
}

void Button::onPointerUp(const PointerEventData&) {
    if (pressed_) release();
}

void Button::release() {
    pressed_ = false;
    applyTint();
    onUp.invoke();
}

void Button::onPointerClick(const PointerEventData&) {
    if (interactable) onClick.invoke();
}

} // namespace eng
