#include "content/hud/HudKit.h"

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
    text.raycastTarget = false;
    return button;
}

} // namespace content::hud
