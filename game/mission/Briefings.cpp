/*
 * Maps a level's scene name to its briefing through one constant table. Several scenes can share a
 * text. The texts are string literals, so a returned view stays valid for the whole run and nobody
 * has to free or copy it.
 */
#include "game/mission/Briefings.h"

#include <array>
#include <utility>

#include "game/state/Scenes.h"

namespace game {

namespace {
constexpr std::string_view RunwayTest =
    "Runway Test: Move the throttle Slider and go towards the green point on the runway...";
// The \n marks are line breaks placed by hand inside the text, so a change of wording means
// placing them again.
constexpr std::string_view Chase =
    "Chase and destroy enemy's Fighter Jet heading towards \n the border of his country. He "
    "attacked our \n base camp as a result of which our 17 soldiers \n are dead. Destroy him in "
    "120 seconds before it \n enters into the premises of his country.";
constexpr std::string_view Escape =
    " enemy's Fighter Jet is escaping after destroying \n60% of our airbase. Luckily our Air "
    "Force Commander is \nsafe. Destroy him and make sure that their country \nmates will see "
    "their jet's wreckage in the news.";
constexpr std::string_view Wandering =
    "Eliminate the wandering jets in our country's perimeter, you\n have only limited time to do "
    "that. So be\n quick before it vanishes.";
constexpr std::string_view Base =
    "Destroy the Enemy base and return\n, to base. Remember they have a strong air defence "
    "\nincluding SAM and anti aircraft guns.\n Return to base with in due time. Your key "
    "objective is \n to destroy enemy command and control tower.";
constexpr std::string_view FiveJets =
    "5 enemy fighter jets are approaching towards your base to attack. \nFail their attack by "
    "taking off from your base quickly.";
constexpr std::string_view TwoJets =
    "2 enemy fighter jets are approaching towards your base to attack. \nFail their attack by "
    "taking off from your base quickly.";

// Each row pairs a name from scenes with a text from above, also where both are called RunwayTest.
// The size is written out: a tenth row does not compile until the 9 is raised, and a removed row
// with the 9 kept leaves an empty pair, which an empty scene name would match.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kBriefings{{
    {scenes::RunwayTest, RunwayTest},
    {scenes::Scene1d, Chase},
    {scenes::Scene1d1, Chase},
    {scenes::Scene2d, Escape},
    {scenes::Scene2d1, Escape},
    {scenes::Scene3d, Wandering},
    {scenes::Scene4d, Base},
    {scenes::Scene5d, FiveJets},
    {scenes::Scene6d, TwoJets},
}};
} // namespace

// Names must match exactly: Scene2d and Scene2d1 both give Escape only because each has its own
// row.
std::optional<std::string_view> briefingFor(std::string_view scene) {
    for (const auto& [name, text] : kBriefings)
        if (name == scene) return text;
    return std::nullopt;
}

} // namespace game
