#pragma once
// Template part of UiSystem.h.

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace ui_detail {
std::vector<Canvas*> rootCanvases(World& world);

template <class Fn> void visitGraphics(GameObject& obj, Canvas& canvas, Fn& fn) {
    if (!obj.activeInHierarchy() || obj.destroying()) return;
    for (auto& c : obj.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->alive() && g->isActiveAndEnabled())
            fn(*g, canvas);
    for (Transform* child : obj.transform().children()) visitGraphics(child->gameObject(), canvas, fn);
}
} // namespace ui_detail

template <class Fn> void forEachCanvasGraphic(World& world, Fn&& fn) {
    for (Canvas* canvas : ui_detail::rootCanvases(world))
        ui_detail::visitGraphics(canvas->gameObject(), *canvas, fn);
}

} // namespace eng
