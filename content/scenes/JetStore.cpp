/*
 * Builds the hangar where jets are looked over, bought and chosen. One StoreController is the hub:
 * the helper functions create the stand, labels, buttons and dialogs, and hand it pointers to
 * them, while the button handlers call back into it. The controller is therefore created before
 * everything that refers to it. The camera is aimed once and then parented to a rig, so that
 * dragging pans it around a fixed pose.
 */
#include "content/scenes/FrontEndScenes.h"

#include "content/behaviours/OrbitCamera.h"
#include "content/behaviours/StoreBadges.h"
#include "content/behaviours/Turntable.h"
#include "content/meshes/JetParts.h"
#include "content/meshes/MeshBuilder.h"
#include "content/prefabs/JetCatalogue.h"
#include "content/scenes/Apron.h"
#include "content/screens/ScreenKit.h"
#include "content/sounds/SoundKit.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/flight/TM.h"
#include "game/frontend/ShowCase.h"
#include "game/frontend/StoreController.h"
#include "game/state/Scenes.h"

namespace content {

namespace {
using namespace screen;
using game::StoreController;

// The turning stand with every jet of the store on it, all hidden: the store shows one.
eng::GameObject& buildStand(eng::World& world, const Apron& apron, StoreController& store) {
    eng::GameObject& stand = world.createObject("Stand");
    stand.transform().setPosition(apron.spot);
    // The turntable sits on the stand, and the disc and the jets are its children, so they share
    // its motion.
    stand.addComponent<Turntable>();
    eng::GameObject& disc = world.createObject("Disc", &stand.transform());
    MeshBuilder b("stand disc");
    // On the wheels' level: the jet's origin stands its wheel drop above the ground.
    const float ground = -jetBlueprint(jetCatalogue()[0].kind, jetCatalogue()[0].livery).wheelDrop;
    // The orange cylinder is 0.6 wider in radius than the dark one, and the dark one is slightly
    // taller, so the orange shows only as a rim around it.
    b.cylinder({0, ground - 0.1f, 0}, {0, 0.22f, 0}, 10.6f, 10.6f, 48, rgb(220, 150, 40));
    b.cylinder({0, ground - 0.1f, 0}, {0, 0.28f, 0}, 10.0f, 10.0f, 48, rgb(52, 58, 68));
    auto& r = disc.addComponent<eng::MeshRenderer>();
    r.mesh = b.share();
    r.material.shininess = 0.5f;
    // The jets are added in catalogue order, so entry i of helis is catalogue variant i. Skipping
    // or reordering one here would shift the store's list against the catalogue.
    for (int i = 0; i < static_cast<int>(jetCatalogue().size()); ++i) {
        eng::GameObject& jet = buildJetVariant(world, i);
        jet.transform().setParent(&stand.transform(), false);
        jet.setActive(false);
        store.helis.emplace_back(&jet);
    }
    return stand;
}

// The name, description and price labels start empty and are handed to the store. The badge works
// the other way round: it holds a pointer to the store and owns the state text and the lock icon.
// The price hangs from the root rather than the card, so it is not tied to the card's transform.
void buildInfoCard(eng::World& world, eng::Transform& root, StoreController& store) {
    eng::Image& card = panel(world, "Info", root, {{0, 0.5f}, {420, 90}, {740, 470}});
    eng::Transform& c = card.transform();
    store.JetName = &label(world, "Name", c, {{0.5f, 1}, {0, -75}, {680, 100}}, "", 84, colour::Amber,
                           eng::TextAnchor::MiddleLeft);
    store.JetDes = &label(world, "Description", c, {{0.5f, 0.5f}, {0, -40}, {680, 250}}, "", 36,
                          colour::Text, eng::TextAnchor::UpperLeft, false);
    auto& badge = card.gameObject().addComponent<OwnershipBadge>();
    badge.store = &store;
    badge.text = &label(world, "State", c, {{1, 1}, {-110, -75}, {200, 60}}, "", 36, colour::Text,
                        eng::TextAnchor::MiddleRight);
    badge.lockIcon = &icon(world, "Lock", c, {{1, 1}, {-250, -75}, {56, 56}}, eng::Sprites::lock(),
                           {1.0f, 0.45f, 0.4f, 1});
    store.jetPrice = &label(world, "Price", root, {{0, 0.5f}, {420, -215}, {740, 80}}, "", 52,
                            colour::Text, eng::TextAnchor::MiddleLeft);
}

// Only the amount is given to the store; the coin and its sign are fixed decoration drawn at the
// same spot. The \"$0\" is the text shown until something sets the label.
void buildCash(eng::World& world, eng::Transform& root, StoreController& store) {
    eng::Image& plate = panel(world, "Cash", root, {{1, 1}, {-230, -80}, {400, 96}});
    icon(world, "Coin", plate.transform(), {{0, 0.5f}, {55, 0}, {56, 56}}, eng::Sprites::circle(), colour::Amber);
    label(world, "Sign", plate.transform(), {{0, 0.5f}, {55, 0}, {56, 56}}, "$", 36, colour::Ink);
    store.dollartext = &label(world, "Amount", plate.transform(), {{0.5f, 0.5f}, {30, 0}, {300, 80}}, "$0", 50,
                              colour::Text, eng::TextAnchor::MiddleRight);
}

// The view button hides the navigation and the buy and play buttons through their two
// holders, so it never fights the store over which of them shows.
void buildControls(eng::World& world, eng::Transform& root, StoreController& store, eng::Button*& play) {
    // Two separate holders let one group be hidden as a whole without changing the active flags of
    // the buttons inside it.
    eng::Transform& navigation = fill(world, "Navigation", root).transform();
    eng::Transform& actions = fill(world, "Actions", root).transform();
    eng::Button& previous = button(world, "Previous", navigation, {{0.5f, 0}, {-560, 120}, {200, 130}}, "<",
                                   ButtonStyle::Secondary, 80);
    eng::Button& next = button(world, "Next", navigation, {{0.5f, 0}, {560, 120}, {200, 130}}, ">",
                               ButtonStyle::Secondary, 80);
    eng::Button& buy = button(world, "Buy", actions, {{0.5f, 0}, {0, 120}, {480, 130}}, "BUY", ButtonStyle::Primary, 60);
    // Play takes exactly the same place as Buy, so the two must not show together. The pointer is
    // also returned through the reference parameter, because the caller needs it for focus
    // navigation.
    play = &button(world, "Play", actions, {{0.5f, 0}, {0, 120}, {480, 130}}, "PLAY", ButtonStyle::Go, 60);
    // The handlers capture the store by reference, so the controller has to live as long as these
    // buttons do.
    onClick(previous, [&store] { store.previous(); });
    onClick(next, [&store] { store.next(); });
    onClick(buy, [&store] { store.AskBuy(); });
    onClick(*play, [&store] { store.Play(game::scenes::MissionsNew); });
    store.PreviousButton = &previous.gameObject();
    store.NextButton = &next.gameObject();
    store.buy = &buy.gameObject();
    store.play = &play->gameObject();

    eng::Button& view = button(world, "View", root, {{1, 1}, {-580, -80}, {240, 96}}, "VIEW", ButtonStyle::Secondary, 40);
    auto& showCase = view.gameObject().addComponent<game::ShowCase>();
    // Both navigation slots name the same holder, since the two arrows hide and show together.
    showCase.Nextb = &navigation.gameObject();
    showCase.Previousb = &navigation.gameObject();
    showCase.Play = &actions.gameObject();
    onClick(view, [&showCase] { showCase.changeView(); });
}

// Each dialog's root is stored in the controller, which is how it can reach them later. The
// answers go back through ConfirmBuy, CancelBuy and ClosePurchaseBundle, so the dialogs decide
// nothing themselves. The question's label starts empty and is handed to PurchaseQuestion together
// with the store.
void buildDialogs(eng::World& world, eng::Transform& root, StoreController& store) {
    eng::GameObject& confirm = dialog(world, root, "Confirm", {1000, 460}, "BUY THIS JET?");
    auto& question = confirm.addComponent<PurchaseQuestion>();
    question.store = &store;
    question.text = &label(world, "Question", confirm.transform(), {{0.5f, 0.5f}, {0, 20}, {900, 80}}, "", 44,
                           colour::Text, eng::TextAnchor::MiddleCenter, false);
    onClick(button(world, "Yes", confirm.transform(), {{0.5f, 0}, {-210, 100}, {360, 110}}, "BUY",
                   ButtonStyle::Primary),
            [&store] { store.ConfirmBuy(); });
    onClick(button(world, "No", confirm.transform(), {{0.5f, 0}, {210, 100}, {360, 110}}, "NOT NOW",
                   ButtonStyle::Secondary),
            [&store] { store.CancelBuy(); });
    store.ConfirmPanel = &confirm;

    eng::GameObject& bundle = dialog(world, root, "Not Enough Cash", {1100, 480}, "NOT ENOUGH CASH");
    label(world, "Why", bundle.transform(), {{0.5f, 0.5f}, {0, 20}, {1000, 130}},
          "Shoot down enemy jets and complete missions\nto earn the cash for this jet.", 40, colour::Text,
          eng::TextAnchor::MiddleCenter, false);
    onClick(button(world, "Ok", bundle.transform(), {{0.5f, 0}, {0, 100}, {360, 110}}, "OK", ButtonStyle::Primary),
            [&store] { store.ClosePurchaseBundle(); });
    store.PurchaseBundle = &bundle;
}
} // namespace

namespace {
// A drag across the hangar slides the view a few metres sideways and up or down, to look the
// jet over; the camera rides on a rig holding the aimed pose, and the pan stays inside a
// rectangle of the rig's plane.
void letTheViewSlide(eng::World& world, eng::GameObject& camera) {
    camera.getComponent<OrbitCamera>()->setEnabled(false); // aimed once, the rig holds the pose
    eng::GameObject& rig = world.createObject("Camera Rig");
    // The rig copies the camera's pose before the camera is parented to it. The camera must
    // already be aimed at this point, or the rig would hold the wrong view.
    rig.transform().setPosition(camera.transform().position());
    rig.transform().setRotation(camera.transform().rotation());
    camera.transform().setParent(&rig.transform(), true);
    auto& pan = camera.addComponent<game::TM>();
    // The limits are not symmetric: the view may slide 4 to either side, but only 1.5 down against
    // 2.5 up.
    pan.minX = -4;
    pan.maxX = 4;
    pan.minY = -1.5f;
    pan.maxY = 2.5f;
}
} // namespace

void buildJetStore(eng::World& world) {
    eng::BuildScope scope(world);
    Apron apron = buildApron(world, -1, 19.0f, 4.0f, 0.0f);
    // If the camera has no OrbitCamera, both the aiming and the sliding are skipped.
    // letTheViewSlide uses the component without checking, so it relies on this test.
    if (auto* orbit = apron.camera->getComponent<OrbitCamera>()) {
        orbit->degreesPerSecond = 0;
        orbit->angle = 215.0f;
        orbit->target = apron.spot + eng::Vec3(0, 1.0f, 0);
        orbit->lateral = -5.0f; // the jet stands right of centre, clear of the info card
        // Applies the angle, target and sideways shift set above, so it has to come after them and
        // before the rig copies the pose.
        orbit->place();
        letTheViewSlide(world, orbit->gameObject());
    }
    // Created before the stand, because buildStand fills its list of jets.
    auto& store = world.createObject("Store").addComponent<StoreController>();
    store.ButtonClick = soundKit().uiClick;
    buildStand(world, apron, store);

    eng::Transform& root = canvas(world, "Store Canvas").transform();
    onClick(backButton(world, root), [&world] { world.loadScene(game::scenes::MainMenu); });
    label(world, "Heading", root, {{0.5f, 1}, {0, -80}, {700, 90}}, "HANGAR", 64, colour::Text);
    buildCash(world, root, store);
    buildInfoCard(world, root, store);
    // Stays null until buildControls fills it in, so focusNavigation must come after that call.
    eng::Button* play = nullptr;
    buildControls(world, root, store, play);
    buildDialogs(world, root, store);
    focusNavigation(world, root, play);
}

} // namespace content
