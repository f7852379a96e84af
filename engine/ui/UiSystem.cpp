#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace eng {

namespace ui_detail {
// Keeps a canvas only if it is its own root, so one nested in another is not listed a second time.
std::vector<Canvas*> rootCanvases(World& world) {
    std::vector<Canvas*> roots;
    for (Canvas* c : world.findObjectsOfType<Canvas>()) {
        const auto* rt = c->getComponent<RectTransform>();
        if (rt && rt->rootCanvas() == c) roots.push_back(c);
    }
    // The sort is stable so that canvases with equal sortOrder keep the order they were found in.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return roots;
}
} // namespace ui_detail

namespace {

// Screen pixels (y up) to window pixels (y down).
ui::Mat3 screenToWindow(float screenHeight) {
    // The matrix is indexed by column, so m[2] is the translation: y becomes screenHeight - y.
    // With a height of 600, y = 100 maps to 500.
    ui::Mat3 m(1.0f);
    m[1][1] = -1;
    m[2] = glm::vec3(0, screenHeight, 1);
    return m;
}

// Only a Behaviour is asked whether it is active and enabled; for other components being alive is
// enough.
bool receives(Component& c) {
    if (!c.alive()) return false;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) return b->isActiveAndEnabled();
    return true;
}

// Silently does nothing when the target is gone, inactive or no PointerHandler, so callers need
// not check first.
template <class Fn> void deliver(const Handle<Component>& target, Fn&& fn) {
    Component* c = target.get();
    if (!c || !receives(*c)) return;
    if (auto* h = dynamic_cast<PointerHandler*>(c)) fn(*h);
}

bool containsHandle(const std::vector<Handle<Component>>& list, const Handle<Component>& h) {
    return std::any_of(list.begin(), list.end(), [&](const auto& e) { return e.sameAs(h); });
}

} // namespace

UiSystem* UiSystem::of(World& world) { return world.subsystem<UiSystem>(); }

void UiSystem::setPointer(int id, const Vec2& screenPoint, bool pressed) {
    std::deque<Injected>& pending = injected_[id].pending;
    // Moves coalesce; a press or release waits its turn, so each is seen for a frame.
    if (!pending.empty() && pending.back().pressed == pressed)
        pending.back().position = screenPoint;
    else
        pending.push_back({screenPoint, pressed, false});
}

// An unknown id is ignored. The removal is queued behind earlier changes and takes the last queued
// position, so a pointer moved and then removed is released where it was heading, not where it was
// last shown.
void UiSystem::removePointer(int id) {
    auto it = injected_.find(id);
    if (it == injected_.end()) return;
    InjectedPointer& p = it->second;
    const Vec2 at = p.pending.empty() ? p.current.position : p.pending.back().position;
    p.pending.push_back({at, false, true});
}

Graphic* UiSystem::raycast(World& world, const Vec2& screenPoint) const {
    Graphic* hit = nullptr;
    // Later graphics are drawn on top, so the last one containing the point wins.
    auto test = [&](Graphic& g, const Vec4& rect, const ui::Mat3& toScreen) {
        Vec2 local;
        if (g.raycastTarget && screenToLocal(toScreen, screenPoint, local) &&
            ui::contains(rect, local))
            hit = &g;
    };
    for (Canvas* canvas : ui_detail::rootCanvases(world))
        if (canvas->getComponent<GraphicRaycaster>()) forEachGraphicOn(*canvas, test);
    return hit;
}

// The path can be empty while `hit` is set: a graphic without handlers still blocks the ones
// beneath it.
std::vector<Handle<Component>> UiSystem::handlersAt(World& world, const Vec2& screenPoint,
                                                    Graphic*& hit) const {
    std::vector<Handle<Component>> path;
    hit = raycast(world, screenPoint);
    if (!hit) return path;
    // From the graphic up to its canvas, nearest first.
    const Canvas* root = hit->rectTransform()->rootCanvas();
    for (Transform* t = &hit->transform(); t; t = t->parent()) {
        for (auto& c : t->gameObject().components())
            if (dynamic_cast<PointerHandler*>(c.get()) && receives(*c))
                path.emplace_back(c.get());
        // The root canvas's own handlers are included, but objects above it are not.
        if (t->gameObject().getComponent<Canvas>() == root) break;
    }
    return path;
}

std::vector<UiSystem::Sample> UiSystem::gatherSamples(World& world) {
    std::vector<Sample> samples;
    if (Input* input = Input::of(world)) {
        const Vec2 at = input->mousePosition();
        // Released and pressed again within the frame: the release first, so it still clicks.
        if (input->getMouseButtonUp(0) && input->getMouseButtonDown(0))
            samples.push_back({PointerSource::Mouse, 0, at, false, false, false});
        // Sent every frame, even when the mouse is still, so hover follows widgets that move or
        // vanish under it.
        samples.push_back({PointerSource::Mouse, 0, at, input->getMouseButton(0), false, false});
        for (int i = 0; i < input->touchCount(); ++i) {
            const Touch t = input->getTouch(i);
            const bool ended = !isDown(t.phase);
            samples.push_back({PointerSource::Touch, t.fingerId, t.position, !ended, ended,
                               t.phase == TouchPhase::Canceled});
        }
    }
    for (auto it = injected_.begin(); it != injected_.end();) {
        InjectedPointer& p = it->second;
        // Takes one queued state a frame. With press and release both queued, the first frame
        // reports the press and the second the release. With an empty queue the current state is
        // repeated, which keeps the pointer tracked.
        if (!p.pending.empty()) {
            p.current = p.pending.front();
            p.pending.pop_front();
        }
        const Injected& now = p.current;
        samples.push_back({PointerSource::Injected, it->first, now.position,
                           now.pressed && !now.removed, now.removed, false});
        // A pointer put down again right after it was taken away keeps its queue: the removal is
        // reported, and the new press follows next frame.
        it = now.removed && p.pending.empty() ? injected_.erase(it) : std::next(it);
    }
    return samples;
}

