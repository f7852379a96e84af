/*
 * Builds six level tiles in a row and registers their parts with two components: the level list
 * receives each tile's button and star images by position, and the mission loads the scene when a
 * tile is pressed. Tiles are numbered from 1, while the tables and arrays count from 0, so each
 * helper converts with k - 1. All tiles get the same parts, and the starting lock state only
 * decides what is active. The level list and the mission must exist before the first tile is
 * built.
 */
#include "content/scenes/FrontEndScenes.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/scenes/ScreenCamera.h"
#include "content/screens/ScreenKit.h"
#include "content/sounds/SoundKit.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/mission/Levels.h"
#include "game/mission/Mission.h"
#include "game/state/Scenes.h"

namespace content {

namespace {
using namespace screen;
// The behaviour, not the table of current levels that shares its name.
using LevelList = class game::Levels;

// Where each chase runs.
constexpr std::array<const char*, 6> kChaseNames = {"VALLEY", "COAST",  "PEAKS",
                                                    "SEA",    "TOWERS", "DUSK"};
// Tiles are 270 wide, so this centre-to-centre step leaves a gap of 30 between them.
constexpr float kTileStep = 300.0f;

// The tile's label: its number and where the chase runs. Hidden while the tile is locked.
eng::GameObject& tileText(eng::World& world, eng::Transform& tile, int k) {
    // The number and the name hang under one object so that a locked tile can hide both with a
    // single switch.
    eng::GameObject& go = element(world, "Text", tile, {{0.5f, 1}, {0, -110}, {260, 220}});
    eng::Transform& text = go.transform();
    label(world, "Number", text, {{0.5f, 1}, {0, -60}, {240, 120}}, std::to_string(k), 100,
          colour::Text);
    label(world, "Chase", text, {{0.5f, 1}, {0, -150}, {250, 50}},
          kChaseNames[static_cast<std::size_t>(k - 1)], 36, colour::Amber);
    return go;
}

// The current-level marker: a glowing frame and a tag under the tile.
void marker(eng::World& world, eng::Transform& tile, bool shown) {
    eng::GameObject& frame = fill(world, "Image1", tile);
    // On an element stretched over its parent, this is extra size: 13 beyond each side, so a 270
    // by 420 tile gets a 296 by 446 frame. That still fits within the tile step.
    frame.getComponent<eng::RectTransform>()->sizeDelta = {26, 26};
    auto& glow = frame.addComponent<eng::Image>();
    glow.sprite = eng::Sprites::roundedFrame();
    glow.type = eng::ImageType::Sliced;
    glow.color = colour::Amber;
    glow.raycastTarget = false;
    eng::Image& tag =
        panel(world, "Image2", tile, {{0.5f, 0}, {0, -50}, {200, 56}}, colour::Amber, false);
    tag.raycastTarget = false;
    label(world, "Next", tag.transform(), {{0.5f, 0.5f}, {0, 0}, {200, 56}}, "NEXT", 32,
          colour::Ink);
    // Both pieces are built for every tile and merely switched off where unused, so moving the
    // marker needs no new objects.
    frame.setActive(shown);
    tag.gameObject().setActive(shown);
}

// The padlock over a tile that is not open yet.
void lockVeil(eng::World& world, eng::Transform& tile, bool shown) {
    auto& veil = fill(world, "Lock", tile).addComponent<eng::Image>();
    veil.sprite = eng::Sprites::roundedPanel();
    veil.type = eng::ImageType::Sliced;
    veil.color = {0.01f, 0.02f, 0.04f, 0.72f};
    veil.raycastTarget = false;
    icon(world, "Padlock", veil.transform(), {{0.5f, 1}, {0, -130}, {110, 110}},
         eng::Sprites::lock(), {0.85f, 0.88f, 0.95f, 1});
    // The veil also exists on open tiles, just inactive.
    veil.gameObject().setActive(shown);
}

// The star the level's last completion filled (from the bottom up), over its outline, and the
// share of the time left in words. Level shows both once it starts.
void star(eng::World& world, eng::Transform& tile, int k, LevelList& levels) {
    const auto i = static_cast<std::size_t>(k - 1);
    // One placement serves both images, so the filled star lies exactly over its outline. The
    // outline is created first to stay underneath.
    const Place at{{0.5f, 0}, {0, 150}, {130, 130}};
    eng::Image& bg = icon(world, ("star" + std::to_string(k) + " bg").c_str(), tile, at,
                          eng::Sprites::star(), {1, 1, 1, 0.18f});
    eng::Image& filled = icon(world, ("star" + std::to_string(k)).c_str(), tile, at,
                              eng::Sprites::star(), colour::Amber);
    filled.type = eng::ImageType::Filled;
    filled.fillMethod = eng::FillMethod::Vertical;
    // The vertical fill starts empty, so the star shows no rating until an amount is set.
    filled.setFillAmount(0);
    bg.gameObject().setActive(false);
    filled.gameObject().setActive(false);
    // The slot must match the level's place in the older table, because the rating key below is
    // read with the same index.
    levels.Star[i] = &filled;
    levels.Starbg[i] = &bg;
    const std::string key(game::OlderLevels[i].starKey);
    label(world, "Rating", tile, {{0.5f, 0}, {0, 50}, {270, 44}}, ratingText(world.settings(), key),
          34, colour::Muted);
}

// Level k's tile: open from the start only for the first level; Levels opens the others.
void tile(eng::World& world, eng::Transform& row, int k, LevelList& levels,
          game::Mission& mission) {
    const auto i = static_cast<std::size_t>(k - 1);
    // Subtracting 3.5 centres six tiles on the row: tile 1 lands at -750 and tile 6 at 750. Their
    // outer edges reach 885, inside the row's half width of 925. A different number of tiles needs
    // a different offset.
    const float x = kTileStep * (static_cast<float>(k) - 3.5f);
    const std::string name = "Level" + std::to_string(k);
    eng::Button& b = button(world, name.c_str(), row, {{0.5f, 0.5f}, {x, 0}, {270, 420}}, "",
                            ButtonStyle::Secondary);
    eng::Transform& t = b.gameObject().transform();
    eng::GameObject& text = tileText(world, t, k);
    star(world, t, k, levels);
    marker(world, t, k == 1);
    const bool open = k == 1;
    // The veil is created after the label, star and marker, which puts it last among the tile's
    // children, over the rest.
    lockVeil(world, t, !open);
    if (!open) {
        // Locking takes two steps besides the veil: the button stops reacting and the label
        // disappears. Opening a tile has to undo all three.
        b.interactable = false;
        text.setActive(false);
    }
    levels.Level[i] = &b;
    const std::string scene(game::OlderLevels[i].scene);
    // Locked tiles get their handler too, so opening one later needs no further wiring. The scene
    // name is copied, because the local string is gone by the time of the press.
    onClick(b, [&mission, scene] { mission.LoadLevel(scene); });
}
} // namespace

void buildClassicMissions(eng::World& world) {
    eng::BuildScope scope(world);
    screenCamera(world);
    eng::Transform& root = canvas(world, "Missions Canvas").transform();
    gradient(world, root, {0.10f, 0.07f, 0.14f, 1}, {0.02f, 0.02f, 0.05f, 1});
    auto& mission = world.createObject("Mission").addComponent<game::Mission>();
    mission.ButtonClick = soundKit().uiClick;
    auto& levels = world.createObject("Levels").addComponent<LevelList>();
    // The level list gets the same destination as the on-screen back button; keep the two in step.
    levels.backScene = std::string(game::scenes::MissionsNew);
    onClick(backButton(world, root), [&world] { world.loadScene(game::scenes::MissionsNew); });
    label(world, "Heading", root, {{0.5f, 1}, {0, -80}, {900, 90}}, "CLASSIC MISSIONS", 64);
    label(world, "Hint", root, {{0.5f, 1}, {0, -160}, {1400, 60}},
          "Stay on the enemy jet's tail and shoot it down before it gets away", 36, colour::Muted);

    eng::GameObject& row = element(world, "Tiles", root, {{0.5f, 0.5f}, {0, -20}, {1850, 440}});
    // The count is tied to the six chase names and to the centring offset in tile(). A seventh
    // pass would read past the end of the names.
    for (int k = 1; k <= 6; ++k)
        tile(world, row.transform(), k, levels, mission);
    // Navigation is set up last, once all the buttons it may have to reach exist under the root.
    focusNavigation(world, root, nullptr);
}

} // namespace content
