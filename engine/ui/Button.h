#pragma once
// A pressable widget: raises onClick when a press on it is released over it, tints its target
// graphic for hover, press and disabled, and reports raw pointer enter / exit / down / up (the
// fire buttons act while they are held, not on click). A press ends when its pointer is
// released or slides off the button, whichever comes first. The raw events fire whether or not the
// button is interactable; click and tint follow `interactable`.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Button : public Behaviour, public PointerHandler {
public:
    // Found every frame by the pad and key navigation: the World keeps a list of them.
    using WorldIndexKey = Button;
    bool interactable = true;
    // The graphic that shows the states; by default the first one on this object.
    Handle<Graphic> targetGraphic;
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    UiEvent<> onClick;
    UiEvent<> onDown;
    UiEvent<> onUp;
    UiEvent<> onEnter;
    UiEvent<> onExit;

    bool isPressed() const { return pressed_; }
    bool isHovered() const { return hovered_; }
    // The tint for the current state.
    Color stateColor() const;

    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override;

    void onPointerEnter(const PointerEventData&) override;
    void onPointerExit(const PointerEventData&) override;
    void onPointerDown(const PointerEventData&) override;
    void onPointerUp(const PointerEventData&) override;
    void onPointerClick(const PointerEventData&) override;

private:
    void applyTint();
    void release();
    bool pressed_ = false;
    int pressedBy_ = 0; // the pointer that holds the press
    bool hovered_ = false;
};

} // namespace eng
