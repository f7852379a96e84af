#pragma once
// Keeps the voice trace running: a fresh ECG stretch at its own position every 6 s, the first
// as it starts.

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace game {

class EcgGenerator : public eng::Behaviour {
public:
    eng::Prefab EcgPulse;

    static constexpr float Every = 6;

    void start() override;
    void Gen();
};

} // namespace game
