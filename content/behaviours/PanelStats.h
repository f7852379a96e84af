#pragma once
// What the level's panels tell the player: the stars of the run (the fraction of the time
// allowance left, as 0 to 3 filled stars) and the cash earned since the level started (the
// kills and, once complete, the level's reward). It sits on the HUD object and fills in
// whichever of its panels is showing.

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
class Text;
} // namespace eng

namespace content {

class PanelStats : public eng::Behaviour {
public:
    enum class Shows { Complete, Failed, Paused };
    struct Panel {
        eng::Handle<eng::GameObject> panel;
        Shows shows = Shows::Paused;
        std::array<eng::Handle<eng::Image>, 3> stars; // the filled star over each outline
        eng::Handle<eng::Text> cash;
    };
    std::vector<Panel> panels;
    int cashAtStart = 0;

    // How many of the three stars a star value fills: any time left earns the first.
    static int filledStars(float starValue);
    static std::string cashLine(int earned);

    void start() override;
    void update() override;

private:
    float starValue(Shows shows) const;
    void fill(const Panel& panel) const;
};

} // namespace content
