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

// Each element is laid out once, from its parent rect's layout on the way down, rather than
// working out all its ancestors again for every graphic.
template <class Fn>
void visitGraphics(GameObject& obj, Canvas& canvas, float scale, const RectLayout* parent,
                   Fn& fn) {
    if (!obj.activeInHierarchy() || obj.destroying()) return;
    RectLayout own;
    const RectLayout* layout = parent;
    if (const auto* rt = obj.getComponent<RectTransform>()) {
        own = parent ? rt->layoutIn(parent) : rt->layoutAsRoot(canvas.size());
        layout = &own;
        const ui::Mat3 toScreen = canvasToScreen(own.toCanvas, scale);
        for (auto& c : obj.components())
            if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->alive() && g->isActiveAndEnabled())
                fn(*g, own.rect, toScreen);
    }
    for (Transform* child : obj.transform().children())
        visitGraphics(child->gameObject(), canvas, scale, layout, fn);
}
} // namespace ui_detail

template <class Fn> void forEachGraphicOn(Canvas& canvas, Fn&& fn) {
    ui_detail::visitGraphics(canvas.gameObject(), canvas, canvas.scale(), nullptr, fn);
}

template <class Fn> void forEachCanvasGraphic(World& world, Fn&& fn) {
    for (Canvas* canvas : ui_detail::rootCanvases(world)) forEachGraphicOn(*canvas, fn);
}

} // namespace eng
