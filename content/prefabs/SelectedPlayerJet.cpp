/*
 * Builds the whole jet catalogue under one selector and hands back the picked jet for wiring,
 * although that jet is still inactive at that point.
 */
#include "content/prefabs/SelectedPlayerJet.h"

#include "content/prefabs/JetCatalogue.h"
#include "engine/core/World.h"
#include "game/flight/JetController.h"
#include "game/frontend/heliselector.h"

namespace content {

SelectedPlayerJet buildSelectedPlayerJet(eng::World& world, const PlayerWeaponTemplates& weapons) {
    const int count = static_cast<int>(jetCatalogue().size());
    const int pick = game::heliselector::selectedIndex(world.settings(), count);
    eng::GameObject& selectorObject = world.createObject("heliselector");
    auto& selector = selectorObject.addComponent<game::heliselector>();
    SelectedPlayerJet out;
    out.selector = &selectorObject;
    for (int i = 0; i < count; ++i) {
        // Only the picked jet gets its weapons and cameras live; the others wait inactive.
        PlayerJet jet = buildPlayerJet(world, i, weapons);
        jet.root->setActive(false);
        // Jets are added in catalogue order, so an index into this list means the same jet as the
        // stored pick. If the pick matched no index, the returned jet would stay empty.
        selector.helis.emplace_back(jet.root);
        if (i == pick) out.jet = jet;
    }
    return out;
}

} // namespace content
