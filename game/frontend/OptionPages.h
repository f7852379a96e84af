#pragma once
// The option pages over a screen: each page lists rows built from the option table (a toggle,
// a stepper, a choice, or a row that does something when pressed) with BACK, a few rows at a
// time with MORE to page on. A page opens from a panel (the main menu's settings panel, a
// level's pause panel), which hides while the page is open and comes back when it closes.
// Pages and the panels opened from them (the remapping lists, the key prompt) form a stack:
// Escape, the back key, closes the top one. Nothing here runs the game's clock, so a page
// opened from the pause panel leaves the game paused.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNavigator.h"
#include "game/state/Options.h"

namespace game {

class OptionPages : public eng::Behaviour {
public:
    struct Row {
        const options::Option* option = nullptr;
        eng::Handle<eng::GameObject> object; // shown while its page is scrolled to it
        eng::Handle<eng::Text> value;        // the value read-out (empty for action rows)
    };
    struct PageView {
        options::Page page = options::Page::Controls;
        eng::Handle<eng::GameObject> panel;
        std::vector<Row> rows;
        int perScreen = 6;
        int first = 0;                     // the first row shown
        eng::Handle<eng::GameObject> more; // pages on; shown when the rows do not fit
        eng::Handle<eng::Text> position;   // "1/2"
    };
    std::vector<PageView> pages;
    // Keyboard and pad focus, kept to the open panel; off while nothing is open.
    eng::Handle<eng::UiNavigator> navigator;
    // What an action row does, by its key.
    std::map<std::string, std::function<void()>, std::less<>> actions;

    // Called after an option's stored value changed, to apply it at once.
    void onChanged(std::function<void(const options::Option&)> listener);

    // Opens the page, hiding `opener` until the page closes.
    void open(options::Page page, eng::GameObject* opener);
    // Opens another page over the open one (the remapping lists), from its first rows.
    void openOver(options::Page page);
    // Opens a panel over the top of the stack; `hideBelow` hides the one under it meanwhile.
    void push(eng::GameObject& panel, bool hideBelow = true);
    // Closes the top panel; closing the last one shows the opener again.
    void pop();
    void closeAll();
    bool isOpen() const { return !stack_.empty(); }
    eng::GameObject* top() const;

    // Steps the option's value (+1 or -1), stores it and shows it.
    void change(const options::Option& option, int direction);
    // Sets and stores a value directly (tests, the HUD switch staying in step).
    void setValue(const options::Option& option, float value);
    void press(const options::Option& option);
    // Pages the view on (+1) or back (-1), round to the first rows after the last.
    void scroll(options::Page page, int direction);
    void refresh();
    // The view of that page; null when it was not built.
    PageView* pageView(options::Page page);

    // True while the back key belongs to an option page: one is open, or one closed this
    // frame (so the screen underneath does not take the same press).
    static bool holdsBackKey(eng::World& world);

    void update() override;

private:
    struct Open {
        eng::Handle<eng::GameObject> panel;
        bool hidesBelow = true;
    };
    void showRows(PageView& v);
    // Every row's value as the store holds it now.
    void showValues();
    void focusTop();
    void notify(const options::Option& option);

    // The screen's own focus, held off while a page is open so one key press is not taken twice.
    void holdOtherNavigators(bool hold);

    std::vector<Open> stack_;
    std::vector<eng::Handle<eng::UiNavigator>> held_;
    eng::Handle<eng::GameObject> opener_;
    int poppedFrame_ = -1;
    std::vector<std::function<void(const options::Option&)>> listeners_;
};

} // namespace game
