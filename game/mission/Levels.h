#pragma once
// The older level list: six level buttons, each with a lock, a label and a current-level
// marker, and the star fill of every finished level. The buttons are wired by the scene (to a
// briefing's LoadLevel); the back key returns to `backScene` (the store unless the scene says
// otherwise).

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/state/Scenes.h"

namespace game {

class Levels : public eng::Behaviour {
public:
    // Level1 ... Level6, Star1 ... Star6, Star1bg ... Star6bg, in level order.
    std::array<eng::Handle<eng::Button>, 6> Level;
    std::array<eng::Handle<eng::Image>, 6> Star;
    std::array<eng::Handle<eng::Image>, 6> Starbg;
    std::string backScene{scenes::Store};

    void start() override;
    void update() override;

private:
    void openButton(int level);
    void showStar(int level);
    void markCurrent(int level, bool on);
};

} // namespace game
