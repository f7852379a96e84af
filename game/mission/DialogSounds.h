#pragma once
// On a dialog panel: all game audio holds while the panel is open and resumes when it closes.

#include "engine/core/Behaviour.h"

namespace game {

class DialogSounds : public eng::Behaviour {
public:
    void onEnable() override;
    void onDisable() override;
};

} // namespace game
