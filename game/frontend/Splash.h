#pragma once
// A plain splash: 3.5 s after it starts the main menu loads in the background, and a bar's
// horizontal scale shows the load's progress.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {
struct AsyncLoad;
class GameObject;
} // namespace eng

namespace game {

class Splash : public eng::Behaviour {
public:
    static constexpr float MenuDelay = 3.5f;

    std::shared_ptr<eng::AsyncLoad> asyncvar;
    eng::Handle<eng::GameObject> bar;

    void start() override;
    void update() override;
    void MenuLoad();
};

} // namespace game
