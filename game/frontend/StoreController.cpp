/*
 * Runs the jet store around one index, i, which selects both the model in helis and the entry in
 * StoreJets, so the two lists have to be in the same order. Moving to another jet is a timed
 * sequence: startTransition() sends the current model off and locks the buttons, swapTo() changes
 * the index and brings the next model in, and helicheker() redraws the texts and buttons. Buying
 * passes through an optional confirm panel, and a refused purchase opens the bundle panel. Both
 * panels hide the store's controls and restore them on closing.
 */
#include "game/frontend/StoreController.h"

#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/platform/Device.h"
#include "game/ads/AdsAdopter.h"
#include "game/ads/AnalyticsEvents.h"
#include "game/frontend/StoreCatalogue.h"
#include "game/frontend/UiSounds.h"
#include "game/state/Keys.h"
#include "game/state/Scenes.h"
#include "game/state/StoredRules.h"

namespace game {

namespace {
void setActive(const eng::Handle<eng::GameObject>& go, bool on) {
    if (go) go->setActive(on);
}
void setText(const eng::Handle<eng::Text>& t, std::string_view text) {
    if (t) t->text = std::string(text);
}
// Switches the label's parent object, not the label; a label without a parent is left alone.
void setParentActive(const eng::Handle<eng::Text>& t, bool on) {
    if (!t) return;
    if (eng::Transform* parent = t->transform().parent()) parent->gameObject().setActive(on);
}
} // namespace

// Null for an index outside the list as well as for an empty handle, so callers have to test the
// result.
eng::GameObject* StoreController::shown() const {
    if (i < 0 || i >= static_cast<int>(helis.size())) return nullptr;
    return helis[static_cast<std::size_t>(i)].get();
}

void StoreController::start() {
    if (eng::Device* device = eng::Device::of(world()))
        device->setSleepTimeout(eng::SleepTimeout::Never);
    i = settings().getInt(keys::Helinum, 0);
    if (eng::GameObject* model = shown()) model->setActive(true);
    helicheker();
    AdsAdopter::logEvent(events::UserEnteredInStore);
}

void StoreController::showCash() {
    setText(dollartext, "$" + std::to_string(settings().getInt(keys::Cash, 0)));
}

// Decides between play and buy from ownership, so it has to run after anything that switches those
// buttons wholesale. An index beyond the table updates the cash only and leaves the rest as it
// was.
void StoreController::helicheker() {
    showCash();
    if (i == 0) {
        setText(jetPrice, "");
        setActive(play, true);
        setActive(buy, false);
        setText(JetName, StoreJets[0].name);
        setText(JetDes, StoreJets[0].description);
        return;
    }
    if (i < 1 || i >= static_cast<int>(StoreJets.size())) return;
    const StoreJet& jet = StoreJets[static_cast<std::size_t>(i)];
    setText(JetName, jet.name);
    setText(JetDes, jet.description);
    setText(jetPrice, jet.priceText);
    const bool owned = jetOwned(settings(), i);
    setActive(play, owned);
    setActive(buy, !owned);
}

void StoreController::update() {
    const eng::Input* input = eng::Input::of(world());
    if (input && input->getKeyDown(eng::KeyCode::Escape)) {
        // Back closes the confirm panel first, then the bundle panel, and leaves for the main menu
        // only when neither is open.
        if (ConfirmPanel && ConfirmPanel->activeSelf())
            CancelBuy();
        else if (PurchaseBundle && PurchaseBundle->activeSelf())
            ClosePurchaseBundle();
        else
            world().loadScene(scenes::MainMenu);
    }
    eng::GameObject* model = shown();
    if (!model) return;
    eng::Transform& t = model->transform();
    if (boost) t.translate(eng::Vec3(0, 0, LeaveSpeed * time().deltaTime), eng::Space::Self);
    if (boostin) {
        // Covers a share of the remaining distance per frame: with a factor of 0.1, a z of 50
        // becomes 45 and then 40.5. It approaches zero without a clear end, which is why a timer
        // stops it through disboolin().
        const float z = eng::math::lerp(t.localPosition().z, 0.0f, ArriveRate * time().deltaTime);
        t.setLocalPosition({0, 0, z});
    }
}

// Presses are ignored from here until swapTo() clears chk, so i cannot change between choosing the
// step and making it. The ends wrap: with 11 models, next at index 10 goes to 0 and previous at 0
// goes to 10.
void StoreController::startTransition(bool forward) {
    if (chk) return;
    playClick(world(), ButtonClick);
    boost = true;
    const int last = static_cast<int>(helis.size()) - 1;
    if (forward) {
        if (i < last)
            ZR_INVOKE(next2, SwapDelay);
        else
            ZR_INVOKE(next3, SwapDelay);
    } else {
        if (i <= 0)
            ZR_INVOKE(previous3, SwapDelay);
        else
            ZR_INVOKE(previous2, SwapDelay);
    }
    // RefreshDelay must not be shorter than SwapDelay, or the texts would be redrawn for the jet
    // that is leaving.
    ZR_INVOKE(helicheker, RefreshDelay);
    chk = true;
}

void StoreController::next() { startTransition(true); }
void StoreController::previous() { startTransition(false); }

void StoreController::next2() { swapTo(i + 1); }
void StoreController::next3() { swapTo(0); }
void StoreController::previous2() { swapTo(i - 1); }
void StoreController::previous3() { swapTo(static_cast<int>(helis.size()) - 1); }

void StoreController::swapTo(int index) {
    boost = false;
    // The old model is hidden before i changes, because shown() looks it up through i.
    if (eng::GameObject* model = shown()) model->setActive(false);
    i = index;
    // Stored at once, so start() opens the store on this jet next time.
    settings().setInt(keys::Helinum, i);
    if (eng::GameObject* model = shown()) {
        model->setActive(true);
        model->transform().setLocalPosition({0, 0, ArriveFromZ});
    }
    boostin = true;
    ZR_INVOKE(disboolin, ArriveSeconds);
    chk = false;
}

void StoreController::disboolin() { boostin = false; }

void StoreController::Buy() {
    // Keeps out entry 0, which has no ownership key to dereference below, and indexes past the
    // table.
    if (i < 1 || i >= static_cast<int>(StoreJets.size())) return;
    const StoreJet& jet = StoreJets[static_cast<std::size_t>(i)];
    if (!stored::buyJet(settings(), *jet.ownershipKey, jet.price)) {
        ShowPurchaseBundle();
        return;
    }
    showCash();
    helicheker();
}

void StoreController::AskBuy() {
    // Without a confirm panel in the scene the purchase goes ahead at once.
    if (!ConfirmPanel) {
        Buy();
        return;
    }
    playClick(world(), ButtonClick);
    setPanelControls(false);
    setActive(buy, false);
    ConfirmPanel->setActive(true);
}

// The controls come back before the purchase is tried, because a refusal makes
// ShowPurchaseBundle() hide them again. The other way round they would end up showing behind the
// bundle panel.
void StoreController::ConfirmBuy() {
    setActive(ConfirmPanel, false);
    setPanelControls(true);
    helicheker();
    Buy();
}

void StoreController::CancelBuy() {
    playClick(world(), ButtonClick);
    setActive(ConfirmPanel, false);
    setPanelControls(true);
    // Needed after setPanelControls(true), which turns play on even for a jet that is not owned.
    helicheker();
}

void StoreController::transaction(int amount) {
    // Never below zero: a price the player cannot pay takes nothing.
    if (!stored::spendCash(settings(), amount)) return;
    setText(dollartext, std::to_string(settings().getInt(keys::Cash, 0)));
}

void StoreController::Play(std::string_view nam) {
    playClick(world(), ButtonClick);
    world().loadScene(nam);
}

// Leaves the buy button alone, so callers that hide the controls also hide buy themselves, and
// callers that restore them run helicheker() to choose between play and buy.
void StoreController::setPanelControls(bool on) {
    setActive(NextButton, on);
    setActive(PreviousButton, on);
    if (jetPrice) jetPrice->gameObject().setActive(on);
    setActive(play, on);
    setParentActive(JetName, on);
    setParentActive(dollartext, on);
}

void StoreController::ShowPurchaseBundle() {
    setPanelControls(false);
    setActive(buy, false);
    setActive(PurchaseBundle, true);
}

// Restores the controls first and then lets helicheker() correct play and buy for the current jet.
void StoreController::ClosePurchaseBundle() {
    setPanelControls(true);
    helicheker();
    setActive(PurchaseBundle, false);
}

} // namespace game
