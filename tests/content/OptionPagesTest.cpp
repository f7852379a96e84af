// The option pages as a player reaches them: from the main menu's settings panel and from the
// pause panel of both kinds of level HUD, with the mouse and the back key.

#include <algorithm>

#include <gtest/gtest.h>

#include "HudLevel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/frontend/MainMenuController.h"
#include "game/frontend/OptionPages.h"
#include "game/state/GraphicsOptions.h"
#include "game/mission/LevelHudController.h"

namespace {

namespace options = game::options;

game::OptionPages& pagesOf(HudLevel& level) { return *level.world.findObjectOfType<game::OptionPages>(); }

eng::GameObject* findIn(eng::GameObject& root, const std::string& name) {
    for (eng::Transform* t : root.transform().children())
        if (t->gameObject().name() == name) return &t->gameObject();
    return nullptr;
}

eng::GameObject* button(HudLevel& level, const std::string& name) {
    for (auto* b : level.world.findObjectsOfType<eng::Button>())
        if (b->gameObject().name() == name) return &b->gameObject();
    return nullptr;
}

bool shown(const eng::Handle<eng::GameObject>& h) { return h.get() && h->activeInHierarchy(); }

TEST(OptionPages, TheControlsPageOpensFromTheSettingsPanelAndTheBackKeyReturnsToIt) {
    HudLevel menu("menu2");
    menu.frames(2);
    auto* controller = menu.world.findObjectOfType<game::MainMenuController>();
    menu.click(*menu.world.find("Settings"));
    ASSERT_TRUE(shown(controller->Setting));
    menu.click(*menu.world.find("Controls"));
    game::OptionPages& pages = pagesOf(menu);
    ASSERT_TRUE(pages.isOpen());
    EXPECT_EQ(pages.top(), pages.pages[0].panel.get());
    EXPECT_FALSE(shown(controller->Setting));

    // A row's step up stores the new value and shows it.
    const game::OptionPages::Row& sens = pages.pages[0].rows[1];
    ASSERT_EQ(sens.option->key, options::key::StickSensitivity);
    menu.click(*findIn(*sens.object, "Up"));
    EXPECT_FLOAT_EQ(menu.world.settings().getFloat(options::key::StickSensitivity), 1.05f);
    EXPECT_EQ(sens.value->text, "1.05");

    menu.tap(eng::KeyCode::Escape);
    EXPECT_FALSE(pages.isOpen());
    EXPECT_TRUE(shown(controller->Setting)); // one press closes one panel
    menu.tap(eng::KeyCode::Escape);
    EXPECT_TRUE(shown(controller->Menu));
}

// F11 flips the stored fullscreen choice while the graphics page may be open: its row follows
// at once, not only once the page is opened again.
TEST(OptionPages, AnOpenPageShowsAValueChangedElsewhere) {
    HudLevel menu("menu2");
    menu.frames(2);
    menu.click(*menu.world.find("Settings"));
    menu.click(*menu.world.find("Graphics"));
    game::OptionPages& pages = pagesOf(menu);
    ASSERT_TRUE(pages.isOpen());
    const game::OptionPages::PageView* graphics = pages.pageView(options::Page::Graphics);
    ASSERT_NE(graphics, nullptr);
    const auto row = std::find_if(graphics->rows.begin(), graphics->rows.end(), [](const auto& r) {
        return r.option && r.option->key == game::keys::Fullscreen;
    });
    ASSERT_NE(row, graphics->rows.end());
    EXPECT_EQ(row->value->text, "OFF");
    menu.world.settings().setInt(game::keys::Fullscreen, 1);
    menu.frames(1);
    EXPECT_EQ(row->value->text, "ON");
}

TEST(OptionPages, BothLevelHudsOpenThePagesFromPauseAndStayPaused) {
    for (const char* scene : {"Scene1d", "Scene1"}) {
        HudLevel level(scene);
        level.frames(30);
        auto* hud = level.world.findObjectOfType<game::LevelHudController>();
        ASSERT_NE(hud, nullptr) << scene;
        level.tap(eng::KeyCode::Escape);
        level.frames(30); // the pause freezes a moment later
        ASSERT_TRUE(shown(hud->PauseMenu)) << scene;
        ASSERT_EQ(level.world.time().timeScale, 0) << scene;
        eng::GameObject* controls = button(level, "Controls");
        ASSERT_NE(controls, nullptr) << scene;
        level.click(*controls);
        game::OptionPages& pages = pagesOf(level);
        ASSERT_TRUE(pages.isOpen()) << scene;
        EXPECT_FALSE(shown(hud->PauseMenu)) << scene;
        level.frames(60);
        EXPECT_EQ(level.world.time().timeScale, 0) << scene;
        level.tap(eng::KeyCode::Escape); // closes the page only
        EXPECT_FALSE(pages.isOpen()) << scene;
        EXPECT_TRUE(shown(hud->PauseMenu)) << scene;
        EXPECT_EQ(level.world.time().timeScale, 0) << scene;
        // The pause panel's buttons take the keyboard's focus too: the first key shows it on
        // CONTROLS, Enter opens the page.
        level.tap(eng::KeyCode::DownArrow);
        level.tap(eng::KeyCode::Return);
        EXPECT_TRUE(pages.isOpen()) << scene;
        level.tap(eng::KeyCode::Escape);
        EXPECT_TRUE(shown(hud->PauseMenu)) << scene;
        level.click(*button(level, "Resume"));
        EXPECT_FALSE(shown(hud->PauseMenu)) << scene;
        EXPECT_EQ(level.world.time().timeScale, 1) << scene;
    }
}

} // namespace
