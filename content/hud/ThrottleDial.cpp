#include "content/hud/ThrottleDial.h"

#include <cmath>

#include "content/behaviours/DialThrottle.h"
#include "content/behaviours/Pulse.h"
#include "content/hud/HudKit.h"
#include "content/hud/LevelHud.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/VectorPicture.h"
#include "game/flight/EngineController.h"
#include "game/flight/JetController.h"
#include "game/flight/RadialSlider.h"

namespace content {

namespace {

using eng::Vec2;
using hud::uiElement;

// The dial's ring, on the 100-unit grid of a picture; its usable arc runs from 9 o'clock
// (270 degrees clockwise from 12) down to full.
constexpr float RingRadius = 41, RingWidth = 13;
constexpr float ZeroDeg = 270;
constexpr float FullDeg = ZeroDeg - game::RadialSlider::FullArc * 360;
// The knob is drawn this far past the dial's zero; the dial turns it back.
constexpr float KnobDrawnPast = 28.75f;

eng::Sprite ringPicture() {
    eng::VectorPicture pic;
    pic.ring({0, 0}, RingRadius, RingWidth);
    return eng::Sprites::picture("dial ring", pic, 256);
}

// The usable arc with a tick at every quarter, and the dead zone's edge.
eng::Sprite trackPicture() {
    eng::VectorPicture pic;
    pic.arc({0, 0}, RingRadius, RingWidth, FullDeg, ZeroDeg);
    for (int i = 0; i <= 4; ++i) {
        const float deg = ZeroDeg - (ZeroDeg - FullDeg) * static_cast<float>(i) / 4;
        pic.arc({0, 0}, RingRadius + RingWidth / 2 + 4, 8, deg - 1.2f, deg + 1.2f);
    }
    return eng::Sprites::picture("dial track", pic, 256);
}

eng::Sprite knobPicture() {
    eng::VectorPicture pic;
    const float a = (ZeroDeg - KnobDrawnPast) * 3.14159265f / 180;
    const Vec2 dir{std::sin(a), -std::cos(a)};
    // A grip riding on the ring.
    pic.circle(dir * RingRadius, 10.5f);
    pic.erasing().circle(dir * RingRadius, 4.5f);
    return eng::Sprites::picture("dial knob", pic, 256);
}

eng::Image& image(eng::World& world, const char* name, eng::Transform& parent,
                  const eng::Sprite& sprite, const eng::Color& colour) {
    eng::GameObject& go = eng::createUiObject(world, name, &parent);
    go.getComponent<eng::RectTransform>()->stretchToParent();
    auto& i = go.addComponent<eng::Image>();
    i.sprite = sprite;
    i.color = colour;
    i.raycastTarget = false;
    return i;
}

} // namespace

game::RadialSlider& addThrottleDial(eng::World& world, LevelHud& hud, game::JetController& jet) {
    eng::Transform& root = hud.root->transform();
    if (hud.throttle) hud.throttle->gameObject().setActive(false);

    eng::GameObject& plate = uiElement(world, "Throttle Dial", root, {0, 0}, {230, 625}, {300, 300});
    auto& back = plate.addComponent<eng::Image>();
    back.sprite = eng::Sprites::circle();
    back.color = {0, 0, 0, 0.35f};
    back.raycastTarget = false;
    image(world, "Track", plate.transform(), trackPicture(), {1, 1, 1, 0.35f});

    // The dial itself: its image's fill is the dial's position.
    eng::GameObject& dialObject = eng::createUiObject(world, "Dial", &plate.transform());
    dialObject.getComponent<eng::RectTransform>()->stretchToParent();
    auto& fill = dialObject.addComponent<eng::Image>();
    fill.sprite = ringPicture();
    fill.type = eng::ImageType::Filled;
    fill.fillMethod = eng::FillMethod::Radial360;
    fill.setFillOrigin(eng::Origin360::Left);
    fill.fillClockwise = false; // from 9 o'clock down
    fill.color = {1.0f, 0.62f, 0.2f, 0.95f};
    fill.setFillAmount(0);
    auto& value = hud::addText(uiElement(world, "Value", dialObject.transform(), {0.5f, 0.5f},
                                         {0, -10}, {120, 60}),
                               "0", 52, {1, 1, 1, 1});
    value.alignment = eng::TextAnchor::MiddleCenter;
    value.raycastTarget = false;
    auto& caption = hud::addText(uiElement(world, "Caption", dialObject.transform(), {0.5f, 0.5f},
                                           {0, 45}, {200, 44}),
                                 "THROTTLE", 30, {1, 1, 1, 0.8f});
    caption.alignment = eng::TextAnchor::MiddleCenter;
    caption.raycastTarget = false;
    eng::Image& knob = image(world, "Knob", dialObject.transform(), knobPicture(), {1, 1, 1, 0.95f});

    auto& dial = dialObject.addComponent<game::RadialSlider>();
    dial.Knob = &knob;

    // First run: how to turn it, and a hand pointing down the arc.
    eng::GameObject& tut = uiElement(world, "Dial Tutorial", root, {0, 0}, {680, 725}, {520, 60});
    tut.addComponent<eng::Image>().color = {0, 0, 0, 0.45f};
    tut.getComponent<eng::Image>()->raycastTarget = false;
    auto& tutText = hud::addText(tut, "Drag down round the dial", 34, {1, 1, 1, 1});
    tutText.alignment = eng::TextAnchor::MiddleCenter;
    tutText.raycastTarget = false;
    dial.tut = &tut;
    eng::GameObject& hand = uiElement(world, "Dial Hand", plate.transform(), {0.5f, 0.5f},
                                      {-175, -60}, {56, 56});
    auto& arrow = hand.addComponent<eng::Image>();
    arrow.sprite = eng::Sprites::arrow();
    arrow.color = {1.0f, 0.85f, 0.3f, 1};
    arrow.raycastTarget = false;
    hand.addComponent<Pulse>();
    dial.Hand = &hand;

    auto& link = plate.addComponent<DialThrottle>();
    link.dial = &dial;
    link.throttle = hud.throttle;

    // The jet's throttle hint beside the dial, where the lever's was.
    if (eng::GameObject* hint = jet.helpimageObject.get()) {
        auto* r = hint->getComponent<eng::RectTransform>();
        r->setAnchoredPosition({680, 640});
        r->sizeDelta = {560, 60};
        if (auto* text = hint->getComponent<eng::Text>()) text->text = "Turn the dial to throttle up";
    }
    // The engine switch sits above the dial, and the dial is the throttle it hides and shows.
    if (auto* engine = hud.root->getComponent<game::EngineController>()) engine->slider = &plate;
    if (eng::Transform* engineButton = root.find("Engine"))
        engineButton->gameObject().getComponent<eng::RectTransform>()->setAnchoredPosition({130, 815});
    return dial;
}

} // namespace content
