/*
 * Lays out the splash screen and connects its loading bar. The canvas holds the title art, the bar
 * with its percentage, two stacks of pulsing bars and a hidden GET READY text. Loading is given
 * the slider and the percentage text, and its event after loading turns the hidden text on.
 * SplashLoading runs on an object of its own.
 */
#include "content/scenes/FrontEndScenes.h"

#include "content/prefabs/AdsManagerObject.h"
#include "content/scenes/ScreenCamera.h"
#include "content/screens/ScreenKit.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/frontend/Linesmovement.h"
#include "game/frontend/Loading.h"
#include "game/frontend/SplashLoading.h"

namespace content {

namespace {
using namespace screen;

// Thin bars beside the loading bar that pulse while the game gets ready.
void pulseBars(eng::World& world, eng::Transform& parent, float x) {
    // The bars stand 22 apart, at heights 250, 228, 206 and 184; being 14 thick, they leave gaps
    // of 8.
    for (int k = 0; k < 4; ++k) {
        eng::Image& line = bar(world, "Pulse", parent, {{0.5f, 0}, {x, 250.0f - 22.0f * static_cast<float>(k)}, {260, 14}},
                               colour::Amber);
        line.setFillAmount(1);
        // Linesmovement goes on the parent of the image that bar returns, not on the image itself.
        line.transform().parent()->gameObject().addComponent<game::Linesmovement>();
    }
}
} // namespace

void buildSplashScreen(eng::World& world) {
    eng::BuildScope scope(world);
    screenCamera(world);
    eng::Transform& root = canvas(world, "Splash").transform();
    gradient(world, root, {0.07f, 0.17f, 0.33f, 1}, {0.01f, 0.02f, 0.05f, 1});
    titleArt(world, root, {{0.5f, 0.5f}, {0, 110}, {1400, 600}});

    eng::GameObject& panelObject = element(world, "Loading", root, {{0.5f, 0}, {0, 200}, {900, 120}});
    eng::Slider& slider = sliderBar(world, "Bar", panelObject.transform(), {{0.5f, 0.5f}, {0, -20}, {900, 40}});
    label(world, "Caption", panelObject.transform(), {{0, 0.5f}, {120, 40}, {400, 60}}, "LOADING", 40,
          colour::Muted, eng::TextAnchor::MiddleLeft);
    eng::Text& percent = label(world, "Percent", panelObject.transform(), {{1, 0.5f}, {-90, 40}, {180, 60}},
                               "0", 40, colour::Text, eng::TextAnchor::MiddleRight);
    pulseBars(world, root, -640);
    pulseBars(world, root, 640);
    eng::Text& ready = label(world, "Ready", root, {{0.5f, 0}, {0, 200}, {900, 80}}, "GET READY", 56, colour::Amber);
    // The text has the same anchor and offset as the loading panel, so it stays hidden until
    // loading ends.
    ready.gameObject().setActive(false);

    auto& loading = panelObject.addComponent<game::Loading>();
    loading.totalLoadingTime = 4.8f; // full in about eight seconds at 60 frames a second
    // Loading keeps plain pointers, so the slider and the text must live as long as it does; both
    // are built under its own panel.
    loading.slider = &slider;
    loading.percentageText = &percent;
    loading.eventAfterLoading.addListener(ready.gameObject(), [&ready] { ready.gameObject().setActive(true); });

    label(world, "Version", root, {{1, 0}, {-160, 40}, {300, 50}}, "v1.0", 34, colour::Muted);
    world.createObject("Splash").addComponent<game::SplashLoading>();
    // The first scene makes the ads manager, which stays for the whole game.
    buildAdsManager(world);
}

} // namespace content