void UiSystem::beginFrame(World& world) {
    const float h = static_cast<float>(world.screenHeight());
    gui_.pointers.clear();
    std::map<Key, bool> seen;
    for (const Sample& s : gatherSamples(world)) {
        const Key key{static_cast<int>(s.source), s.id};
        Tracked& t = tracked_[key];
        // Read before route, which updates t.pressed; otherwise the release below could not be
        // detected.
        const bool wasPressed = t.pressed;
        route(world, t, s);
        const Vec2 guiPos{s.position.x, h - s.position.y};
        // Read after route, so a press that began in this frame already has its own press
        // position.
        const Vec2 guiPress{t.pressPosition.x, h - t.pressPosition.y};
        gui_.pointers.push_back({guiPos, guiPress, s.pressed, wasPressed && !s.pressed && !s.canceled});
        // A leaving pointer is not marked, so its state is erased below and a later pointer with
        // the same id starts afresh.
        if (!s.leaving) seen[key] = true;
    }
    // Pointers that left (or stopped being reported) are forgotten.
    for (auto it = tracked_.begin(); it != tracked_.end();)
        it = seen.count(it->first) ? std::next(it) : tracked_.erase(it);
}

void UiSystem::route(World& world, Tracked& t, const Sample& s) {
    PointerEventData e;
    e.source = s.source;
    e.pointerId = s.id;
    e.position = s.position;
    // A pointer's first sample has no earlier position, so its delta is zero rather than a jump
    // from the origin.
    e.delta = t.known ? s.position - t.position : Vec2(0);
    e.pressPosition = t.pressPosition;
    const bool moved = t.known && s.position != t.position;
    t.position = s.position;
    t.known = true;

    Graphic* hit = nullptr;
    const std::vector<Handle<Component>> under = handlersAt(world, s.position, hit);
    e.hovered = hit ? hit->rectTransform() : nullptr;

    if (s.leaving) {
        // A lifted finger is released first, so up and click still see it over the widget;
        // then it leaves everything it hovered.
        if (t.pressed) release(t, e, under, !s.canceled);
        // An empty list makes every hovered widget get its exit.
        hover(t, e, {});
        return;
    }
    // Hover comes before the press, so a finger that has just landed sends enter before down.
    hover(t, e, under);
    if (s.pressed && !t.pressed) {
        // Set even when nothing lies under the pointer, so sliding onto a button with the press
        // held does not count as pressing it.
        t.pressed = true;
        t.pressPosition = e.pressPosition = s.position;
        // Only the nearest handler takes the press. It then gets the drags and the up event even
        // after the pointer has moved off it.
        t.pressTarget = under.empty() ? Handle<Component>() : under.front();
        deliver(t.pressTarget, [&](PointerHandler& h) { h.onPointerDown(e); });
    } else if (s.pressed && t.pressed && moved) {
        deliver(t.pressTarget, [&](PointerHandler& h) { h.onDrag(e); });
    } else if (!s.pressed && t.pressed) {
        release(t, e, under, true);
    }
}

void UiSystem::hover(Tracked& t, const PointerEventData& e,
                     const std::vector<Handle<Component>>& now) {
    // Both loops compare with the old list, so t.hovered is replaced only after them. Moving
    // between two children of one panel leaves the panel in both lists, and it gets neither exit
    // nor enter.
    for (const auto& old : t.hovered)
        if (!containsHandle(now, old)) deliver(old, [&](PointerHandler& h) { h.onPointerExit(e); });
    for (const auto& h : now)
        if (!containsHandle(t.hovered, h))
            deliver(h, [&](PointerHandler& p) { p.onPointerEnter(e); });
    t.hovered = now;
}

void UiSystem::release(Tracked& t, const PointerEventData& e,
                       const std::vector<Handle<Component>>& under, bool mayClick) {
    t.pressed = false;
    // The target is copied and cleared before the handlers run, so the press is already over in
    // the tracked state when they are called.
    const Handle<Component> target = t.pressTarget;
    t.pressTarget.reset();
    deliver(target, [&](PointerHandler& h) { h.onPointerUp(e); });
    // A click needs the release over the widget that took the press.
    if (mayClick && containsHandle(under, target))
        deliver(target, [&](PointerHandler& h) { h.onPointerClick(e); });
}

void UiSystem::render(World& world) {
    drawList_.clear();
    gui_.color = {1, 1, 1, 1};
    gui_.matrix = ui::Mat3(1.0f);
    const ui::Mat3 toWindow = screenToWindow(static_cast<float>(world.screenHeight()));
    forEachCanvasGraphic(world, [&](Graphic& g, const Vec4& rect, const ui::Mat3& toScreen) {
        UiPainter painter(drawList_, toWindow * toScreen);
        g.populate(painter, rect);
    });
}

// Resets the tint and matrix so that what was set earlier does not carry over. The pointers stay,
// and with them the `used` marks.
void UiSystem::beforeGUI(World&, Behaviour&) {
    gui_.color = {1, 1, 1, 1};
    gui_.matrix = ui::Mat3(1.0f);
}

} // namespace eng
