#pragma once
// The back key of a screen whose controller has none: it leaves for another scene.

#include <string>

#include "engine/core/Behaviour.h"

namespace content {

class BackKeyLoads : public eng::Behaviour {
public:
    std::string scene;
    void update() override;
};

} // namespace content
