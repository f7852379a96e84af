#include "content/behaviours/StoreBadges.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/frontend/StoreCatalogue.h"
#include "game/frontend/StoreController.h"

namespace content {

namespace {
// The name as the player reads it on a button: without the catalogue's leading tab.
std::string plainName(std::string_view name) {
    while (!name.empty() && (name.front() == '\t' || name.front() == ' ')) name.remove_prefix(1);
    return std::string(name);
}
} // namespace

void OwnershipBadge::update() {
    game::StoreController* s = store.get();
    if (!s || !text) return;
    // While one jet leaves the stand and the next arrives, the card still names the old one:
    // no badge until the new jet stands there and the card names it.
    const bool moving = s->boost || s->boostin;
    const bool owned = game::jetOwned(settings(), s->i);
    text->gameObject().setActive(!moving);
    text->text = owned ? "OWNED" : "LOCKED";
    text->color = owned ? eng::Color{0.45f, 0.95f, 0.55f, 1} : eng::Color{1.0f, 0.45f, 0.4f, 1};
    if (lockIcon) lockIcon->gameObject().setActive(!moving && !owned);
}

void PurchaseQuestion::onEnable() {
    game::StoreController* s = store.get();
    if (!s || !text || s->i < 0 || s->i >= static_cast<int>(game::StoreJets.size())) return;
    const game::StoreJet& jet = game::StoreJets[static_cast<std::size_t>(s->i)];
    text->text = "Buy the " + plainName(jet.name) + " for $" + std::to_string(jet.price) + "?";
}

} // namespace content
