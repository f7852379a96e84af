#pragma once
// The remapping lists' prompt: a row pressed asks the player for a key (or a pad button), and
// the next one pressed and let go becomes that action's. Escape (the pad's Back) cancels. A key
// already bound to another action is named, and the player chooses: SWAP gives the other
// action this one's old key, CANCEL keeps both as they were. RESET TO DEFAULTS puts every key
// and button back.
//
// The key is taken when it is let go, so the press that opened the prompt (Enter, the pad's A)
// never binds itself, and the focus is off while the prompt waits, so Enter and the arrows can
// be bound like any other key.

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/state/ControlBindings.h"

namespace game {

class OptionPages;

class BindingRemapper : public eng::Behaviour {
public:
    enum class Device { Keyboard, Pad };
    struct Row {
        controls::Action action = controls::Action::Gun;
        Device device = Device::Keyboard;
        eng::Handle<eng::Text> value;
    };

    eng::Handle<OptionPages> pages;
    eng::Handle<eng::GameObject> prompt;   // "PRESS A KEY FOR ..."
    eng::Handle<eng::Text> promptText;
    eng::Handle<eng::GameObject> conflict; // "M IS ALREADY ..." with SWAP and CANCEL
    eng::Handle<eng::Text> conflictText;
    std::vector<Row> rows;

    // Opens the prompt for that action's key or pad button.
    void ask(controls::Action action, Device device);
    // The conflict's two answers.
    void swap();
    void cancel();
    void resetToDefaults();
    // Shows every row's binding.
    void refresh();
    bool waiting() const { return asking_.has_value() && !conflicting_; }

    void start() override;
    void update() override;

private:
    struct Asking {
        controls::Action action;
        Device device;
    };
    void take(std::optional<eng::KeyCode> key, std::optional<eng::GamepadButton> button);
    void store(controls::Action action, std::optional<eng::KeyCode> key,
               std::optional<eng::GamepadButton> button);
    void finish();
    void watchKeys();
    void watchPad();

    std::optional<Asking> asking_;
    bool conflicting_ = false;
    int askedFrame_ = -1;
    std::optional<eng::KeyCode> pressedKey_; // went down after the prompt opened
    std::optional<eng::GamepadButton> pressedButton_;
    std::optional<eng::KeyCode> chosenKey_; // waiting on the conflict's answer
    std::optional<eng::GamepadButton> chosenButton_;
    std::optional<controls::Action> other_;
};

} // namespace game
