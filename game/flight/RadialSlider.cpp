#include "game/flight/RadialSlider.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/state/Keys.h"
#include "game/state/Scenes.h"
#include "game/state/StoredRules.h"

namespace game {

namespace {
void show(const eng::Handle<eng::GameObject>& h, bool on) {
    if (auto* o = h.get()) o->setActive(on);
}
int tutorialMarker(eng::SettingsStore& s) { return s.getInt(keys::TutorialShown, 0); }
// The whole degrees of the arc a fill fraction covers.
int wholeDegrees(float fill) { return static_cast<int>(fill * 360); }
} // namespace

float RadialSlider::dialAngle(eng::Vec2 local) {
    constexpr float pi = 3.1415927f;
    // Counter-clockwise from 9 o'clock as a fraction of a turn: left 0, down 0.25, right 0.5,
    // up 0.75.
    float f = (std::atan2(-local.y, local.x) * 180 / pi + 180) / -360 + 1;
    // The upper left is the dead zone past "empty"; everything beyond the arc reads as full.
    if (f > 0.8f) f = 0;
    return eng::math::clamp(f, 0.0f, FullArc);
}

void RadialSlider::start() {
    if (!stored::markTutorialShown(settings())) show(tut, false);
    if (world().activeSceneName() == scenes::Scene4d) {
        RadialSliderValue = 1.0f;
        angle = FullArc;
        if (auto* image = getComponent<eng::Image>()) image->setFillAmount(FullArc);
    } else {
        RadialSliderValue = 0.0f;
    }
}

void RadialSlider::lateUpdate() {
    auto* knob = Knob.get();
    if (!knob) return;
    eng::Transform& t = knob->transform();
    const eng::Vec3 e = t.localEulerAngles();
    // The knob sprite is drawn 28.75 degrees past the dial's zero.
    t.setLocalEulerAngles({e.x, e.y, static_cast<float>(wholeDegrees(angle)) - 28.75f});
}

void RadialSlider::onPointerEnter(const eng::PointerEventData& e) {
    pointer_ = e.position;
    stopCoroutine(tracking_); // one routine per dial, whichever pointer came last
    tracking_ = startCoroutine(TrackPointer(), "TrackPointer");
    if (tutorialMarker(settings()) <= 1) {
        show(tut, false);
        ZR_INVOKE(hid, 2.0f);
    }
}

void RadialSlider::onPointerExit(const eng::PointerEventData&) {
    stopCoroutine(tracking_);
    tracking_ = 0;
}

void RadialSlider::onPointerDown(const eng::PointerEventData& e) {
    pointer_ = e.position;
    isPointerDown = true;
}

void RadialSlider::onPointerUp(const eng::PointerEventData&) { isPointerDown = false; }

void RadialSlider::onDrag(const eng::PointerEventData& e) { pointer_ = e.position; }

void RadialSlider::hid() { show(Hand, false); }

void RadialSlider::showValue(float value) {
    place(eng::math::clamp(value, 0.0f, 1.0f) * FullArc);
    if (auto* label = getComponentInChildren<eng::Text>())
        label->text = std::to_string(wholeDegrees(angle));
}

void RadialSlider::place(float fill) {
    angle = fill;
    if (auto* image = getComponent<eng::Image>()) image->setFillAmount(angle);
    RadialSliderValue = angle / FullArc;
}

void RadialSlider::setDial(float fill) {
    place(fill);
    char value[32];
    std::snprintf(value, sizeof value, "%g", static_cast<double>(RadialSliderValue.get()));
    eng::log::debug(value);
}

eng::Coroutine RadialSlider::TrackPointer() {
    auto* raycaster = getComponentInParent<eng::GraphicRaycaster>();
    auto* inputModule = eng::UiSystem::of(world());
    if (!raycaster || !inputModule) {
        eng::log::warning("RadialSlider: needs a GraphicRaycaster on a parent canvas (" +
                          std::string(raycaster ? "found" : "missing") +
                          ") and a UiSystem in the world (" +
                          std::string(inputModule ? "found" : "missing") + ")");
        co_return;
    }
    auto* label = getComponentInChildren<eng::Text>();
    auto* rect = getComponent<eng::RectTransform>();
    for (;;) {
        eng::Vec2 local;
        if (isPointerDown && rect && eng::screenPointToLocalPointInRectangle(*rect, pointer_, local)) {
            setDial(dialAngle(local));
            if (label) label->text = std::to_string(wholeDegrees(angle));
        }
        co_await eng::nextFrame();
    }
}

} // namespace game
