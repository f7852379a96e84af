/*
 * Lays out the loading screen once: backdrop, title art, a pilot's tip, a progress bar and its
 * caption. The tip panel is handed to an activator and the bar to a LoadingScript, so whatever
 * changes after the build is left to those two components.
 */
#include "content/scenes/FrontEndScenes.h"

#include "content/scenes/ScreenCamera.h"
#include "content/screens/ScreenKit.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/frontend/LoadingScript.h"
#include "game/frontend/activator.h"

namespace content {

using namespace screen;

void buildLoadingScreen(eng::World& world) {
    eng::BuildScope scope(world);
    screenCamera(world);
    eng::Transform& root = canvas(world, "Loading").transform();
    gradient(world, root, {0.03f, 0.08f, 0.16f, 1}, {0.0f, 0.01f, 0.03f, 1});
    icon(world, "Jet", root, {{0.78f, 0.5f}, {0, 40}, {900, 900}}, jetSilhouette(), {0.3f, 0.45f, 0.7f, 0.18f});
    titleArt(world, root, {{0.5f, 1}, {0, -230}, {900, 380}}, 0.6f);

    eng::Image& tipPanel = panel(world, "Tip", root, {{0.5f, 0.5f}, {0, -60}, {1250, 210}});
    label(world, "Heading", tipPanel.transform(), {{0.5f, 1}, {0, -45}, {1150, 60}}, "PILOT'S TIP", 38,
          colour::Amber);
    label(world, "Text", tipPanel.transform(), {{0.5f, 0.5f}, {0, -25}, {1150, 120}},
          "Raise the gear once you are safely up, and keep an eye on the countdown: "
          "finishing with time to spare earns a better rating.",
          36, colour::Text, eng::TextAnchor::MiddleCenter, false);
    // The panel starts inactive, so the activator sits on the canvas root, which this code leaves
    // active, and reaches the panel through a pointer.
    tipPanel.gameObject().setActive(false);
    auto& showTip = root.gameObject().addComponent<game::activator>();
    showTip.ToActive = &tipPanel.gameObject();
    showTip.tim = 1.5f;

    eng::Slider& slider = sliderBar(world, "Bar", root, {{0.5f, 0}, {0, 180}, {1100, 44}});
    label(world, "Caption", root, {{0.5f, 0}, {0, 250}, {1100, 60}}, "PREPARING YOUR HANGAR", 40,
          colour::Muted);
    // The script gets an object of its own outside the canvas and keeps a plain pointer to the
    // slider, so the slider has to exist for as long as the script uses it.
    auto& script = world.createObject("Loading").addComponent<game::LoadingScript>();
    script.progressBar = &slider;
}

} // namespace content
