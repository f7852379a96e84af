#include "game/frontend/OptionPages.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace game {

// Listeners cannot be removed again, so whatever one captures has to stay valid as long as this
// component can change options.
void OptionPages::onChanged(std::function<void(const options::Option&)> listener) {
    listeners_.push_back(std::move(listener));
}

// The pointer leads into the pages vector, so it must not be kept across a change to that vector.
// With duplicate pages the first one is found.
OptionPages::PageView* OptionPages::pageView(options::Page page) {
    for (PageView& v : pages)
        if (v.page == page) return &v;
    return nullptr;
}

eng::GameObject* OptionPages::top() const { return stack_.empty() ? nullptr : stack_.back().panel.get(); }

void OptionPages::open(options::Page page, eng::GameObject* opener) {
    PageView* v = pageView(page);
    if (!v || !v->panel) return;
    // Has to come before the new opener is stored: the last pop() shows the old opener again and
    // clears opener_. An unknown page returned above, so it leaves the open panels alone.
    closeAll();
    opener_ = opener;
    if (opener) opener->setActive(false);
    v->first = 0;
    refresh();
    push(*v->panel, false);
}

// Unlike open(), this keeps the stack and the opener, and it lays out the rows without reading
// their values again.
void OptionPages::openOver(options::Page page) {
    PageView* v = pageView(page);
    if (!v || !v->panel) return;
    v->first = 0;
    showRows(*v);
    push(*v->panel, true);
}

void OptionPages::push(eng::GameObject& panel, bool hideBelow) {
    if (hideBelow)
        if (eng::GameObject* below = top()) below->setActive(false);
    stack_.push_back({&panel, hideBelow});
    panel.setActive(true);
    focusTop();
}

// The entry is copied first because pop_back() destroys it. After that top() already means the
// panel below, which is shown again only if this one had hidden it.
void OptionPages::pop() {
    if (stack_.empty()) return;
    const Open closing = stack_.back();
    stack_.pop_back();
    poppedFrame_ = time().frameCount;
    if (eng::GameObject* p = closing.panel.get()) p->setActive(false);
    if (closing.hidesBelow)
        if (eng::GameObject* below = top()) below->setActive(true);
    if (stack_.empty()) {
        if (eng::GameObject* o = opener_.get()) o->setActive(true);
        opener_ = nullptr;
    }
    focusTop();
}

void OptionPages::closeAll() {
    while (!stack_.empty()) pop();
}

// Only navigators that were enabled are switched off and remembered, so one that was already off
// stays off on release. A non-empty list means the hold is in place, and further panels add
// nothing to it.
void OptionPages::holdOtherNavigators(bool hold) {
    if (hold && held_.empty()) {
        for (eng::UiNavigator* other : world().findObjectsOfType<eng::UiNavigator>())
            if (other != navigator.get() && other->enabled()) {
                other->setEnabled(false);
                held_.emplace_back(other);
            }
    } else if (!hold) {
        for (auto& other : held_)
            if (eng::UiNavigator* n = other.get()) n->setEnabled(true);
        held_.clear();
    }
}

void OptionPages::focusTop() {
    holdOtherNavigators(isOpen());
    eng::UiNavigator* nav = navigator.get();
    if (!nav) return;
    nav->scope = top();
    nav->focus(nullptr);
    nav->setEnabled(isOpen());
}

void OptionPages::showRows(PageView& v) {
    const int n = static_cast<int>(v.rows.size());
    // At least one row per screen, which also keeps the divisions below away from zero.
    const int per = std::max(1, v.perScreen);
    if (v.first >= n || v.first < 0) v.first = 0;
    for (int i = 0; i < n; ++i)
        if (eng::GameObject* o = v.rows[static_cast<std::size_t>(i)].object.get())
            o->setActive(i >= v.first && i < v.first + per);
    // Rounds up: 14 rows at 6 per screen give 19 / 6 = 3 screens. With first at 12, rows 12 and 13
    // show and the position reads "3/3".
    const int screens = (n + per - 1) / per;
    if (eng::GameObject* more = v.more.get()) more->setActive(screens > 1);
    if (eng::Text* at = v.position.get()) {
        at->text = screens > 1 ? std::to_string(v.first / per + 1) + "/" + std::to_string(screens) : "";
    }
}

void OptionPages::refresh() {
    showValues();
    for (PageView& v : pages) showRows(v);
}

void OptionPages::showValues() {
    for (PageView& v : pages)
        for (Row& r : v.rows)
            if (eng::Text* t = r.value.get(); t && r.option)
                t->text = options::valueText(*r.option, options::get(settings(), *r.option));
}

void OptionPages::notify(const options::Option& option) {
    // Iterates over a copy, so a listener may register another one during the call; the new one is
    // first called on the next change.
    const auto round = listeners_;
    for (const auto& l : round) l(option);
}

// The value is stored before the listeners run, so they can read it from the settings. They are
// called even when the value is the same as before, so a listener that sets the same option
// unconditionally would recurse without end.
void OptionPages::setValue(const options::Option& option, float value) {
    options::set(settings(), option, value);
    refresh();
    notify(option);
}

void OptionPages::change(const options::Option& option, int direction) {
    setValue(option, options::stepped(option, options::get(settings(), option), direction));
}

// An option with no action, or with an empty one, is ignored.
void OptionPages::press(const options::Option& option) {
    if (auto it = actions.find(option.key); it != actions.end() && it->second) it->second();
}

void OptionPages::scroll(options::Page page, int direction) {
    PageView* v = pageView(page);
    if (!v) return;
    const int per = std::max(1, v->perScreen);
    const int n = static_cast<int>(v->rows.size());
    v->first += direction * per;
    // Wraps at both ends. With 14 rows at 6 per screen, going on from 12 gives 18 and returns to
    // 0; going back from 0 gives -6 and lands on (13 / 6) * 6 = 12, the start of the last screen.
    if (v->first >= n) v->first = 0;
    if (v->first < 0) v->first = ((n - 1) / per) * per;
    showRows(*v);
    focusTop();
}

bool OptionPages::holdsBackKey(eng::World& world) {
    // Comparing the frame makes the answer the same whether the page's update or the caller's runs
    // first in the frame of the press.
    for (const OptionPages* p : world.findObjectsOfType<OptionPages>())
        if (p->isOpen() || p->poppedFrame_ == world.time().frameCount) return true;
    return false;
}

void OptionPages::update() {
    if (!isOpen()) return;
    // A value may change while its page is open without a row being stepped (F11 flips
    // fullscreen): the rows read the store again every frame.
    showValues();
    auto* in = eng::Input::of(world());
    if (!in || !in->getKeyDown(eng::KeyCode::Escape)) return;
    // A prompt that took this press for itself has closed already.
    if (poppedFrame_ == time().frameCount) return;
    pop();
}

} // namespace game
