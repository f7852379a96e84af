/*
 * Builds the options pages and wires their buttons to two components on one canvas: OptionPages,
 * which opens, changes and scrolls pages, and BindingRemapper, which asks for new keys. Each page
 * is a frame with rows in fixed slots; the rows go into the page's view, and binding rows also
 * into the remapper's list. Both components must exist before the pages that use them, because the
 * button handlers keep references to them. Separate functions add the buttons that open the pages
 * and build a gamepad notice that outlives the scene.
 */
#include "content/screens/OptionScreens.h"

#include "content/options/ApplyGraphicsOptions.h"
#include "content/screens/ScreenKit.h"
#include "engine/core/World.h"
#include "engine/input/TiltCalibrator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNavigator.h"
#include "game/frontend/BindingRemapper.h"
#include "game/frontend/GamepadNotice.h"
#include "game/frontend/OptionPages.h"
#include "game/state/ControlBindings.h"

namespace content {

namespace {

using namespace screen;
using game::OptionPages;
namespace options = game::options;

constexpr eng::Vec2 PageSize{1640, 980};
constexpr float FirstRowY = -200; // from the top of the page
constexpr float RowSpacing = 104;
// Six rows run from -200 down to -720. A seventh would come at -824, only 66 above the BACK
// button, which is 90 from the bottom of a 980 page, at -890.
constexpr int RowsPerScreen = 6;

// The row at `slot` of a page (slots go round each screenful).
eng::GameObject& rowAt(eng::World& world, eng::Transform& page, int slot) {
    // Slot 6 lands at -200 again, on top of slot 0, so just one screenful of a page may be visible
    // at a time.
    const float y = FirstRowY - RowSpacing * static_cast<float>(slot % RowsPerScreen);
    return element(world, "Row", page, {{0.5f, 1}, {0, y}, {PageSize.x - 160, 92}});
}

// One row: the option's name at the left; at the right either its value between a step down
// and a step up, or (for an action) one wide button.
OptionPages::Row buildRow(eng::World& world, OptionPages& pages, eng::Transform& page,
                          const options::Option& option, int slot) {
    eng::GameObject& row = rowAt(world, page, slot);
    eng::Transform& r = row.transform();
    // The row and its handlers keep the option's address, so the option has to outlive the page.
    // For an action the value text stays null.
    OptionPages::Row out{&option, &row, nullptr};
    const std::string name(option.label);
    if (option.kind == options::Kind::Action) {
        // Named by its key, so drivers and tests find the one they mean.
        const std::string id(option.key);
        eng::Button& b = button(world, id.c_str(), r, {{0.5f, 0.5f}, {0, 0}, {PageSize.x - 160, 88}}, name,
                                ButtonStyle::Secondary, 42);
        onClick(b, [&pages, &option] { pages.press(option); });
        return out;
    }
    label(world, "Name", r, {{0, 0.5f}, {380, 0}, {740, 88}}, name, 44, colour::Text,
          eng::TextAnchor::MiddleLeft);
    eng::Button& down = button(world, "Down", r, {{1, 0.5f}, {-600, 0}, {110, 84}}, "<", ButtonStyle::Secondary, 52);
    eng::Button& up = button(world, "Up", r, {{1, 0.5f}, {-60, 0}, {110, 84}}, ">", ButtonStyle::Secondary, 52);
    // Left empty here and passed on in the row, which is how OptionPages can reach it.
    out.value = &label(world, "Value", r, {{1, 0.5f}, {-330, 0}, {400, 84}}, "", 46, colour::Amber);
    onClick(down, [&pages, &option] { pages.change(option, -1); });
    onClick(up, [&pages, &option] { pages.change(option, +1); });
    return out;
}

// A page's dialog with BACK and MORE, without its rows.
OptionPages::PageView pageFrame(eng::World& world, OptionPages& pages, eng::Transform& root,
                                options::Page which, const char* name, const char* heading) {
    eng::GameObject& box = dialog(world, root, name, PageSize, heading);
    eng::Transform& p = box.transform();
    OptionPages::PageView v;
    v.page = which;
    v.panel = &box;
    // Has to match the number at which rowAt starts again from the top.
    v.perScreen = RowsPerScreen;
    eng::Button& back = button(world, "Back", p, {{0.5f, 0}, {0, 90}, {360, 110}}, "BACK", ButtonStyle::Primary);
    onClick(back, [&pages] { pages.pop(); });
    eng::Button& more = button(world, "More", p, {{1, 0}, {-260, 90}, {300, 100}}, "MORE", ButtonStyle::Secondary, 42);
    onClick(more, [&pages, which] { pages.scroll(which, +1); });
    v.more = &more.gameObject();
    // A child of MORE, so the position disappears together with the button when that is hidden.
    v.position = &label(world, "Position", more.transform(), {{0, 0.5f}, {-90, 0}, {140, 80}}, "", 40,
                        colour::Muted);
    return v;
}

OptionPages::PageView buildPage(eng::World& world, OptionPages& pages, eng::Transform& root,
                                options::Page which, const char* name, const char* heading) {
    OptionPages::PageView v = pageFrame(world, pages, root, which, name, heading);
    // The view keeps every row in order while the slot wraps: the seventh option, i = 6, gets slot
    // 0.
    int i = 0;
    for (const options::Option* o : options::page(which))
        v.rows.push_back(buildRow(world, pages, v.panel->transform(), *o, i++ % RowsPerScreen));
    return v;
}

// One remapping list: each action's name and, on a button that asks for a new one, its key or
// pad button; RESET TO DEFAULTS at the end.
OptionPages::PageView buildBindingList(eng::World& world, OptionPages& pages, game::BindingRemapper& remapper,
                                       eng::Transform& root, game::BindingRemapper::Device device) {
    using Device = game::BindingRemapper::Device;
    namespace controls = game::controls;
    const bool keys = device == Device::Keyboard;
    OptionPages::PageView v = pageFrame(world, pages, root, keys ? options::Page::Keys : options::Page::Pad,
                                        keys ? "Keys Page" : "Pad Page", keys ? "KEYBOARD KEYS" : "GAMEPAD BUTTONS");
    eng::Transform& p = v.panel->transform();
    // Counts rows made, not actions seen, so an action skipped for lacking a pad button leaves no
    // gap in the list.
    int slot = 0;
    for (const controls::ActionInfo& a : controls::actions()) {
        if (!keys && !controls::hasPadButton(a.action)) continue;
        eng::GameObject& row = rowAt(world, p, slot++);
        label(world, "Name", row.transform(), {{0, 0.5f}, {430, 0}, {840, 88}}, std::string(a.label), 42,
              colour::Text, eng::TextAnchor::MiddleLeft);
        const std::string id = keys ? controls::keyStoreKey(a.action) : controls::padStoreKey(a.action);
        eng::Button& b = button(world, id.c_str(), row.transform(), {{1, 0.5f}, {-300, 0}, {520, 84}}, "",
                                ButtonStyle::Secondary, 40);
        // The action is copied into the handler, while the remapper is held by reference and has
        // to outlive the button.
        onClick(b, [&remapper, action = a.action, device] { remapper.ask(action, device); });
        // The button was made with an empty text, and the remapper gets a pointer to it. The same
        // row also goes into the view, with no option or value, so that it counts as a row of the
        // page.
        remapper.rows.push_back({a.action, device, b.gameObject().getComponentInChildren<eng::Text>(true)});
        v.rows.push_back({nullptr, &row, nullptr});
    }
    // Reset takes the next free slot; after six bindings that is slot 6, at the top of the second
    // screenful.
    eng::GameObject& row = rowAt(world, p, slot);
    eng::Button& reset = button(world, keys ? "Reset Keys" : "Reset Pad", row.transform(),
                                {{0.5f, 0.5f}, {0, 0}, {PageSize.x - 160, 88}}, "RESET TO DEFAULTS",
                                ButtonStyle::Danger, 42);
    // No device is passed, so the reset buttons of both lists make the same call.
    onClick(reset, [&remapper] { remapper.resetToDefaults(); });
    v.rows.push_back({nullptr, &row, nullptr});
    return v;
}

// The prompt that waits for a key, and the question when that key is already taken.
void buildPrompts(eng::World& world, eng::Transform& root, game::BindingRemapper& remapper) {
    eng::GameObject& prompt = dialog(world, root, "Key Prompt", {1200, 620}, "CHANGE");
    // Solid, so the list underneath does not show through the question.
    prompt.getComponent<eng::Image>()->color = colour::Ink;
    // The keyboard and pad lists share this one prompt, since they share the remapper.
    remapper.prompt = &prompt;
    remapper.promptText = &label(world, "Text", prompt.transform(), {{0.5f, 0.5f}, {0, 20}, {1100, 300}}, "", 48);
    eng::Button& cancel = button(world, "Cancel", prompt.transform(), {{0.5f, 0}, {0, 90}, {360, 110}}, "CANCEL",
                                 ButtonStyle::Secondary);
    onClick(cancel, [&remapper] { remapper.cancel(); });

    eng::GameObject& conflict = dialog(world, root, "Key Conflict", {1400, 620}, "ALREADY IN USE");
    conflict.getComponent<eng::Image>()->color = colour::Ink;
    remapper.conflict = &conflict;
    remapper.conflictText = &label(world, "Text", conflict.transform(), {{0.5f, 0.5f}, {0, 20}, {1300, 300}}, "", 44);
    eng::Button& swap = button(world, "Swap", conflict.transform(), {{0.5f, 0}, {-210, 90}, {360, 110}}, "SWAP",
                               ButtonStyle::Go);
    eng::Button& keep = button(world, "Keep", conflict.transform(), {{0.5f, 0}, {210, 90}, {360, 110}}, "CANCEL",
                               ButtonStyle::Secondary);
    onClick(swap, [&remapper] { remapper.swap(); });
    // Declining the swap is the same call as cancelling the prompt.
    onClick(keep, [&remapper] { remapper.cancel(); });
}

// What the controls page's action rows do.
void controlsActions(eng::World& world, OptionPages& pages) {
    pages.actions[std::string(options::key::RecentreTilt)] = [&world] {
        // Without a tilt calibrator in the world the row does nothing.
        if (auto* tilt = eng::TiltCalibrator::of(world)) tilt->calibrate();
    };
    pages.actions[std::string(options::key::RemapKeys)] = [&pages] { pages.openOver(options::Page::Keys); };
    pages.actions[std::string(options::key::RemapPad)] = [&pages] { pages.openOver(options::Page::Pad); };
}

} // namespace

game::OptionPages& buildOptionPages(eng::World& world) {
    eng::Canvas& c = canvas(world, "Options Canvas", 30);
    eng::Transform& root = c.transform();
    auto& pages = c.gameObject().addComponent<OptionPages>();
    pages.pages.push_back(buildPage(world, pages, root, options::Page::Controls, "Controls Page", "CONTROLS"));
    pages.pages.push_back(buildPage(world, pages, root, options::Page::Graphics, "Graphics Page", "GRAPHICS"));
    // Needed before the binding lists, which add their rows to it as they are built.
    auto& remapper = c.gameObject().addComponent<game::BindingRemapper>();
    remapper.pages = &pages;
    pages.pages.push_back(buildBindingList(world, pages, remapper, root, game::BindingRemapper::Device::Keyboard));
    pages.pages.push_back(buildBindingList(world, pages, remapper, root, game::BindingRemapper::Device::Pad));
    buildPrompts(world, root, remapper);
    controlsActions(world, pages);
    eng::UiNavigator& nav = focusNavigation(world, root);
    // The navigator starts switched off, as no page has been opened yet, and pages gets the
    // pointer to it.
    nav.setEnabled(false);
    pages.navigator = &nav;
    // Graphics and accessibility choices show at once, behind the page.
    pages.onChanged([&world](const options::Option& o) {
        // Changes to options of other pages do not reapply the graphics.
        if (o.page == options::Page::Graphics) applyGraphicsOptions(world);
    });
    return pages;
}

// Puts two buttons side by side around the given point. The opener is kept as a pointer and used
// on each click, so it must live as long as the buttons.
void addOptionButtons(eng::World& world, OptionPages& pages, eng::Transform& parent, eng::GameObject& opener,
                      eng::Vec2 at, eng::Vec2 buttonSize, int fontSize) {
    struct Entry {
        const char* name;
        const char* text;
        options::Page page;
        float side;
    };
    const Entry entries[] = {{"Controls", "CONTROLS", options::Page::Controls, -1},
                             {"Graphics", "GRAPHICS", options::Page::Graphics, +1}};
    eng::GameObject* from = &opener;
    for (const Entry& e : entries) {
        // Half a width plus 15 to each side leaves a gap of 30: buttons 400 wide have their
        // centres 215 either side of the middle and their inner edges 15 from it.
        const eng::Vec2 place{at.x + e.side * (buttonSize.x / 2 + 15), at.y};
        eng::Button& b = button(world, e.name, parent, {{0.5f, 0.5f}, place, buttonSize}, e.text,
                                ButtonStyle::Secondary, fontSize);
        // The page and the opener's pointer are copied, because the entries and the local
        // variables are gone by the time of a click.
        onClick(b, [&pages, from, page = e.page] { pages.open(page, from); });
    }
}

void buildGamepadNotice(eng::World& world) {
    eng::Canvas& c = canvas(world, "Gamepad Notice Canvas", 60);
    // The canvas survives scene changes, so one call is enough; a second call would build a second
    // notice.
    world.dontDestroyOnLoad(c.gameObject());
    eng::Image& plate = panel(world, "Gamepad Notice", c.transform(), {{0.5f, 1}, {0, -190}, {1100, 96}},
                              {0.05f, 0.12f, 0.25f, 0.92f});
    // The component sits on the canvas and not on the plate, so it stays active while the plate is
    // hidden.
    auto& notice = c.gameObject().addComponent<game::GamepadNotice>();
    notice.panel = &plate.gameObject();
    notice.text = &label(world, "Text", plate.transform(), {{0.5f, 0.5f}, {0, 0}, {1060, 86}}, "", 40);
    plate.gameObject().setActive(false);
}

} // namespace content
