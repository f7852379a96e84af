/*
 * Runs the remapping dialogue as a small state machine: asking_ holds the action being bound, and
 * conflicting_ tells which of the two panels is open. ask() opens the prompt, update() watches the
 * chosen device until a press is let go, and take() either stores the choice or opens the conflict
 * panel. From there swap() stores both bindings, while cancel() stores nothing.
 */
#include "game/frontend/BindingRemapper.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/frontend/OptionPages.h"

namespace game {

namespace {
std::string bindingLabel(const controls::Bindings& b, controls::Action a, BindingRemapper::Device d) {
    return d == BindingRemapper::Device::Keyboard ? controls::keyLabel(b.key(a)) : controls::padLabel(b.pad(a));
}
} // namespace

void BindingRemapper::start() { refresh(); }

void BindingRemapper::refresh() {
    const controls::Bindings& b = controls::current(world());
    for (Row& r : rows)
        if (eng::Text* t = r.value.get()) t->text = bindingLabel(b, r.action, r.device);
}

void BindingRemapper::ask(controls::Action action, Device device) {
    OptionPages* p = pages.get();
    if (!p || !prompt) return;
    asking_ = Asking{action, device};
    conflicting_ = false;
    pressedKey_.reset();
    pressedButton_.reset();
    // update() reads no input until a later frame, so the press that opened the prompt isn't taken
    // as its answer.
    askedFrame_ = time().frameCount;
    if (eng::Text* t = promptText.get())
        t->text = std::string(device == Device::Keyboard ? "PRESS A KEY FOR\n" : "PRESS A PAD BUTTON FOR\n") +
                  std::string(controls::info(action).label) + "\n\nEscape cancels";
    p->push(*prompt, false);
    // The arrows and Enter are keys to bind now, not to move the focus.
    if (auto* nav = p->navigator.get()) nav->setEnabled(false);
}

void BindingRemapper::update() {
    if (!asking_) return;
    OptionPages* p = pages.get();
    // Closed from outside: the back key, or the panel's own CANCEL.
    if (!p || p->top() != (conflicting_ ? conflict.get() : prompt.get())) {
        // The expected panel is no longer on top, so only the state is cleared; calling cancel()
        // here would pop a page that isn't ours.
        asking_.reset();
        conflicting_ = false;
        return;
    }
    // The conflict panel is answered through swap() or cancel(), so no key or button is read while
    // it is open.
    if (conflicting_ || time().frameCount <= askedFrame_) return;
    auto* in = eng::Input::of(world());
    if (!in) return;
    if (in->getKeyDown(eng::KeyCode::Escape)) {
        cancel();
        return;
    }
    if (asking_->device == Device::Keyboard)
        watchKeys();
    else
        watchPad();
}

void BindingRemapper::watchKeys() {
    auto* in = eng::Input::of(world());
    // A later press replaces an earlier one that is still held: press A, then B, and only letting
    // go of B binds. Of keys going down in the same frame, the highest code wins.
    for (int k = 1; k < eng::keyCodeCount; ++k) {
        const auto key = static_cast<eng::KeyCode>(k);
        if (key != eng::KeyCode::Escape && in->getKeyDown(key)) pressedKey_ = key;
    }
    if (!pressedKey_ || !in->getKeyUp(*pressedKey_)) return;
    if (controls::reservedKey(*pressedKey_)) {
        if (eng::Text* t = promptText.get())
            t->text = controls::keyLabel(*pressedKey_) + " IS KEPT FOR FULLSCREEN\nPRESS ANOTHER KEY\n\nEscape cancels";
        // Forgetting the key keeps the prompt open for another try.
        pressedKey_.reset();
        return;
    }
    take(pressedKey_, std::nullopt);
}

void BindingRemapper::watchPad() {
    auto* in = eng::Input::of(world());
    for (int i = 0; i < eng::gamepadButtonCount; ++i) {
        const auto button = static_cast<eng::GamepadButton>(i);
        // Reserved buttons are skipped without a message, unlike reserved keys.
        if (!controls::reservedPadButton(button) && in->getGamepadButtonDown(button)) pressedButton_ = button;
    }
    if (pressedButton_ && in->getGamepadButtonUp(*pressedButton_)) take(std::nullopt, pressedButton_);
}

// Called with exactly one of the two set; whether key is set decides which device's bindings are
// checked for a conflict.
void BindingRemapper::take(std::optional<eng::KeyCode> key, std::optional<eng::GamepadButton> button) {
    const controls::Bindings& b = controls::current(world());
    const controls::Action action = asking_->action;
    const auto other = key ? controls::keyConflict(b, action, *key) : controls::padConflict(b, action, *button);
    if (!other) {
        store(action, key, button);
        finish();
        return;
    }
    // Kept for swap(), which runs on a later press and has no other way to know the choice.
    chosenKey_ = key;
    chosenButton_ = button;
    other_ = other;
    const std::string name = key ? controls::keyLabel(*key) : controls::padLabel(button);
    const std::string old = bindingLabel(b, action, asking_->device);
    if (eng::Text* t = conflictText.get())
        t->text = name + " IS ALREADY " + std::string(controls::info(*other).label) + ".\nSWAP: " +
                  std::string(controls::info(*other).label) + " TAKES " + old + ".";
    // update() expects the conflict panel on top once this is set, so the flag and the change of
    // page belong together.
    conflicting_ = true;
    OptionPages* p = pages.get();
    // The prompt is replaced and not covered, so the single pop in finish() or cancel() closes the
    // whole dialogue.
    p->pop();
    p->push(*conflict, false);
}

void BindingRemapper::store(controls::Action action, std::optional<eng::KeyCode> key,
                            std::optional<eng::GamepadButton> button) {
    if (key)
        controls::storeKey(settings(), action, *key);
    else
        controls::storePad(settings(), action, button);
}

void BindingRemapper::swap() {
    if (!asking_ || !conflicting_ || !other_) return;
    // The bindings as they were before either write. With this action on G and the other on M,
    // choosing M stores M here and gives G to the other.
    const controls::Bindings b = controls::current(world());
    const controls::Action action = asking_->action;
    settings().update([&](eng::SettingsStore& s) {
        if (chosenKey_) {
            controls::storeKey(s, action, *chosenKey_);
            controls::storeKey(s, *other_, b.key(action));
        } else {
            controls::storePad(s, action, chosenButton_);
            controls::storePad(s, *other_, b.pad(action));
        }
        return true;
    });
    finish();
}

void BindingRemapper::cancel() {
    if (!asking_) return;
    asking_.reset();
    conflicting_ = false;
    if (OptionPages* p = pages.get()) p->pop();
}

void BindingRemapper::finish() {
    // The reload must come before refresh(), which reads its labels from the current bindings.
    controls::reload(world());
    asking_.reset();
    conflicting_ = false;
    if (OptionPages* p = pages.get()) p->pop();
    refresh();
}

void BindingRemapper::resetToDefaults() {
    controls::resetToDefaults(settings());
    controls::reload(world());
    refresh();
}

} // namespace game
