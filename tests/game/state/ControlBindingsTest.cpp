/*
 * Checks how control bindings are loaded from a settings store, changed, reset and labelled.
 * controls::load() turns stored names into a Bindings value, with defaults for whatever is absent
 * or refused. The conflict checks work on that value, while the store and reset functions write to
 * the settings, so a test loads again to see a change.
 */
#include "game/state/ControlBindings.h"

#include <gtest/gtest.h>

#include "engine/store/SettingsStore.h"

namespace {

namespace controls = game::controls;
using controls::Action;
using eng::GamepadButton;
using eng::KeyCode;

// The table fixes the default key of each listed action. The loop after it covers the whole action
// list, including actions the table leaves out, such as GuidedMissile.
TEST(ControlBindings, TheDefaultsAreTheKeysTheGameAlwaysHad) {
    const controls::Bindings b = controls::load(eng::MemorySettingsStore{});
    const struct {
        Action action;
        KeyCode key;
    } keys[] = {{Action::ThrottleUp, KeyCode::W},      {Action::ThrottleDown, KeyCode::S},
                {Action::StickForward, KeyCode::UpArrow}, {Action::StickBack, KeyCode::DownArrow},
                {Action::StickLeft, KeyCode::LeftArrow}, {Action::StickRight, KeyCode::RightArrow},
                {Action::Roll, KeyCode::G},            {Action::View, KeyCode::C},
                {Action::Brake, KeyCode::B},           {Action::Gear, KeyCode::L},
                {Action::Boost, KeyCode::LeftShift},   {Action::Gun, KeyCode::Space},
                {Action::Missile, KeyCode::M},         {Action::Pause, KeyCode::Escape}};
    for (const auto& k : keys) EXPECT_EQ(b.key(k.action), k.key) << controls::info(k.action).id;
    // No two actions share a key or a pad button out of the box.
    for (const controls::ActionInfo& a : controls::actions()) {
        // The action's own key is passed in, so a result can only come from a different action
        // holding the same key.
        EXPECT_FALSE(controls::keyConflict(b, a.action, b.key(a.action))) << a.id;
        // An action may have no pad button, in which case there is nothing to compare.
        if (auto pad = b.pad(a.action)) {
            EXPECT_FALSE(controls::padConflict(b, a.action, *pad)) << a.id;
        }
    }
}

// "None" is a valid choice that removes the binding, whereas an unknown name, a value of another
// type or a reserved control falls back to the default, Space and A for the gun.
TEST(ControlBindings, StoredNamesBindAndBadOnesReadAsTheDefault) {
    const struct {
        const char* what;
        // A plain function pointer, so the lambdas in the table must not capture anything.
        void (*write)(eng::SettingsStore&);
        KeyCode gun;
        // An empty optional means that no pad button is bound; KeyCode::None says the same for the
        // key.
        std::optional<GamepadButton> gunPad;
    } cases[] = {
        {"a key and a button by name", [](eng::SettingsStore& s) {
             s.setString("opt.key.gun", "K");
             s.setString("opt.pad.gun", "RightShoulder");
         }, KeyCode::K, GamepadButton::RightShoulder},
        {"None takes them away", [](eng::SettingsStore& s) {
             s.setString("opt.key.gun", "None");
             s.setString("opt.pad.gun", "None");
         }, KeyCode::None, std::nullopt},
        {"names the game does not know", [](eng::SettingsStore& s) {
             s.setString("opt.key.gun", "Hyper");
             s.setString("opt.pad.gun", "Paddle9");
         }, KeyCode::Space, GamepadButton::A},
        {"another type under the key", [](eng::SettingsStore& s) {
             s.setInt("opt.key.gun", 12);
             s.setFloat("opt.pad.gun", 1.0f);
         }, KeyCode::Space, GamepadButton::A},
        {"the fullscreen key, the back key and the pad's Back", [](eng::SettingsStore& s) {
             s.setString("opt.key.gun", "F11");
             s.setString("opt.pad.gun", "Back");
             s.setString("opt.key.missile", "Escape");
         }, KeyCode::Space, GamepadButton::A},
    };
    for (const auto& c : cases) {
        // Each case gets an empty store, so names written by one cannot reach the next.
        eng::MemorySettingsStore store;
        c.write(store);
        const controls::Bindings b = controls::load(store);
        EXPECT_EQ(b.key(Action::Gun), c.gun) << c.what;
        EXPECT_EQ(b.pad(Action::Gun), c.gunPad) << c.what;
        // Only the last case writes a missile key, Escape, and it must be refused. In the other
        // cases this shows that changing the gun leaves the missile alone.
        EXPECT_EQ(b.key(Action::Missile), KeyCode::M) << c.what;
    }
}

// Gun moves from Space to K and Boost from Y to the left stick; the remaining actions keep their
// defaults and still take part in the conflict checks.
TEST(ControlBindings, ConflictsNameTheOtherActionAndResetPutsEverythingBack) {
    eng::MemorySettingsStore store;
    controls::storeKey(store, Action::Gun, KeyCode::K);
    controls::storePad(store, Action::Boost, GamepadButton::LeftStick);
    const controls::Bindings b = controls::load(store);
    EXPECT_EQ(controls::keyConflict(b, Action::Missile, KeyCode::K), Action::Gun);
    EXPECT_EQ(controls::keyConflict(b, Action::Gun, KeyCode::K), std::nullopt); // its own key
    EXPECT_EQ(controls::keyConflict(b, Action::Gun, KeyCode::Space), std::nullopt); // now free
    EXPECT_EQ(controls::padConflict(b, Action::Gun, GamepadButton::LeftStick), Action::Boost);
    // Nothing was stored for GuidedMissile: its default button X is enough to cause the conflict.
    EXPECT_EQ(controls::padConflict(b, Action::Gun, GamepadButton::X), Action::GuidedMissile);
    controls::resetToDefaults(store);
    // Loaded afresh because b still holds the bindings read before the reset.
    const controls::Bindings back = controls::load(store);
    EXPECT_EQ(back.key(Action::Gun), KeyCode::Space);
    EXPECT_EQ(back.pad(Action::Boost), GamepadButton::Y);
    // After the reset the store gives the default key by name, so the gun's entry no longer reads
    // "K".
    EXPECT_EQ(store.getString("opt.key.gun"), "Space");
}

// Labels are display text and differ from the names kept in the store: Return is shown as "ENTER"
// and Alpha1 as "1". An unbound key and an absent pad button both read "-", so a settings row is
// never blank.
TEST(ControlBindings, KeysAndButtonsReadAsPlayersKnowThem) {
    const struct {
        std::string got, want;
    } labels[] = {{controls::keyLabel(KeyCode::LeftShift), "LEFT SHIFT"},
                  {controls::keyLabel(KeyCode::Alpha1), "1"},
                  {controls::keyLabel(KeyCode::UpArrow), "UP"},
                  {controls::keyLabel(KeyCode::Return), "ENTER"},
                  {controls::keyLabel(KeyCode::None), "-"},
                  {controls::padLabel(GamepadButton::RightShoulder), "RB"},
                  {controls::padLabel(GamepadButton::DpadUp), "D-PAD UP"},
                  {controls::padLabel(std::nullopt), "-"}};
    for (const auto& l : labels) EXPECT_EQ(l.got, l.want);
}

} // namespace
