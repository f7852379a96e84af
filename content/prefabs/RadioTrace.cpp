/*
 * Builds two separate things: a trace point out in the world, driven by soundpulse from the
 * radio's audio source, and a HUD window of dots driven by TraceView. The view holds the point and
 * the dots, so it is the one link between them.
 */
#include "content/prefabs/RadioTrace.h"

#include "content/behaviours/TraceView.h"
#include "content/hud/HudKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/mission/soundpulse.h"

namespace content {

void addRadioTrace(eng::World& world, eng::Transform& hud, eng::AudioSource& radio) {
    // The trace point runs and jumps in its own space; only the window below shows it.
    eng::GameObject& point = world.createObject("Radio Trace");
    auto& pulse = point.addComponent<game::soundpulse>();
    pulse.Commands = &radio;
    pulse.delay = 0.05f;

    constexpr int kDots = 80;
    constexpr float kStep = 4;
    eng::GameObject& window = hud::uiElement(world, "Radio Trace Window", hud, {0, 1}, {250, -185},
                                             {340, 64});
    auto& back = window.addComponent<eng::Image>();
    back.color = {0.02f, 0.08f, 0.05f, 0.6f};
    back.raycastTarget = false;
    auto& view = window.addComponent<TraceView>();
    view.point = &point;
    // The edge and step repeat the layout of the dots below: dot 0 sits at -8 and dot 79 at -8 - 4
    // * 79 = -324, still inside the 340 wide window. Change them together.
    view.rightEdge = -8;
    view.step = kStep;
    view.pixelsPerUnit = 9;
    for (int i = 0; i < kDots; ++i) {
        eng::GameObject& dot = hud::uiElement(world, "Trace", window.transform(), {1, 0.5f},
                                              {-8 - kStep * static_cast<float>(i), 0}, {5, 5});
        auto& image = dot.addComponent<eng::Image>();
        // Opacity falls with the index, from 1.0 at the right edge to about 0.11 at dot 79.
        image.color = {0.45f, 1.0f, 0.55f, 1.0f - 0.9f * static_cast<float>(i) / kDots};
        image.raycastTarget = false;
        view.dots.emplace_back(dot.getComponent<eng::RectTransform>());
    }
}

} // namespace content
