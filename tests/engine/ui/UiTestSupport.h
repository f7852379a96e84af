#pragma once
// A World with a UI on a 1920x1080 screen, and builders for boxes on its canvas.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

using namespace eng;

inline WorldOptions screen(int w, int h) {
    WorldOptions o;
    o.screenWidth = w;
    o.screenHeight = h;
    return o;
}

class UiWorld : public ::testing::Test {
protected:
    explicit UiWorld(int w = 1920, int h = 1080) : world({}, screen(w, h)) {
        Font::setDirectory(ZR_SOURCE_DIR "/content/fonts");
        ui = &world.addSubsystem(std::make_unique<UiSystem>());
        canvas = &createCanvas(world);
    }

    // A UI object whose rectangle is (x, y, w, h) in its parent, from the parent's bottom-left.
    GameObject& place(const char* name, Vec4 r, Transform* parent = nullptr) {
        GameObject& obj = createUiObject(world, name, parent ? parent : &canvas->transform());
        auto* rt = obj.getComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->sizeDelta = {r.z, r.w};
        rt->setAnchoredPosition({r.x, r.y});
        return obj;
    }
    Image& box(const char* name, Vec4 r, Transform* parent = nullptr) {
        return place(name, r, parent).addComponent<Image>();
    }
    void frame() { world.frame(1.0 / 60); }

    World world;
    UiSystem* ui = nullptr;
    Canvas* canvas = nullptr;
};

} // namespace uitest
