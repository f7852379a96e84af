/*
 * Puts an EngineController on the HUD root, hands it the jet with its lever, brake button and
 * exhaust, and adds the button that calls it; the flight HUD must be built first, because that
 * sets the jet's Throtle and Brks.
 */
#include "content/hud/EngineSwitch.h"

#include "content/hud/HudKit.h"
#include "content/prefabs/JetModel.h"
#include "content/prefabs/PlayerJet.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/flight/EngineController.h"
#include "game/flight/JetController.h"

namespace content {

game::EngineController& addEngineSwitch(eng::World& world, eng::GameObject& hudRoot, PlayerJet& player) {
    game::JetController& jet = *player.controller;
    auto& engine = hudRoot.addComponent<game::EngineController>();
    engine.jc = &jet;
    // Without a lever the slider stays unset, just as a model with no "Exhaust" part leaves
    // EngineThrust unset.
    if (auto* lever = jet.Throtle.get()) engine.slider = &lever->gameObject();
    engine.Brake = jet.Brks;
    if (eng::Transform* nozzle = findPart(player.root->transform(), "Exhaust"))
        engine.EngineThrust = &nozzle->gameObject();
    eng::GameObject& button = hud::uiElement(world, "Engine", hudRoot.transform(), {0, 0}, {130, 710}, {170, 70});
    hud::addButton(world, button, "ENGINE", {0.08f, 0.1f, 0.14f, 0.7f}, 28)
        .onClick.addListener([&engine] { engine.Engine(); });
    return engine;
}

} // namespace content
