#include "game/frontend/GamepadNotice.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace game {

namespace {
// A pad names itself; a very long name is cut so the notice keeps to one line.
std::string padName(const std::string& name) {
    constexpr std::size_t longest = 40;
    if (name.empty()) return "gamepad";
    if (name.size() <= longest) return name;
    std::size_t cut = longest - 3;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut; // whole characters
    return name.substr(0, cut) + "...";
}
} // namespace

void GamepadNotice::update() {
    const double now = time().realtimeSinceStartup;
    if (const auto* in = eng::Input::of(world())) {
        for (const auto& change : in->gamepadChanges()) {
            if (eng::Text* t = text.get())
                t->text = change.connected ? "Controller connected: " + padName(change.name) : "Controller disconnected";
            if (eng::GameObject* p = panel.get()) p->setActive(true);
            hideAt_ = now + seconds;
        }
    }
    if (hideAt_ >= 0 && now >= hideAt_) {
        if (eng::GameObject* p = panel.get()) p->setActive(false);
        hideAt_ = -1;
    }
}

} // namespace game
