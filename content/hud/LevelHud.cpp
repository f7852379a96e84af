#include "content/hud/LevelHud.h"

#include <functional>
#include <string>
#include <vector>

#include "content/behaviours/CoolDownRing.h"
#include "content/behaviours/PanelStats.h"
#include "content/hud/FlightHud.h"
#include "content/hud/HudIcons.h"
#include "content/hud/HudKit.h"
#include "content/prefabs/PlayerJet.h"
#include "content/prefabs/Radio.h"
#include "content/prefabs/RadioTrace.h"
#include "content/screens/OptionScreens.h"
#include "content/screens/ScreenKit.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/combat/FireController1.h"
#include "game/flight/Booster1.h"
#include "game/flight/SteeringModeSwitch.h"
#include "game/frontend/OptionPages.h"
#include "game/mission/OfferBackKey.h"
#include "game/flight/JetController.h"
#include "game/mission/DialogSounds.h"
#include "game/mission/LevelSoundmanger.h"
#include "game/mission/Timer.h"
#include "game/mission/gui1.h"

namespace content {

namespace {

using eng::Vec2;
using hud::uiElement;

const eng::Color Plate{0.08f, 0.1f, 0.14f, 0.7f};

// The first object of that name anywhere under `root`.
eng::GameObject* child(eng::GameObject& root, const char* name) {
    eng::GameObject* found = nullptr;
    root.forEachInTree([&](eng::GameObject& go) {
        if (!found && go.name() == name) found = &go;
    });
    return found;
}

eng::Button& barButton(eng::World& world, eng::Transform& bar, const char* name,
                       const std::string& label, Vec2 anchor, Vec2 at, Vec2 size) {
    return hud::addButton(world, uiElement(world, name, bar, anchor, at, size), label, Plate, 32);
}

// Health under the countdown: a bar that empties from the right as the jet is hit.
eng::Image& addHealthBar(eng::World& world, eng::Transform& bar) {
    eng::GameObject& frame = uiElement(world, "Health", bar, {0, 1}, {250, -128}, {340, 30});
    frame.addComponent<eng::Image>().color = {0, 0, 0, 0.5f};
    auto& fill = uiElement(world, "Health Fill", frame.transform(), {0.5f, 0.5f}, {0, 0}, {332, 22})
                     .addComponent<eng::Image>();
    fill.type = eng::ImageType::Filled;
    fill.fillMethod = eng::FillMethod::Horizontal;
    fill.setFillOrigin(eng::OriginHorizontal::Left);
    fill.color = {0.35f, 0.9f, 0.45f, 0.95f};
    fill.raycastTarget = false;
    return fill;
}

} // namespace

// The gun sight in the middle of the screen, tagged "Crosshair" so that the cockpit view can
// hide it; it also goes dark behind the complete panel.
eng::GameObject& addGunSight(eng::World& world, eng::Transform& bar) {
    eng::GameObject& sight = uiElement(world, "Gun Sight", bar, {0.5f, 0.5f}, {0, 0}, {120, 120});
    sight.setTag("Crosshair");
    auto& image = sight.addComponent<eng::Image>();
    image.sprite = eng::Sprites::crosshair();
    image.color = {0.55f, 1.0f, 0.6f, 0.8f};
    image.raycastTarget = false;
    return sight;
}

namespace {

std::shared_ptr<eng::AnimatorController> fillController() {
    auto c = std::make_shared<eng::AnimatorController>();
    c->parameters = {{"fill"}};
    c->states = {{"Idle", {}, 1.0f}, {"Filling", {}, 1.0f}};
    using C = eng::AnimatorCondition;
    c->transitions = {{"Idle", "Filling", {C::isTrue("fill")}},
                      {"Filling", "Idle", {C::isFalse("fill")}}};
    return c;
}

// The guided-missile button above the fire buttons: its plate dims when none is left, a ring
// over it shows while missiles are left and fills as the cool-down runs out.
} // namespace

void addGuidedButton(eng::World& world, eng::Transform& bar, game::LevelHudController& gui) {
    eng::GameObject& go = uiElement(world, "Guided Fire", bar, {1, 0}, {-170, 735}, {140, 140});
    auto& plate = go.addComponent<eng::Image>();
    plate.sprite = eng::Sprites::circle();
    plate.color = {0.3f, 0.55f, 0.95f, 0.85f};
    auto& press = go.addComponent<eng::Button>();
    press.onDown.addListener([&gui] { gui.FireGMissile(); });
    auto& label = hud::addText(uiElement(world, "Label", go.transform(), {0.5f, 0.5f}, {0, 0},
                                         {140, 60}),
                               "GUIDED", 24, {1, 1, 1, 1});
    label.alignment = eng::TextAnchor::MiddleCenter;
    label.raycastTarget = false;
    hud::addIcon(world, go, hud::icons::guided(), hud::IconPlace::Above);
    gui.GuidedFire = &press;

    eng::GameObject& filler = uiElement(world, "Guided Filler", go.transform(), {0.5f, 0.5f},
                                        {0, 0}, {140, 140});
    auto& ring = filler.addComponent<eng::Image>();
    ring.sprite = eng::Sprites::ring();
    ring.type = eng::ImageType::Filled;
    ring.fillMethod = eng::FillMethod::Radial360;
    ring.setFillOrigin(eng::Origin360::Top);
    ring.color = {1, 1, 1, 0.9f};
    ring.raycastTarget = false;
    gui.GuidedFireFiller = &filler.addComponent<eng::Button>();
    auto& animator = filler.addComponent<eng::Animator>();
    animator.controller = fillController();
    gui.Filler = &animator;
    auto& cool = filler.addComponent<CoolDownRing>();
    cool.hud = &gui;
    cool.ring = &ring;
}

void addRollButtons(eng::World& world, eng::Transform& bar, game::LevelHudController& gui) {
    auto& left = barButton(world, bar, "Roll Left", "< ROLL", {0, 0}, {300, 420}, {140, 90});
    left.onDown.addListener([&gui] { gui.leftRole(); });
    left.onUp.addListener([&gui] { gui.RoleStop(); });
    auto& right = barButton(world, bar, "Roll Right", "ROLL >", {0, 0}, {460, 420}, {140, 90});
    right.onDown.addListener([&gui] { gui.RightRole(); });
    right.onUp.addListener([&gui] { gui.RoleStop(); });
}

namespace {

// The flight HUD's steering switch and back key answer to this controller in a level: its
// two buttons flip the mode through gui1, and gui1's late pass handles the back key.
void takeOverSteeringAndBackKey(eng::GameObject& root, game::gui1& gui) {
    if (auto* mode = root.getComponent<game::SteeringModeSwitch>()) {
        gui.tiltControlButton = mode->tiltControlButton;
        gui.JoyStickControlButton = mode->JoyStickControlButton;
        gui.joystick = mode->joystick;
        mode->setEnabled(false);
    }
    for (auto* button : {gui.tiltControlButton.get(), gui.JoyStickControlButton.get()}) {
        if (!button) continue;
        auto& press = *button->getComponent<eng::Button>();
        press.onClick.removeAllListeners();
        press.onClick.addListener([&gui] { gui.tiltControlOnOff(); });
    }
    if (auto* back = root.getComponent<game::OfferBackKey>()) back->setEnabled(false);
}

// A panel over a dark shade across the whole screen, which shows that the flight controls
// around it are out of play.
struct ShadedPanel {
    eng::GameObject* shade = nullptr; // what is shown and hidden
    eng::GameObject* plate = nullptr;
};

// Three star outlines with a filled star over each, and the cash line, under a panel's title.
PanelStats::Panel addStats(eng::World& world, const ShadedPanel& shaded, PanelStats::Shows shows) {
    eng::GameObject& panel = *shaded.plate;
    PanelStats::Panel p;
    p.panel = shaded.shade;
    p.shows = shows;
    for (int i = 0; i < 3; ++i) {
        const Vec2 at{static_cast<float>(i - 1) * 150.0f, -200};
        eng::GameObject& slot = uiElement(world, "Star", panel.transform(), {0.5f, 1}, at, {130, 130});
        auto& outline = slot.addComponent<eng::Image>();
        outline.sprite = eng::Sprites::star();
        outline.color = {1, 1, 1, 0.18f};
        auto& filled = uiElement(world, "Filled", slot.transform(), {0.5f, 0.5f}, {0, 0}, {130, 130})
                           .addComponent<eng::Image>();
        filled.sprite = eng::Sprites::star();
        filled.color = {1.0f, 0.82f, 0.2f, 1};
        filled.setEnabled(false);
        p.stars[static_cast<std::size_t>(i)] = &filled;
    }
    auto& cash = hud::addText(uiElement(world, "Cash", panel.transform(), {0.5f, 1}, {0, -330},
                                        {800, 70}),
                              "", 44, {1, 1, 1, 1});
    cash.alignment = eng::TextAnchor::MiddleCenter;
    p.cash = &cash;
    return p;
}

struct PanelButtons {
    const char* name;
    const char* label;
    std::function<void()> op;
};

ShadedPanel outcomePanel(eng::World& world, eng::Transform& root, const char* name,
                         const char* title, std::vector<PanelButtons> buttons) {
    eng::GameObject& shade = eng::createUiObject(world, name, &root);
    shade.getComponent<eng::RectTransform>()->stretchToParent();
    shade.addComponent<eng::Image>().color = {0, 0, 0, 0.5f};
    eng::GameObject& p = hud::panel(world, shade.transform(), "Panel", title, {860, 640});
    p.setActive(true);
    float x = -280;
    for (const PanelButtons& b : buttons) {
        hud::panelButton(world, p, b.name, b.label, {0.5f, 0}, {x, 100}, {260, 110})
            .onClick.addListener(b.op);
        x += 280;
    }
    shade.setActive(false);
    return {&shade, &p};
}

} // namespace

game::OptionPages& addPanels(eng::World& world, eng::GameObject& root, game::LevelHudController& gui,
                             std::function<void()> skipLevel) {
    eng::Transform& r = root.transform();
    ShadedPanel complete = outcomePanel(world, r, "MC", "MISSION COMPLETE",
                                             {{"Next", "NEXT", [&gui] { gui.next(); }},
                                              {"Replay", "REPLAY", [&gui] { gui.replay(); }},
                                              {"Menu", "MENU", [&gui] { gui.Menu(); }}});
    std::vector<PanelButtons> failedButtons{{"Replay", "REPLAY", [&gui] { gui.replay(); }},
                                            {"Menu", "MENU", [&gui] { gui.Menu(); }}};
    if (skipLevel) failedButtons.push_back({"Skip", "SKIP LEVEL", std::move(skipLevel)});
    ShadedPanel failed = outcomePanel(world, r, "MF", "MISSION FAILED", failedButtons);
    // A failure reads red at a glance, not in the green of a success.
    failed.plate->transform().find("Title")->gameObject().getComponent<eng::Text>()->color = {
        0.95f, 0.3f, 0.25f, 1.0f};
    ShadedPanel paused = outcomePanel(world, r, "Pause Menu", "PAUSED",
                                           {{"Resume", "RESUME", [&gui] { gui.unpause(); }},
                                            {"Replay", "REPLAY", [&gui] { gui.replay(); }},
                                            {"Menu", "MENU", [&gui] { gui.Menu(); }}});
    gui.MC = complete.shade;
    gui.MF = failed.shade;
    gui.PauseMenu = paused.shade;
    auto& stats = root.addComponent<PanelStats>();
    stats.panels = {addStats(world, complete, PanelStats::Shows::Complete),
                    addStats(world, failed, PanelStats::Shows::Failed),
                    addStats(world, paused, PanelStats::Shows::Paused)};
    game::OptionPages& pages = buildOptionPages(world);
    addOptionButtons(world, pages, paused.plate->transform(), *paused.shade, {0, -105}, {300, 84}, 34);
    // Keyboard and pad focus for each panel's buttons; a hidden panel has nothing to focus.
    for (const ShadedPanel* p : {&complete, &failed, &paused}) screen::focusNavigation(world, r).scope = p->shade;
    return pages;
}

namespace {

// The guided-missile offer beside the flight HUD's two.
void addOffers(eng::World& world, eng::GameObject& root, game::gui1& gui) {
    gui.GMissileBundle = &hud::offerPanel(world, root.transform(), "Guided Missile Bundle",
                                          "OUT OF GUIDED MISSILES",
                                          "The button stays dim until you have more.",
                                          [&gui] { gui.closeGMissileBundle(); });
    gui.MissileBundle = root.getComponent<game::FireController1>()->MissileBundle;
    gui.BoostBundle = root.getComponent<game::Booster1>()->BoosterBundle;
}

} // namespace

namespace {

// The stored volumes scale the jet's own sounds as the level starts, and every panel that
// holds the game holds its sound too.
void addLevelSounds(eng::GameObject& root, PlayerJet& player, game::gui1& gui) {
    auto& volumes = root.addComponent<game::LevelSoundmanger>();
    volumes.Soundaudio.emplace_back(player.root);
    if (auto* gear = player.controller->LandingGearSound.get())
        volumes.Soundaudio.emplace_back(&gear->gameObject());
    volumes.Soun.resize(volumes.Soundaudio.size());
    for (auto* dialog : {gui.PauseMenu.get(), gui.GMissileBundle.get(), gui.MissileBundle.get(),
                         gui.BoostBundle.get()})
        if (dialog) dialog->addComponent<game::DialogSounds>();
}

} // namespace

game::Timer& addCountdown(eng::World& world, eng::GameObject& root, eng::Transform& bar,
                          float allowance) {
    auto& timer = root.addComponent<game::Timer>();
    timer.gameTime = allowance;
    const char* names[] = {"Minutes", "Seconds", "Hundredths"};
    eng::Handle<eng::Text>* fields[] = {&timer.mins, &timer.secs, &timer.MilliSecs};
    // Read as a clock: "02:00.00", the separators drawn between the three fields.
    const char* separators[] = {":", "."};
    for (int i = 0; i < 3; ++i) {
        const float x = 110.0f + 95.0f * static_cast<float>(i);
        if (i > 0) {
            // The digits stand at the left of their fields: centred in the gap after the last two.
            auto& sep = uiElement(world, "Countdown Separator", bar, {0, 0.5f}, {x - 59.0f, 0}, {20, 70});
            hud::addText(sep, separators[i - 1], 48, {1, 1, 1, 1}).alignment = eng::TextAnchor::MiddleCenter;
        }
        auto& go = uiElement(world, names[i], bar, {0, 0.5f}, {x, 0}, {90, 70});
        *fields[i] = &hud::addText(go, "00", 48, {1, 1, 1, 1});
    }
    return timer;
}

LevelHud buildLevelHud(eng::World& world, PlayerJet& player, float allowance) {
    game::JetController& jet = *player.controller;
    FlightHud flight = buildFlightHud(world, jet);
    eng::GameObject& root = *flight.root;
    eng::GameObject& bar = *flight.topBar;
    // Keep the height and widen the sides on phones; on squarer tablets keep the width.
    root.getComponent<eng::Canvas>()->screenMatchMode = eng::ScreenMatchMode::Expand;
    LevelHud out{&root, &bar, nullptr, &addCountdown(world, root, bar.transform(), allowance),
                 flight.throttle};
    out.gui = &root.addComponent<game::gui1>();
    game::gui1& gui = *out.gui;
    gui.TopBar = &bar;
    // The bar spans the whole width, so on a wide phone the countdown keeps to the left edge
    // above the health bar while the switches stay in the middle.
    auto* barRect = bar.getComponent<eng::RectTransform>();
    barRect->anchorMin.x = 0;
    barRect->anchorMax.x = 1;
    barRect->sizeDelta.x = 0;

    auto& pause = barButton(world, bar.transform(), "Pause", "II", {0.5f, 0.5f}, {-360, 0}, {110, 70});
    hud::addIcon(world, pause.gameObject(), hud::icons::pause(), hud::IconPlace::Alone);
    pause.onClick.addListener([&gui] { gui.pause(); });
    eng::Transform& r = root.transform();
    gui.PlayerHealth = &addHealthBar(world, r);
    gui.finalCam = &addGunSight(world, r);
    addGuidedButton(world, r, gui);
    addRollButtons(world, r, gui);
    takeOverSteeringAndBackKey(root, gui);
    gui.Altmeter = child(root, "Height");
    gui.Speedmeter = child(root, "Speed");
    gui.AltitudeText = jet.heightText;
    gui.Lmissile = child(root, "Left Missile")->getComponent<eng::Image>();
    gui.Rmissile = child(root, "Right Missile")->getComponent<eng::Image>();

    const Radio radio = buildRadio(world, root.transform());
    addRadioTrace(world, root.transform(), *radio.root->getComponent<eng::AudioSource>());
    buildHitTex(world, root.transform());

    // The panels and offers that hold the game come last, drawn over the rest of the HUD.
    game::OptionPages& pages = addPanels(world, root, gui, [&gui] { gui.showRewardedVideoToSkipLevel(); });
    // The steering row and the HUD's switch keep one mode.
    pages.onChanged([&gui, &jet](const game::options::Option& o) {
        if (o.key == game::options::key::SteeringMode) gui.initializeControl();
        jet.loadOptions();
    });
    addOffers(world, root, gui);
    // The flight HUD's two offers were made before this HUD's sight and buttons.
    for (eng::GameObject* offer :
         {gui.MissileBundle.get(), gui.BoostBundle.get(), gui.GMissileBundle.get()})
        if (offer) offer->transform().setAsLastSibling();
    addLevelSounds(root, player, gui);
    return out;
}

} // namespace content
