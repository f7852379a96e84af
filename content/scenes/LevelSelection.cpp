/*
 * Builds the mission map: seven numbered tiles in a row, each with a name, a rating, a highlight
 * and, from the second on, a lock. The widgets hold no rules of their own. Tiles, the back button
 * and the play button report to one MissionNewLevelManager, which also receives the locks,
 * highlights, signs and sounds it works with. It is created before the tiles because their
 * handlers capture it. The saved unlocked level sets where the pointer and tracker start.
 */
#include "content/scenes/FrontEndScenes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "content/behaviours/Pulse.h"
#include "content/scenes/ScreenCamera.h"
#include "content/screens/ScreenKit.h"
#include "content/sounds/SoundKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/flight/SmoothFollow2D1.h"
#include "game/mission/MissionNewLevelManager.h"
#include "game/state/Keys.h"
#include "game/state/Scenes.h"

namespace content {

namespace {
using namespace screen;
using game::MissionNewLevelManager;

// The order follows the tile numbers: tile k shows entry k - 1, and the scene table in tile() is
// indexed the same way, so the two must stay in step.
constexpr std::array<const char*, 7> kMissionNames = {"CHASE", "ESCAPE", "PATROL", "STRIKE",
                                                      "PURSUIT", "HUNT", "SCRAMBLE"};
// Tiles are 240 wide, so a step of 262 leaves a gap of 22. Seven of them span 1812, which fits the
// row's width of 1900.
constexpr float kTileStep = 262.0f;

// Faint grid lines of a tactical map.
void mapGrid(eng::World& world, eng::Transform& root) {
    for (int i = -12; i <= 12; ++i) {
        auto& v = element(world, "Grid", root, {{0.5f, 0.5f}, {120.0f * static_cast<float>(i), 0}, {2, 1200}})
                      .addComponent<eng::Image>();
        v.color = {0.4f, 0.6f, 0.9f, 0.08f};
        // The lines are decoration and must not catch taps meant for the controls.
        v.raycastTarget = false;
    }
    for (int i = -5; i <= 5; ++i) {
        auto& h = element(world, "Grid", root, {{0.5f, 0.5f}, {0, 120.0f * static_cast<float>(i)}, {3000, 2}})
                      .addComponent<eng::Image>();
        h.color = {0.4f, 0.6f, 0.9f, 0.08f};
        h.raycastTarget = false;
    }
}

// Three stars filled by a level's rating, and the rating in whole percent.
void rating(eng::World& world, eng::Transform& tile, std::string_view starKey) {
    // A stored value outside 0 to 1 is pulled back into range before it fills the stars.
    const float value = std::clamp(world.settings().getFloat(starKey), 0.0f, 1.0f);
    for (int s = 0; s < 3; ++s) {
        const Place at{{0.5f, 0}, {-62.0f + 62.0f * static_cast<float>(s), 92}, {56, 56}};
        icon(world, "Star Bg", tile, at, eng::Sprites::star(), {1, 1, 1, 0.18f});
        eng::Image& star = icon(world, "Star", tile, at, eng::Sprites::star(), colour::Amber);
        star.type = eng::ImageType::Filled;
        star.fillMethod = eng::FillMethod::Horizontal;
        // Each star takes its own third of the rating. A value of 0.5 becomes 1.5 stars, so the
        // fills are 1, 0.5 and 0; the clamp stops a star from going below empty or above full.
        star.setFillAmount(std::clamp(value * 3.0f - static_cast<float>(s), 0.0f, 1.0f));
    }
    label(world, "Rating", tile, {{0.5f, 0}, {0, 40}, {236, 44}},
          ratingText(world.settings(), starKey), 34, colour::Muted);
}

// k runs from 1 to 7 and is used as an index after subtracting 1, so other values would read
// outside the tables. Tile 4 sits at the centre of the row, and tile 1 at x = -786. The object is
// named after its number.
eng::GameObject& tile(eng::World& world, eng::Transform& row, int k, MissionNewLevelManager& manager) {
    const float x = kTileStep * static_cast<float>(k - 4);
    eng::Button& b = button(world, std::to_string(k).c_str(), row, {{0.5f, 0.5f}, {x, 0}, {240, 340}}, "",
                            ButtonStyle::Secondary);
    eng::GameObject& t = b.gameObject();
    eng::Transform& tt = t.transform();
    label(world, "Number", tt, {{0.5f, 1}, {0, -85}, {220, 130}}, std::to_string(k), 110, colour::Text);
    label(world, "Mission", tt, {{0.5f, 1}, {0, -170}, {230, 50}}, kMissionNames[static_cast<std::size_t>(k - 1)], 36,
          colour::Amber);
    // Both the level and its star key may be absent; either case shows \"NO RATING\" instead of
    // stars.
    const auto level = game::findLevel(game::LevelSelectionTiles[static_cast<std::size_t>(k - 1)].scene);
    if (level && level->starKey)
        rating(world, tt, *level->starKey);
    else
        label(world, "Rating", tt, {{0.5f, 0}, {0, 40}, {236, 44}}, "NO RATING", 34, colour::Muted);
    // The handler keeps its own copy of this pointer, so each button passes its own tile to the
    // manager.
    eng::GameObject* self = &t;
    onClick(b, [&manager, self] { manager.press(*self); });
    return t;
}

eng::GameObject& lockOverlay(eng::World& world, eng::GameObject& tile) {
    auto& veil = fill(world, "Lock", tile.transform()).addComponent<eng::Image>();
    veil.sprite = eng::Sprites::roundedPanel();
    veil.type = eng::ImageType::Sliced;
    veil.color = {0.01f, 0.02f, 0.04f, 0.72f};
    // Lets taps through to the button beneath, so pressing a locked tile still reaches the
    // manager, which can then respond.
    veil.raycastTarget = false;
    icon(world, "Padlock", veil.transform(), {{0.5f, 0.5f}, {0, -75}, {100, 100}}, eng::Sprites::lock(),
         {0.85f, 0.88f, 0.95f, 1});
    return veil.gameObject();
}

eng::GameObject& highlight(eng::World& world, eng::GameObject& tile) {
    eng::GameObject& glow = fill(world, "Glow", tile.transform());
    // Makes the frame larger than the tile, so that it shows around the edge rather than over the
    // contents.
    glow.getComponent<eng::RectTransform>()->sizeDelta = {26, 26};
    auto& image = glow.addComponent<eng::Image>();
    image.sprite = eng::Sprites::roundedFrame();
    image.type = eng::ImageType::Sliced;
    image.color = colour::Amber;
    image.raycastTarget = false;
    glow.addComponent<Pulse>();
    return glow;
}

eng::GameObject& follower(eng::World& world, eng::Transform& row, const char* name, const Place& place,
                          const eng::Sprite& sprite) {
    eng::Image& image = icon(world, name, row, place, sprite, colour::Amber);
    // Allows the image to take the exact size of its place. The tracker relies on this to become a
    // 200 by 10 bar.
    image.preserveAspect = false;
    auto& f = image.gameObject().addComponent<game::SmoothFollow2D1>();
    f.smoothTime = 0.25f;
    return image.gameObject();
}

void wireTiles(eng::World& world, eng::Transform& row, MissionNewLevelManager& m) {
    // The first tile has no lock, so this table is one shorter and starts at level 2. For k = 5
    // the loop fills glows[4], which is levAnim5, and locks[3], which is level5Lock.
    std::array<eng::Handle<eng::GameObject>*, 6> locks{&m.level2Lock, &m.level3Lock, &m.level4Lock,
                                                       &m.level5Lock, &m.level6Lock, &m.level7Lock};
    std::array<eng::Handle<eng::GameObject>*, 7> glows{&m.levAnim1, &m.levAnim2, &m.levAnim3, &m.levAnim4,
                                                       &m.levAnim5, &m.levAnim6, &m.levAnim7};
    for (int k = 1; k <= 7; ++k) {
        eng::GameObject& t = tile(world, row, k, m);
        *glows[static_cast<std::size_t>(k - 1)] = &highlight(world, t);
        if (k >= 2) *locks[static_cast<std::size_t>(k - 2)] = &lockOverlay(world, t);
    }
}
} // namespace

void buildLevelSelection(eng::World& world) {
    eng::BuildScope scope(world);
    screenCamera(world);
    eng::Transform& root = canvas(world, "Levels Canvas").transform();
    gradient(world, root, {0.04f, 0.10f, 0.18f, 1}, {0.01f, 0.03f, 0.06f, 1});
    mapGrid(world, root);
    auto& manager = world.createObject("Level Manager").addComponent<MissionNewLevelManager>();
    onClick(backButton(world, root), [&manager] { manager.back(); });
    label(world, "Heading", root, {{0.5f, 1}, {0, -80}, {900, 90}}, "SELECT MISSION", 64);
    // The six classic chase missions have a selection of their own, one tap away.
    onClick(button(world, "Classic Missions", root, {{1, 1}, {-240, -80}, {400, 90}},
                   "CLASSIC MISSIONS", ButtonStyle::Secondary, 34),
            [&world] { world.loadScene(game::scenes::Missions); });

    eng::GameObject& row = element(world, "Tiles", root, {{0.5f, 0.5f}, {0, 50}, {1900, 420}});
    wireTiles(world, row.transform(), manager);
    // The pointer starts over the highest open tile, which the manager highlights.
    const int open = std::clamp(world.settings().getInt(game::keys::UnLockedLevel, 1), 1, 7);
    // Uses the same formula as the tiles, so the pointer is centred on one. An unlocked level of 3
    // gives x = -262; a missing setting counts as 1, and larger values stop at 7.
    const float start = kTileStep * static_cast<float>(open - 4);
    follower(world, row.transform(), "Pointer", {{0.5f, 0.5f}, {start, 235}, {70, 56}}, eng::Sprites::arrow());
    follower(world, row.transform(), "Tracker", {{0.5f, 0.5f}, {start, -195}, {200, 10}}, eng::Sprite{});

    eng::Button& play = button(world, "Play", root, {{0.5f, 0}, {0, 130}, {150, 150}}, "", ButtonStyle::Go);
    auto* playImage = play.getComponent<eng::Image>();
    playImage->sprite = playSign();
    playImage->type = eng::ImageType::Simple;
    playImage->color = colour::Go;
    manager.Play = &play;
    // The manager gets both signs, the play sign for an open mission and the padlock for a locked
    // one, along with the button that carries them.
    manager.Unlocked = playSign();
    manager.Locked = eng::Sprites::lock();
    // Finds the tile by the name held in temp at the moment of the tap and presses it as if it had
    // been touched. If no object has that name, nothing happens.
    onClick(play, [&manager, &world] {
        if (eng::GameObject* last = world.find(MissionNewLevelManager::temp.get())) manager.press(*last);
    });
    label(world, "Hint", root, {{0.5f, 0}, {-520, 130}, {700, 60}}, "Tap a mission to fly it", 38, colour::Muted);

    eng::Image& lockNote = panel(world, "LockIM", root, {{0.5f, 0}, {560, 130}, {640, 120}},
                                 {0.35f, 0.06f, 0.06f, 0.9f});
    icon(world, "Padlock", lockNote.transform(), {{0, 0.5f}, {70, 0}, {70, 70}}, eng::Sprites::lock());
    label(world, "Why", lockNote.transform(), {{0.5f, 0.5f}, {40, 0}, {520, 100}},
          "LOCKED: complete the missions before it", 32, colour::Text, eng::TextAnchor::MiddleCenter, false);
    // The note starts hidden, and the manager receives it so that it can be shown later.
    lockNote.gameObject().setActive(false);
    manager.LockIM = &lockNote.gameObject();

    auto& tap = manager.gameObject().addComponent<eng::AudioSource>();
    tap.setClip(soundKit().uiClick);
    // Keeps the click from sounding as soon as the scene opens.
    tap.playOnAwake = false;
    manager.ad = &tap;
    // The manager has two sounds to choose from: the ordinary click and a separate one for a
    // refusal.
    manager.click = soundKit().uiClick;
    manager.clickb = soundKit().refusal;
    focusNavigation(world, root, nullptr);
}

} // namespace content
