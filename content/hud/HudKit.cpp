/*
 * Holds the building blocks the HUD is put together from. uiElement places a fixed-size box, and
 * the text, button, icon and panel helpers dress such boxes or add new ones as children. A
 * button's caption is a child named "Label", which addIcon later finds by that name to move or
 * hide it, so an icon goes on after the button. Panels are returned hidden, and showing them is up
 * to the caller.
 */
#include "content/hud/HudKit.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"

namespace content::hud {

eng::GameObject& uiElement(eng::World& world, const char* name, eng::Transform& parent,
                           eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size) {
    eng::GameObject& go = eng::createUiObject(world, name, &parent);
    auto* rt = go.getComponent<eng::RectTransform>();
    // Equal anchors pin the box to one point of the parent, so sizeDelta is its actual size and
    // the position is the offset of its middle from that point. Anchor {1, 1} with {-200, -60}
    // means 200 left of and 60 below the top right corner.
    rt->anchorMin = rt->anchorMax = anchor;
    rt->sizeDelta = size;
    rt->setAnchoredPosition(position);
    return go;
}

eng::Text& addText(eng::GameObject& go, const std::string& text, int fontSize,
                   const eng::Color& color) {
    auto& t = go.addComponent<eng::Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.fontStyle = eng::FontStyle::Bold;
    t.color = color;
    return t;
}

eng::Button& addButton(eng::World& world, eng::GameObject& go, const std::string& label,
                       const eng::Color& plate, int fontSize) {
    auto& image = go.addComponent<eng::Image>();
    image.sprite = eng::Sprites::roundedPanel();
    image.type = eng::ImageType::Sliced;
    image.color = plate;
    auto& button = go.addComponent<eng::Button>();
    eng::GameObject& labelObject = eng::createUiObject(world, "Label", &go.transform());
    labelObject.getComponent<eng::RectTransform>()->stretchToParent();
    auto& text = addText(labelObject, label, fontSize, {1, 1, 1, 1});
    text.alignment = eng::TextAnchor::MiddleCenter;
    // The caption covers the whole face, so it must let touches through to the plate.
    text.raycastTarget = false;
    return button;
}

eng::Image& addIcon(eng::World& world, eng::GameObject& button, const eng::Sprite& icon,
                    IconPlace place, int labelSize) {
    // The layout is worked out once from the button's present size, so the button must be sized
    // before this call, and a later resize does not move the icon.
    const eng::Vec4 r = button.getComponent<eng::RectTransform>()->rect();
    const float w = r.z, h = r.w;
    eng::Transform* labelTransform = button.transform().find("Label");
    eng::GameObject* label = labelTransform ? &labelTransform->gameObject() : nullptr;
    // A labelSize of zero or less keeps the caption's font size. A button without a caption is
    // fine too: just the icon is placed.
    if (label && labelSize > 0)
        if (auto* text = label->getComponent<eng::Text>()) text->fontSize = labelSize;
    eng::Vec2 at{0, 0}, anchor{0.5f, 0.5f};
    float side = 0.62f * std::min(w, h);
    if (place == IconPlace::Alone) {
        if (label) label->setActive(false);
    } else if (place == IconPlace::Left) {
        // A square at the left end; the label is centred in what is left.
        side = 0.78f * h;
        // On a 230 by 90 button the icon is 70.2 wide after a margin of 10.8, so 81 is used up.
        // The caption gets the other 149 and moves right by 40.5.
        const float used = 0.12f * h + side;
        anchor = {0, 0.5f};
        at = {0.12f * h + side / 2, 0};
        if (label) {
            auto* lr = label->getComponent<eng::RectTransform>();
            lr->anchorMin = {0, 0};
            lr->anchorMax = {1, 1};
            lr->sizeDelta = {-used, 0};
            lr->setAnchoredPosition({used / 2, 0});
        }
    } else {
        // The upper part of the face; the label below it.
        side = 0.5f * std::min(w, h);
        // On a 100 by 100 button the icon reaches from 39 above the middle to 11 below it, and the
        // caption takes a strip from 10 to 34 below.
        anchor = {0.5f, 0.5f};
        at = {0, 0.14f * h};
        if (label) {
            auto* lr = label->getComponent<eng::RectTransform>();
            lr->anchorMin = {0, 0.5f};
            lr->anchorMax = {1, 0.5f};
            lr->sizeDelta = {0, 0.24f * h};
            lr->setAnchoredPosition({0, -0.22f * h});
        }
    }
    eng::GameObject& go = uiElement(world, "Icon", button.transform(), anchor, at, {side, side});
    auto& image = go.addComponent<eng::Image>();
    image.sprite = icon;
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

eng::GameObject& panel(eng::World& world, eng::Transform& parent, const char* name,
                       const std::string& title, eng::Vec2 size) {
    eng::GameObject& go = uiElement(world, name, parent, {0.5f, 0.5f}, {0, 0}, size);
    auto& plate = go.addComponent<eng::Image>();
    plate.sprite = eng::Sprites::roundedPanel();
    plate.type = eng::ImageType::Sliced;
    plate.color = {0.05f, 0.07f, 0.1f, 0.92f};
    addText(uiElement(world, "Title", go.transform(), {0.5f, 1}, {0, -70}, {size.x - 60, 90}),
            title, 60)
        .alignment = eng::TextAnchor::MiddleCenter;
    // Hidden only after the title is in place. Content added later by the caller, such as a
    // panelButton, becomes a child of the hidden panel and appears with it.
    go.setActive(false);
    return go;
}

eng::Button& panelButton(eng::World& world, eng::GameObject& panel, const char* name,
                         const std::string& label, eng::Vec2 anchor, eng::Vec2 position,
                         eng::Vec2 size) {
    eng::GameObject& go = uiElement(world, name, panel.transform(), anchor, position, size);
    return addButton(world, go, label, {0.2f, 0.24f, 0.3f, 0.95f}, 44);
}

eng::GameObject& offerPanel(eng::World& world, eng::Transform& root, const char* name,
                            const char* title, const char* detail, std::function<void()> close) {
    // The parts are spaced for a height of 400. Measured from the middle, the title covers 90 to
    // 170, the detail -40 to 70 and the button -165 to -75, so a longer detail text has little
    // room to grow.
    eng::GameObject& go = uiElement(world, name, root, {0.5f, 0.5f}, {0, 0}, {760, 400});
    auto& plate = go.addComponent<eng::Image>();
    plate.sprite = eng::Sprites::roundedPanel();
    plate.type = eng::ImageType::Sliced;
    plate.color = {0.05f, 0.07f, 0.1f, 0.9f};
    addText(uiElement(world, "Title", go.transform(), {0.5f, 1}, {0, -70}, {700, 80}), title, 54)
        .alignment = eng::TextAnchor::MiddleCenter;
    addText(uiElement(world, "Detail", go.transform(), {0.5f, 0.5f}, {0, 15}, {680, 110}), detail,
            30, {1, 1, 1, 0.9f})
        .alignment = eng::TextAnchor::MiddleCenter;
    eng::GameObject& closer = uiElement(world, "Close", go.transform(), {0.5f, 0}, {0, 80}, {260, 90});
    // The button does nothing but run `close`, so hiding the panel is the callback's job.
    addButton(world, closer, "CLOSE", {0.2f, 0.24f, 0.3f, 0.9f}).onClick.addListener(std::move(close));
    go.setActive(false);
    return go;
}

} // namespace content::hud
