/*
 * Lets keys and a gamepad move a focus among buttons and press the focused one. In update, input
 * is reduced to a direction, a Tab step or a press; pointer use hides the focus, and the first key
 * brings it back. Focus changes choose from a freshly built list of usable buttons, since buttons
 * may vanish or be disabled at any time. In lateUpdate the focus is checked again while showing,
 * and the frame is laid around its button.
 */
#include "engine/ui/UiNavigator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"

namespace eng {

Vec2 screenCentre(const Button& button) {
    auto* rect = button.getComponent<RectTransform>();
    if (!rect) return {0, 0};
    Vec2 c[4];
    rect->screenCorners(c);
    // The midpoint of opposite corners is the centre even when the button is rotated.
    return (c[0] + c[2]) * 0.5f;
}

namespace {
bool onScreen(World& world, const Button& b) {
    // The centre decides, so a button partly off the screen still counts while its middle is
    // visible.
    const Vec2 c = screenCentre(b);
    return c.x >= 0 && c.y >= 0 && c.x <= static_cast<float>(world.screenWidth()) &&
           c.y <= static_cast<float>(world.screenHeight());
}
} // namespace

// Collects the enabled, interactable buttons on screen, limited to the scope's object when one is
// set. Screen y points up, so the higher button sorts first.
std::vector<Button*> UiNavigator::candidates() const {
    std::vector<Button*> out;
    const GameObject* within = scope.get();
    for (Button* b : world().findObjectsOfType<Button>())
        if (b->isActiveAndEnabled() && b->interactable && b->getComponent<RectTransform>() &&
            onScreen(world(), *b) && (!within || b->transform().isChildOf(within->transform())))
            out.push_back(b);
    // Reading order; rows within a few pixels count as one row.
    std::stable_sort(out.begin(), out.end(), [](Button* a, Button* b) {
        const Vec2 pa = screenCentre(*a), pb = screenCentre(*b);
        if (std::abs(pa.y - pb.y) > 8.0f) return pa.y > pb.y;
        return pa.x < pb.x;
    });
    return out;
}

void UiNavigator::focus(Button* button) { focused_ = button; }

void UiNavigator::ensureFocus() {
    const auto all = candidates();
    // A focus that is still usable is kept; otherwise the preferred button takes over if usable,
    // then the first in reading order. With no candidates the focus becomes null.
    if (Button* f = focused_.get(); f && std::find(all.begin(), all.end(), f) != all.end()) return;
    Button* p = preferred.get();
    if (p && std::find(all.begin(), all.end(), p) != all.end())
        focused_ = p;
    else
        focused_ = all.empty() ? nullptr : all.front();
}

bool UiNavigator::moveFocus(const Vec2& direction) {
    ensureFocus();
    Button* from = focused_.get();
    if (!from) return false;
    // The direction must not be zero, as a zero vector cannot be normalized; update checks this
    // before calling.
    const Vec2 dir = glm::normalize(direction);
    const Vec2 origin = screenCentre(*from);
    Button* best = nullptr;
    float bestScore = 1e30f;
    for (Button* b : candidates()) {
        if (b == from) continue;
        const Vec2 d = screenCentre(*b) - origin;
        const float along = glm::dot(d, dir);
        // Buttons behind, level with or no more than a pixel ahead of the current one are left
        // out, so there is no wrap-around at the edge.
        if (along <= 1.0f) continue;
        // Straight ahead wins over off to the side.
        const float across = std::abs(d.x * dir.y - d.y * dir.x);
        // Lower is better: a button 100 ahead and 40 to the side scores 200 and loses to one 180
        // straight ahead.
        const float score = along + 2.5f * across;
        if (score < bestScore) {
            bestScore = score;
            best = b;
        }
    }
    if (best) focused_ = best;
    return best != nullptr;
}

void UiNavigator::stepFocus(int step) {
    ensureFocus();
    const auto all = candidates();
    if (all.empty()) return;
    auto it = std::find(all.begin(), all.end(), focused_.get());
    const int n = static_cast<int>(all.size());
    const int at = it == all.end() ? 0 : static_cast<int>(it - all.begin());
    // The second addition of n handles negative steps, as % keeps the sign: from 0 of 4, a step of
    // -1 gives -1, then 3.
    focused_ = all[static_cast<std::size_t>(((at + step) % n + n) % n)];
}

void UiNavigator::pressFocused() {
    ensureFocus();
    if (Button* b = focused_.get(); b && b->interactable) b->onClick.invoke();
}

Vec2 UiNavigator::stickDirection() {
    const Input* input = Input::of(world());
    if (!input) return {0, 0};
    Vec2 s = input->stick(GamepadStick::Left);
    Vec2 dir{0, 0};
    // Only the stronger axis counts, and a tie goes to the horizontal, so a diagonal push never
    // gives a diagonal move.
    if (std::abs(s.x) >= stickThreshold && std::abs(s.x) >= std::abs(s.y)) dir = {s.x > 0 ? 1 : -1, 0};
    else if (std::abs(s.y) >= stickThreshold) dir = {0, s.y > 0 ? 1 : -1};
    const double now = time().realtimeSinceStartup;
    // Forgetting the held direction on release makes the next push count at once.
    if (dir == Vec2(0, 0)) {
        heldStick_ = dir;
        return dir;
    }
    // A new direction is reported at once, then again after repeatDelay and from then on every
    // repeatInterval; calls in between return zero. With 0.4 and 0.1 seconds, a stick held from
    // time 0 moves at about 0, 0.4 and 0.5.
    if (dir != heldStick_) {
        heldStick_ = dir;
        nextRepeat_ = now + repeatDelay;
        return dir;
    }
    if (now >= nextRepeat_) {
        nextRepeat_ = now + repeatInterval;
        return dir;
    }
    return {0, 0};
}

bool UiNavigator::pointerMoved() const {
    const Input* input = Input::of(world());
    return input && (input->mouseDelta() != Vec2(0, 0) || input->getMouseButtonDown(0) ||
                     input->touchCount() > 0);
}

void UiNavigator::update() {
    const Input* input = Input::of(world());
    if (!input) return;
    // Comes before the keys are read, so a key pressed in the same frame still shows the focus.
    if (pointerMoved()) showing_ = false;
    Vec2 dir = stickDirection();
    auto key = [&](KeyCode k, GamepadButton pad) {
        return input->getKeyDown(k) || input->getGamepadButtonDown(pad);
    };
    // Keys and the D-pad override the stick, and when several go down together the last test that
    // matches wins.
    if (key(KeyCode::UpArrow, GamepadButton::DpadUp)) dir = {0, 1};
    if (key(KeyCode::DownArrow, GamepadButton::DpadDown)) dir = {0, -1};
    if (key(KeyCode::LeftArrow, GamepadButton::DpadLeft)) dir = {-1, 0};
    if (key(KeyCode::RightArrow, GamepadButton::DpadRight)) dir = {1, 0};
    const bool tab = input->getKeyDown(KeyCode::Tab);
    const bool press = input->getKeyDown(KeyCode::Return) || input->getGamepadButtonDown(GamepadButton::A);
    if (dir == Vec2(0, 0) && !tab && !press) return;
    if (!showing_) {
        // The first key only shows where the focus is; Enter presses at once.
        showing_ = true;
        ensureFocus();
        if (press) pressFocused();
        return;
    }
    if (tab) {
        const bool back = input->getKey(KeyCode::LeftShift) || input->getKey(KeyCode::RightShift);
        stepFocus(back ? -1 : 1);
    } else if (dir != Vec2(0, 0)) {
        moveFocus(dir);
    }
    // Runs after any move, so a press in the same frame hits the newly focused button.
    if (press) pressFocused();
}

void UiNavigator::lateUpdate() {
    // Moves the focus on when its button was disabled or left the screen, even without input.
    if (showing_) ensureFocus();
    placeFrame();
}

void UiNavigator::placeFrame() {
    RectTransform* f = frame.get();
    if (!f) return;
    Button* b = focused_.get();
    const bool show = showing_ && b && b->isActiveAndEnabled();
    if (f->gameObject().activeSelf() != show) f->gameObject().setActive(show);
    if (!show) return;
    auto* target = b->getComponent<RectTransform>();
    RectTransform* parent = f->transform().parent()
                                ? f->transform().parent()->gameObject().getComponent<RectTransform>()
                                : nullptr;
    if (!target || !parent) return;
    Vec2 c[4];
    target->screenCorners(c);
    Vec2 lo, hi;
    // The frame is laid out by its parent, so the button's opposite corners are taken from screen
    // pixels into the parent's local coordinates.
    if (!screenPointToLocalPointInRectangle(*parent, c[0], lo) ||
        !screenPointToLocalPointInRectangle(*parent, c[2], hi))
        return;
    // With both anchors on the parent's pivot, which is the origin of those coordinates, the
    // midpoint can be used directly as the anchored position, and sizeDelta is the full size.
    f->anchorMin = f->anchorMax = parent->pivot;
    f->pivot = {0.5f, 0.5f};
    // The margin is added on both sides: a 100 by 40 button with a margin of 6 gets a 112 by 52
    // frame.
    f->sizeDelta = glm::abs(hi - lo) + Vec2(2 * frameMargin);
    f->setAnchoredPosition((lo + hi) * 0.5f);
}

} // namespace eng
