/*
 * Builds the main menu scene: the apron as a backdrop and, on one canvas, the menu, the
 * more-games, settings and quit dialogs and a share notice. Most buttons only forward to a single
 * MainMenuController, which is also given pointers to the panels. The switch between the menu and
 * the more-games dialog is the exception: handlers set up here do it directly. The handlers hold
 * references and pointers to the controller, panels and bars, so those objects must outlive the
 * buttons.
 */
#include "content/scenes/FrontEndScenes.h"

#include "content/scenes/Apron.h"
#include "content/screens/OptionScreens.h"
#include "content/screens/ScreenKit.h"
#include "content/sounds/SoundKit.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNavigator.h"
#include "game/frontend/MainMenuController.h"
#include "game/state/Keys.h"

namespace content {

namespace {
using namespace screen;
using game::MainMenuController;


// Returns the panel and hands the Play button back through `play`, because the caller needs it for
// the focus navigation. The buttons below Play come from a table and run down the right side: y
// starts at 55 and drops by 128 per entry, giving 55, -73, -201 and -329. With a height of 104
// that leaves a gap of 24 between neighbours.
eng::GameObject& buildMenuPanel(eng::World& world, eng::Transform& root, MainMenuController& menu,
                                eng::Button*& play) {
    eng::GameObject& panelObject = fill(world, "Menu", root);
    eng::Transform& p = panelObject.transform();
    titleArt(world, p, {{0, 1}, {400, -170}, {800, 330}}, 0.5f);
    const float x = -330;
    play = &button(world, "Play", p, {{1, 0.5f}, {x, 200}, {540, 140}}, "PLAY", ButtonStyle::Primary, 64);
    onClick(*play, [&menu] { menu.play(); });
    struct Entry {
        const char* name;
        const char* text;
        void (MainMenuController::*op)();
    };
    // The null entry marks a button whose action needs the more-games dialog, which does not exist
    // yet at this point; buildMainMenu attaches its handler later.
    const Entry entries[] = {
        {"Settings", "SETTINGS", &MainMenuController::settings},
        {"More", "MORE GAMES", nullptr},
        {"Share", "SHARE", &MainMenuController::share},
        {"Rate", "RATE US", &MainMenuController::Rate},
    };
    float y = 55;
    for (const Entry& e : entries) {
        eng::Button& b = button(world, e.name, p, {{1, 0.5f}, {x, y}, {540, 104}}, e.text, ButtonStyle::Secondary);
        // The member pointer is copied into the handler, since `entries` is a local array and is
        // gone by the time a button is clicked.
        if (e.op) onClick(b, [&menu, op = e.op] { (menu.*op)(); });
        y -= 128;
    }
    return panelObject;
}

// Adds the name and the two step buttons around a bar the caller has already placed at the same
// `y`. The x offsets are matched to that bar: centred on 140 and 380 wide, it spans -50 to 330,
// while the buttons end at -60 and start at 340, 10 clear on either side. `music` chooses which
// pair of controller methods the buttons call; the bar is passed to them and not changed here.
void volumeRow(eng::World& world, eng::Transform& p, MainMenuController& menu, float y, const char* name,
               eng::Image& fillBar, bool music) {
    label(world, "Name", p, {{0.5f, 0.5f}, {-330, y}, {260, 80}}, name, 44, colour::Text,
          eng::TextAnchor::MiddleLeft);
    eng::Button& down = button(world, "Down", p, {{0.5f, 0.5f}, {-110, y}, {100, 90}}, "-", ButtonStyle::Secondary, 60);
    eng::Button& up = button(world, "Up", p, {{0.5f, 0.5f}, {390, y}, {100, 90}}, "+", ButtonStyle::Secondary, 60);
    eng::Image* bar = &fillBar;
    if (music) {
        onClick(down, [&menu, bar] { menu.MusicDecrease(*bar); });
        onClick(up, [&menu, bar] { menu.MusicIncrease(*bar); });
    } else {
        onClick(down, [&menu, bar] { menu.soundDecrease(*bar); });
        onClick(up, [&menu, bar] { menu.soundIncrease(*bar); });
    }
}

eng::GameObject& buildSettings(eng::World& world, eng::Transform& root, MainMenuController& menu) {
    eng::GameObject& box = dialog(world, root, "Setting", {1100, 780}, "SETTINGS");
    eng::Transform& p = box.transform();
    // The heights 160 and 30 are repeated in the volumeRow calls below; move a bar and its row
    // together.
    eng::Image& sound = bar(world, "Sound Bar", p, {{0.5f, 0.5f}, {140, 160}, {380, 56}});
    eng::Image& music = bar(world, "Music Bar", p, {{0.5f, 0.5f}, {140, 30}, {380, 56}}, colour::HudGreen);
    volumeRow(world, p, menu, 160, "SOUND", sound, false);
    volumeRow(world, p, menu, 30, "MUSIC", music, true);
    addOptionButtons(world, buildOptionPages(world), p, box, {0, -110}, {360, 100}, 42);
    // The controller gets the bars here as well as through the row handlers, so it can reach them
    // without a click.
    menu.soundBar = &sound;
    menu.musicBar = &music;
    eng::Button& done = button(world, "Done", p, {{0.5f, 0}, {0, 100}, {360, 110}}, "BACK", ButtonStyle::Primary);
    onClick(done, [&menu] { menu.back(); });
    return box;
}

// The menu panel must be built first, because Close hides this dialog and shows that panel again,
// undoing what the menu's More button does.
eng::GameObject& buildMoreGames(eng::World& world, eng::Transform& root, MainMenuController& menu,
                                eng::GameObject& menuPanel) {
    eng::GameObject& box = dialog(world, root, "More Games", {1300, 660}, "MORE GAMES");
    eng::Transform& p = box.transform();
    struct Promo {
        const char* title;
        const char* line;
        float x;
        void (MainMenuController::*op)();
    };
    // The cards are 520 wide and centred 300 either side of the middle, so they cover -560 to -40
    // and 40 to 560, with 80 between them.
    const Promo promos[] = {{"QUENMAR", "Hunting in the wild", -300, &MainMenuController::promoQuenmar},
                            {"BORLEX", "Helicopter battles", 300, &MainMenuController::promoBorlex}};
    for (const Promo& promo : promos) {
        eng::Button& card = button(world, promo.title, p, {{0.5f, 0.5f}, {promo.x, 40}, {520, 260}},
                                   promo.title, ButtonStyle::Secondary, 64);
        label(world, "Line", card.transform(), {{0.5f, 0}, {0, 50}, {480, 50}}, promo.line, 34, colour::Muted,
              eng::TextAnchor::MiddleCenter, false);
        onClick(card, [&menu, op = promo.op] { (menu.*op)(); });
    }
    eng::Button& all = button(world, "All", p, {{0.5f, 0}, {-220, 100}, {400, 110}}, "ALL OUR GAMES",
                              ButtonStyle::Primary, 40);
    onClick(all, [&menu] { menu.more(); });
    eng::Button& close = button(world, "Close", p, {{0.5f, 0}, {220, 100}, {400, 110}}, "CLOSE", ButtonStyle::Secondary);
    // Plain pointers are copied into the handler, which runs long after this function has
    // returned.
    eng::GameObject* menuObject = &menuPanel;
    eng::GameObject* self = &box;
    onClick(close, [self, menuObject] {
        self->setActive(false);
        menuObject->setActive(true);
    });
    return box;
}

// Neither answer touches the dialog itself: both go to the controller, unlike Close in the
// more-games dialog.
eng::GameObject& buildQuitDialog(eng::World& world, eng::Transform& root, MainMenuController& menu) {
    eng::GameObject& box = dialog(world, root, "Quit", {1000, 480}, "LEAVE THE GAME?");
    eng::Transform& p = box.transform();
    label(world, "Saved", p, {{0.5f, 0.5f}, {0, 20}, {900, 70}}, "Your progress and your jets are saved.", 40,
          colour::Text, eng::TextAnchor::MiddleCenter, false);
    eng::Button& yes = button(world, "Yes", p, {{0.5f, 0}, {-210, 100}, {360, 110}}, "QUIT", ButtonStyle::Danger);
    eng::Button& no = button(world, "No", p, {{0.5f, 0}, {210, 100}, {360, 110}}, "STAY", ButtonStyle::Go);
    onClick(yes, [&menu] { menu.QuitApp(); });
    onClick(no, [&menu] { menu.Dissmissquit(); });
    return box;
}
} // namespace

// The order follows the dependencies: the controller comes before the panels whose handlers refer
// to it, and the menu panel before the more-games dialog that returns to it.
void buildMainMenu(eng::World& world) {
    eng::BuildScope scope(world);
    buildApron(world, world.settings().getInt(game::keys::Helinum, 0));
    eng::Transform& root = canvas(world, "Menu Canvas").transform();
    auto& menu = world.createObject("Main Menu").addComponent<MainMenuController>();
    menu.click = soundKit().uiClick;

    eng::Button* play = nullptr;
    eng::GameObject& menuPanel = buildMenuPanel(world, root, menu, play);
    eng::GameObject& more = buildMoreGames(world, root, menu, menuPanel);
    // The menu's "more games" button opens the dialog in place of the menu.
    if (eng::GameObject* moreButton = world.find("More")) {
        // The button is found by the name it was given in buildMenuPanel. If that entry is
        // renamed, the lookup no longer finds it and this handler is not attached.
        eng::GameObject* menuObject = &menuPanel;
        eng::GameObject* dialogObject = &more;
        moreButton->getComponent<eng::Button>()->onClick.addListener([menuObject, dialogObject] {
            menuObject->setActive(false);
            dialogObject->setActive(true);
        });
    }
    menu.Menu = &menuPanel;
    menu.moreDialog = &more;
    menu.Setting = &buildSettings(world, root, menu);
    menu.quitdialog = &buildQuitDialog(world, root, menu);

    eng::Image& notice = panel(world, "Share Notice", root, {{0.5f, 0}, {0, 110}, {1000, 100}},
                               {0.05f, 0.25f, 0.12f, 0.92f});
    label(world, "Text", notice.transform(), {{0.5f, 0.5f}, {0, 0}, {960, 90}},
          "Link copied to the clipboard: paste it to share", 38);
    // Nothing in this builder shows the notice again; the controller receives the pointer for
    // that.
    notice.gameObject().setActive(false);
    menu.shareNotice = &notice.gameObject();
    // Left until the end, when the canvas has its panels and buildMenuPanel has replaced the null
    // in `play`.
    focusNavigation(world, root, play);
}

} // namespace content
