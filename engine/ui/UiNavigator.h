#pragma once
// Keyboard and gamepad focus for a screen's buttons. The arrow keys, the d-pad and the left
// stick move the focus to the nearest button in that direction; Tab and Shift+Tab step through
// the buttons in reading order; Enter or the pad's A button presses the focused one. A frame
// drawn around the focused button shows where the focus is: it appears with the first key or
// pad input and goes away when the mouse moves or a finger touches, so pointer players never
// see it. Only active, interactable buttons on the screen take the focus; when the focused one
// goes away (its panel closed) the focus moves to the first button in reading order.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class UiNavigator : public Behaviour {
public:
    // An optional outline laid over the focused button (on a canvas, drawn last).
    Handle<RectTransform> frame;
    // Extra size of the frame around the button, canvas units.
    float frameMargin = 14.0f;
    // Where the focus starts, when it is on the screen.
    Handle<Button> preferred;
    // When set, only the buttons under this object take the focus (a page over the others).
    Handle<GameObject> scope;
    // Stick navigation: a push past this moves once, then repeats while held.
    float stickThreshold = 0.55f;
    float repeatDelay = 0.4f;
    float repeatInterval = 0.16f;

    Button* focused() const { return focused_.get(); }
    // True while the focus is shown (keyboard or pad in use).
    bool showing() const { return showing_; }

    void focus(Button* button);
    // Moves the focus toward `direction` (screen axes, y up); false when nothing lies there.
    bool moveFocus(const Vec2& direction);
    // Tab order: +1 next, -1 previous, wrapping.
    void stepFocus(int step);
    void pressFocused();

    // Buttons that can take the focus now, in reading order (top to bottom, left to right).
    std::vector<Button*> candidates() const;

    void update() override;
    void lateUpdate() override;

private:
    Vec2 stickDirection();
    bool pointerMoved() const;
    void ensureFocus();
    void placeFrame();

    Handle<Button> focused_;
    bool showing_ = false;
    Vec2 heldStick_{0, 0};
    double nextRepeat_ = 0;
};

// The centre of a button's rectangle on the screen (pixels, y up).
Vec2 screenCentre(const Button& button);

} // namespace eng
