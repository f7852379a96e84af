#pragma once
// A bomb dropper: every second it picks a moment 0, 1 or 2 s ahead, and then drops from its
// launcher if the ground lies straight ahead of it.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace game {

class WeaponLauncher;

class bombing : public eng::Behaviour {
public:
    eng::Handle<WeaponLauncher> bbb;

    void startBombing();
    void fir();

    void start() override;
};

} // namespace game
