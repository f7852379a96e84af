#pragma once
// The throttle dial: a radial-fill image the player turns with a finger. It reads the finger's
// direction from the dial's centre while the finger is pressed on the dial, shows it as the
// fill and as a number on its label, turns the knob, and publishes the setting as 0..1. The
// first time any dial is seen it shows its tutorial and a pointing hand.

#include "engine/core/Behaviour.h"
#include "engine/core/ClassStatic.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"

namespace game {

class RadialSlider : public eng::Behaviour, public eng::PointerHandler {
public:
    // The usable arc, as a fraction of a full turn: 59.4 degrees down from 9 o'clock.
    static constexpr float FullArc = 0.165f;

    bool isPointerDown = false;
    float angle = 0; // dial position as a fill fraction, 0..FullArc
    // The dial's setting, 0..1 (angle / FullArc), for whoever wants it.
    static inline eng::ClassStatic<float> RadialSliderValue{0.0f};
    eng::Handle<eng::Image> Knob;       // optional
    eng::Handle<eng::GameObject> tut;  // first-run tutorial overlay
    eng::Handle<eng::GameObject> Hand; // pointing-hand hint

    void start() override;
    void lateUpdate() override;

    void onPointerEnter(const eng::PointerEventData& e) override;
    void onPointerExit(const eng::PointerEventData& e) override;
    void onPointerDown(const eng::PointerEventData& e) override;
    void onPointerUp(const eng::PointerEventData& e) override;
    void onDrag(const eng::PointerEventData& e) override;

    // Follows the pointer once per frame while it is over the dial.
    eng::Coroutine TrackPointer();
    void hid();
    // Puts the dial at `value` (0..1) as a turn of it would, without the log line: for a
    // throttle moved some other way, so the dial shows where it stands.
    void showValue(float value);

    // The dial position for a point in the dial's rectangle (origin at its centre).
    static float dialAngle(eng::Vec2 local);

private:
    void setDial(float fill);
    void place(float fill);

    eng::CoroutineId tracking_ = 0;
    eng::Vec2 pointer_{0.0f}; // screen position of the pointer over the dial
};

} // namespace game
