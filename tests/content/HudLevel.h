#pragma once
// A level scene of the build, run as the game runs it headless (input, UI, physics, silent
// audio), with a player's hands: keys, clicks on HUD widgets by name.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/Scenes.h"
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

struct HudLevel {
    eng::World world;
    eng::Input* input = nullptr;
    eng::UiSystem* ui = nullptr;

    static eng::WorldOptions options(int width, int height) {
        eng::WorldOptions o;
        o.screenWidth = width;
        o.screenHeight = height;
        return o;
    }

    // `before` runs on the fresh World before the scene loads (stored settings, say).
    template <class Before = void (*)(eng::World&)>
    explicit HudLevel(
        const char* scene, Before before = [](eng::World&) {}, int width = 1280, int height = 720)
        : world(content::buildScenes(), options(width, height)) {
        eng::Font::setDirectory(ZR_SOURCE_DIR "/content/fonts");
        input = &world.addSubsystem(std::make_unique<eng::Input>(world));
        ui = &world.addSubsystem(std::make_unique<eng::UiSystem>());
        world.addSubsystem(std::make_unique<eng::PhysicsWorld>());
        eng::Audio::install(world, {.device = false});
        before(world);
        world.loadSceneNow(*world.scenes().find(scene));
    }

    void frames(int n) { world.run(n, 1.0 / 60); }

    // Presses and releases a key over two frames.
    void tap(eng::KeyCode key) {
        input->pressKey(key);
        frames(1);
        input->releaseKey(key);
        frames(1);
    }

    // The centre of a widget on the screen.
    static eng::Vec2 centreOf(const eng::GameObject& widget) {
        eng::Vec2 c[4];
        widget.getComponent<eng::RectTransform>()->screenCorners(c);
        return (c[0] + c[2]) * 0.5f;
    }

    // A finger tap on the widget: down in one frame, up in the next.
    void click(const eng::GameObject& widget) {
        const eng::Vec2 at = centreOf(widget);
        ui->setPointer(77, at, true);
        frames(1);
        ui->setPointer(77, at, false);
        frames(1);
        ui->removePointer(77);
        frames(1);
    }
};
