#include "content/screens/OptionScreens.h"

#include "content/options/ApplyGraphicsOptions.h"
#include "content/screens/ScreenKit.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNavigator.h"
#include "game/frontend/OptionPages.h"

namespace content {

namespace {

using namespace screen;
using game::OptionPages;
namespace options = game::options;

constexpr eng::Vec2 PageSize{1640, 980};
constexpr float FirstRowY = -200; // from the top of the page
constexpr float RowSpacing = 104;
constexpr int RowsPerScreen = 6;

// One row: the option's name at the left; at the right either its value between a step down
// and a step up, or (for an action) one wide button.
OptionPages::Row buildRow(eng::World& world, OptionPages& pages, eng::Transform& page,
                          const options::Option& option, int slot) {
    const float y = FirstRowY - RowSpacing * static_cast<float>(slot);
    eng::GameObject& row = element(world, "Row", page, {{0.5f, 1}, {0, y}, {PageSize.x - 160, 92}});
    eng::Transform& r = row.transform();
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
    out.value = &label(world, "Value", r, {{1, 0.5f}, {-330, 0}, {400, 84}}, "", 46, colour::Amber);
    onClick(down, [&pages, &option] { pages.change(option, -1); });
    onClick(up, [&pages, &option] { pages.change(option, +1); });
    return out;
}

OptionPages::PageView buildPage(eng::World& world, OptionPages& pages, eng::Transform& root,
                                options::Page which, const char* name, const char* heading) {
    eng::GameObject& box = dialog(world, root, name, PageSize, heading);
    eng::Transform& p = box.transform();
    OptionPages::PageView v;
    v.page = which;
    v.panel = &box;
    v.perScreen = RowsPerScreen;
    int i = 0;
    for (const options::Option* o : options::page(which)) v.rows.push_back(buildRow(world, pages, p, *o, i++ % RowsPerScreen));
    eng::Button& back = button(world, "Back", p, {{0.5f, 0}, {0, 90}, {360, 110}}, "BACK", ButtonStyle::Primary);
    onClick(back, [&pages] { pages.pop(); });
    eng::Button& more = button(world, "More", p, {{1, 0}, {-260, 90}, {300, 100}}, "MORE", ButtonStyle::Secondary, 42);
    onClick(more, [&pages, which] { pages.scroll(which, +1); });
    v.more = &more.gameObject();
    v.position = &label(world, "Position", more.transform(), {{0, 0.5f}, {-90, 0}, {140, 80}}, "", 40,
                        colour::Muted);
    return v;
}

} // namespace

game::OptionPages& buildOptionPages(eng::World& world) {
    eng::Canvas& c = canvas(world, "Options Canvas", 30);
    eng::Transform& root = c.transform();
    auto& pages = c.gameObject().addComponent<OptionPages>();
    pages.pages.push_back(buildPage(world, pages, root, options::Page::Controls, "Controls Page", "CONTROLS"));
    pages.pages.push_back(buildPage(world, pages, root, options::Page::Graphics, "Graphics Page", "GRAPHICS"));
    eng::UiNavigator& nav = focusNavigation(world, root);
    nav.setEnabled(false);
    pages.navigator = &nav;
    // Graphics and accessibility choices show at once, behind the page.
    pages.onChanged([&world](const options::Option& o) {
        if (o.page == options::Page::Graphics) applyGraphicsOptions(world);
    });
    return pages;
}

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
        const eng::Vec2 place{at.x + e.side * (buttonSize.x / 2 + 15), at.y};
        eng::Button& b = button(world, e.name, parent, {{0.5f, 0.5f}, place, buttonSize}, e.text,
                                ButtonStyle::Secondary, fontSize);
        onClick(b, [&pages, from, page = e.page] { pages.open(page, from); });
    }
}

} // namespace content
