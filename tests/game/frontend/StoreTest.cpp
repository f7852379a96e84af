/*
 * Checks the jet store and the show case view. A store test writes the selected jet, cash and
 * boosts to the settings, calls build() to set up eleven models and the controls around them, and
 * runs a frame so that the screen is filled in. It then calls the controller's methods or taps the
 * back key and compares models, texts, buttons and settings. A change of jet takes time: the
 * models swap at 1.7 s and the texts follow at 2.25 s, so the run lengths decide which stage a
 * test sees.
 */
#include <gtest/gtest.h>

#include "FrontEndFixture.h"
#include "engine/ui/Text.h"
#include "game/frontend/ShowCase.h"
#include "game/frontend/StoreCatalogue.h"
#include "game/frontend/StoreController.h"

namespace {

using game::StoreController;

struct Store : FrontEndFixture {
    StoreController* store = nullptr;
    std::vector<eng::GameObject*> models;
    eng::GameObject *play = nullptr, *buy = nullptr, *bundle = nullptr, *next = nullptr,
                    *previous = nullptr, *namePlate = nullptr, *cashPlate = nullptr;
    eng::Text *cash = nullptr, *name = nullptr, *description = nullptr, *price = nullptr;

    void build() {
        // Holds back the start of the components until the scope closes, because the controller is
        // added before its models, buttons and texts are handed to it.
        eng::BuildScope scope(world);
        auto object = [&](const char* n, eng::GameObject* parent = nullptr) {
            return &world.createObject(n, parent ? &parent->transform() : nullptr);
        };
        auto& stand = *object("stand");
        for (int i = 0; i < 11; ++i) {
            // The models share one name, so a jet is known by its place in this list, which is the
            // same index that helinum stores.
            models.push_back(object("jet", &stand));
            models.back()->setActive(false);
        }
        play = object("play");
        buy = object("buy");
        bundle = object("bundle");
        bundle->setActive(false);
        next = object("next");
        previous = object("previous");
        namePlate = object("name plate");
        cashPlate = object("cash plate");
        cash = &object("cash", cashPlate)->addComponent<eng::Text>();
        name = &object("name", namePlate)->addComponent<eng::Text>();
        description = &object("description")->addComponent<eng::Text>();
        price = &object("price")->addComponent<eng::Text>();
        store = &object("store")->addComponent<StoreController>();
        auto& s = *store;
        for (auto* m : models) s.helis.emplace_back(m);
        s.play = play;
        s.buy = buy;
        s.PurchaseBundle = bundle;
        s.NextButton = next;
        s.PreviousButton = previous;
        s.dollartext = cash;
        s.JetName = name;
        s.JetDes = description;
        s.jetPrice = price;
        s.ButtonClick = silentClip("click");
    }
    // Gives -1 when no model is on. If several are on it fails the test and returns the last.
    int shownModel() const {
        int shown = -1;
        for (int i = 0; i < 11; ++i)
            if (models[static_cast<std::size_t>(i)]->activeSelf()) {
                EXPECT_EQ(shown, -1) << "one model at a time";
                shown = i;
            }
        return shown;
    }
    // A press and the whole transition after it.
    void press(void (StoreController::*op)()) {
        (store->*op)();
        // Long enough for the texts, which change last, at 2.25 s.
        run(2.4);
    }
};

TEST(StoreController, FirstEntryShowsTheFirstJetOwnedWithNoPrice) {
    Store f;
    f.build();
    f.frames();
    EXPECT_EQ(f.shownModel(), 0);
    EXPECT_EQ(f.name->text, "RAFALE");
    EXPECT_EQ(f.description->text, game::StoreJets[0].description);
    EXPECT_EQ(f.price->text, "");
    EXPECT_EQ(f.cash->text, "$0");
    EXPECT_TRUE(f.play->activeSelf());
    EXPECT_FALSE(f.buy->activeSelf());
    EXPECT_EQ(f.ads.count("event:user_entered_in_store"), 1);
    EXPECT_EQ(f.device.sleepTimeout(), eng::SleepTimeout::Never);
}

TEST(StoreController, NextAndPreviousWrapAroundAndStoreTheShownJet) {
    Store f;
    f.world.settings().setInt("helinum", 10);
    f.build();
    f.frames();
    EXPECT_EQ(f.shownModel(), 10);
    EXPECT_EQ(f.name->text, "SU35");
    EXPECT_FALSE(f.play->activeSelf()) << "not owned";
    EXPECT_TRUE(f.buy->activeSelf());
    f.press(&StoreController::next);
    EXPECT_EQ(f.shownModel(), 0);
    // Zero is also what an absent key would usually read as, so the default of -1 proves that the
    // wrap from 10 to 0 was stored.
    EXPECT_EQ(f.world.settings().getInt("helinum", -1), 0);
    f.press(&StoreController::previous);
    EXPECT_EQ(f.shownModel(), 10);
    f.press(&StoreController::previous);
    EXPECT_EQ(f.shownModel(), 9);
    EXPECT_EQ(f.name->text, "F22");
    EXPECT_EQ(f.price->text, "PRICE : $105000");
    EXPECT_EQ(f.world.settings().getInt("helinum"), 9);
}

TEST(StoreController, TheShownJetFliesAwayAndTheNextGlidesOntoTheStand) {
    Store f;
    f.build();
    f.frames();
    f.store->next();
    f.run(1.0);
    EXPECT_NEAR(f.models[0]->transform().localPosition().z, 75.0f, 2.0f);
    f.run(0.75); // the swap at 1.7 s
    EXPECT_EQ(f.shownModel(), 1);
    const float arriving = f.models[1]->transform().localPosition().z;
    // Just after the swap the new jet is still far out on the negative side. From there it glides
    // up towards 0, and the last check below makes sure it has not gone past the stand.
    EXPECT_LT(arriving, -200.0f);
    EXPECT_EQ(f.name->text, "RAFALE") << "the texts change at 2.25 s";
    f.run(0.6);
    EXPECT_EQ(f.name->text, "MIRAGE");
    f.run(1.0);
    EXPECT_GT(f.models[1]->transform().localPosition().z, -15.0f);
    EXPECT_LE(f.models[1]->transform().localPosition().z, 0.0f);
}

TEST(StoreController, APressDuringATransitionIsIgnoredOneAfterTheSwapIsTaken) {
    Store f;
    f.build();
    f.frames();
    f.store->next();
    f.run(1.0);
    f.store->next(); // ignored
    f.run(0.8);
    EXPECT_EQ(f.shownModel(), 1);
    f.store->next(); // taken: the swap has happened
    f.run(2.4);
    // Two presses were taken, so jet 2 is shown; had the early one been kept for later, it would
    // be jet 3. The tab in the name is part of the catalogue text.
    EXPECT_EQ(f.shownModel(), 2);
    EXPECT_EQ(f.name->text, "\tTYPHOON");
}

TEST(StoreController, BuyingNeedsTheWholePriceAndPaysInBoosts) {
    struct Case {
        int jet;
        int cash;
        bool bought;
        const char* key;
    };
    // The first two rows sit on either side of the price: 5500 buys the mirage and 5499 does not.
    // The key is not always the shown name, as jet 2 is shown as TYPHOON but stored under rafale.
    // The last row has no cash at all.
    const Case cases[] = {
        {1, 5500, true, "mirage"}, {1, 5499, false, "mirage"}, {2, 9000, true, "rafale"},
        {10, 200000, true, "su35"}, {3, 0, false, "mig21"},
    };
    for (const Case& c : cases) {
        // A new store for each row, so that no cash, boosts or ownership carries over from the one
        // before.
        Store f;
        f.world.settings().setInt("helinum", c.jet);
        f.world.settings().setInt("cash", c.cash);
        f.world.settings().setInt("boosts", 2);
        f.build();
        f.frames();
        f.store->Buy();
        f.frames();
        const auto& s = f.world.settings();
        if (c.bought) {
            EXPECT_EQ(s.getInt(c.key), 1) << c.key;
            const int left = c.cash - game::StoreJets[static_cast<std::size_t>(c.jet)].price;
            EXPECT_EQ(s.getInt("cash"), left);
            EXPECT_EQ(f.cash->text, "$" + std::to_string(left));
            // A purchase adds four boosts to the two already there.
            EXPECT_EQ(s.getInt("boosts"), 6);
            EXPECT_TRUE(f.play->activeSelf());
            EXPECT_FALSE(f.buy->activeSelf());
            EXPECT_FALSE(f.bundle->activeSelf());
        } else {
            // A refused purchase writes nothing, not even a zero under the jet's key. It opens the
            // bundle offer instead, with the rest of the screen hidden.
            EXPECT_FALSE(s.hasKey(c.key)) << c.key;
            EXPECT_EQ(s.getInt("cash"), c.cash);
            EXPECT_EQ(s.getInt("boosts"), 2);
            EXPECT_TRUE(f.bundle->activeSelf());
            for (auto* hidden : {f.next, f.previous, f.play, f.buy, f.namePlate, f.cashPlate})
                EXPECT_FALSE(hidden->activeSelf()) << hidden->name();
            EXPECT_FALSE(f.price->gameObject().activeSelf());
        }
    }
}

TEST(StoreController, BuyingTheFirstJetDoesNothing) {
    Store f;
    f.world.settings().setInt("cash", 100000);
    f.build();
    f.frames();
    // No jet is stored, so the first one is selected. It is owned from the start, and with plenty
    // of cash only that can stop the purchase.
    f.store->Buy();
    EXPECT_EQ(f.world.settings().getInt("cash"), 100000);
    EXPECT_FALSE(f.world.settings().hasKey("boosts"));
}

TEST(StoreController, TheBackKeyClosesTheBundleFirstThenReturnsToTheMenu) {
    Store f;
    f.world.settings().setInt("helinum", 4);
    f.build();
    f.frames();
    // There is no cash, so this opens the bundle offer.
    f.store->Buy();
    ASSERT_TRUE(f.bundle->activeSelf());
    f.tapKey(eng::KeyCode::Escape);
    EXPECT_FALSE(f.bundle->activeSelf());
    EXPECT_TRUE(f.next->activeSelf());
    EXPECT_TRUE(f.buy->activeSelf());
    // Closing the bundle brings back the buttons that fit the jet, not all of them: jet 4 is not
    // owned, so play stays off.
    EXPECT_FALSE(f.play->activeSelf());
    // The fixture builds straight into the world without loading a scene, so an empty name means
    // that the key has not left the store.
    EXPECT_EQ(f.world.activeSceneName(), "");
    f.tapKey(eng::KeyCode::Escape);
    EXPECT_EQ(f.world.activeSceneName(), "menu2");
}

TEST(StoreController, TheConfirmationPanelAsksBeforeSpending) {
    Store f;
    f.world.settings().setInt("helinum", 1);
    f.world.settings().setInt("cash", 6000);
    f.build();
    auto& confirm = f.world.createObject("confirm");
    confirm.setActive(false);
    // The panel is optional: the other tests leave it unset and buy directly.
    f.store->ConfirmPanel = &confirm;
    f.frames();
    f.store->AskBuy();
    EXPECT_TRUE(confirm.activeSelf());
    EXPECT_EQ(f.world.settings().getInt("cash"), 6000);
    f.tapKey(eng::KeyCode::Escape); // the back key says no
    EXPECT_FALSE(confirm.activeSelf());
    EXPECT_EQ(f.world.activeSceneName(), "");
    f.store->AskBuy();
    f.store->ConfirmBuy();
    EXPECT_FALSE(confirm.activeSelf());
    EXPECT_EQ(f.world.settings().getInt("mirage"), 1);
    // 6000 less the price of 5500. The earlier refusal cost nothing.
    EXPECT_EQ(f.world.settings().getInt("cash"), 500);
}

TEST(StoreController, PlayLoadsTheSceneItIsGiven) {
    Store f;
    f.build();
    f.frames();
    f.store->Play("MissionsNew");
    f.frames();
    EXPECT_EQ(f.world.activeSceneName(), "MissionsNew");
}

TEST(ShowCase, ViewModeHidesTheNavigation) {
    FrontEndFixture f;
    auto& next = f.world.createObject("n");
    auto& prev = f.world.createObject("p");
    auto& play = f.world.createObject("play");
    auto& view = f.world.createObject("view").addComponent<game::ShowCase>();
    view.Nextb = &next;
    view.Previousb = &prev;
    view.Play = &play;
    view.changeView();
    f.frames();
    // Fails if even one of the three is still on; the check after the second change needs all
    // three back.
    EXPECT_FALSE(next.activeSelf() || prev.activeSelf() || play.activeSelf());
    view.changeView();
    f.frames();
    EXPECT_TRUE(next.activeSelf() && prev.activeSelf() && play.activeSelf());
}

} // namespace
