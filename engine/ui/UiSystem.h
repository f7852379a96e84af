#pragma once
// The UI of a World: at the start of each frame it routes the pointers (mouse, every finger and
// injected pointers) to the widgets under them; in the render step it lays out the canvases and
// fills the draw list with their graphics, and the immediate-mode GUI pass appends after them.
// Headless runs just fill the list. Add it after the input system, so it reads this frame's
// pointers.

#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Subsystem.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiMath.h"

namespace eng {

class Behaviour;
class Canvas;
class Component;
class Graphic;

class UiSystem : public Subsystem {
public:
    static UiSystem* of(World& world);

    DrawList& drawList() { return drawList_; }

    // Injected pointers (tests, the autopilot): a pointer with the caller's id sits at a screen
    // point (pixels, origin bottom-left), pressed or not, from the next frame on, until it is
    // moved again or removed. Pressing, moving and releasing over frames makes clicks and drags;
    // a press and release inside one frame is a click too (pressed this frame, released next).
    void setPointer(int id, const Vec2& screenPoint, bool pressed);
    // The pointer leaves: released where it is (if pressed), then it exits what it hovered.
    void removePointer(int id);

    // The top-most graphic that takes pointers at a screen point, or null.
    Graphic* raycast(World& world, const Vec2& screenPoint) const;

    // State of the immediate-mode GUI (see Gui.h); coordinates are window pixels, y down.
    struct GuiPointer {
        Vec2 position;
        Vec2 pressPosition;
        bool pressed = false;
        bool released = false; // this frame
        bool used = false;     // a GUI button took this release
    };
    struct GuiState {
        Color color{1, 1, 1, 1};
        ui::Mat3 matrix{1.0f};
        std::vector<GuiPointer> pointers;
    };
    GuiState& gui() { return gui_; }

    void beginFrame(World& world) override;
    void render(World& world) override;
    void beforeGUI(World& world, Behaviour& b) override;

private:
    struct Sample {
        PointerSource source;
        int id;
        Vec2 position;
        bool pressed;
        bool leaving;  // the pointer is gone after this frame (finger lifted, removed)
        bool canceled; // released without a click
    };
    struct Tracked {
        bool known = false; // seen in an earlier frame
        Vec2 position;
        bool pressed = false;
        Vec2 pressPosition;
        std::vector<Handle<Component>> hovered;
        Handle<Component> pressTarget;
    };
    using Key = std::pair<int, int>; // source, id

    std::vector<Sample> gatherSamples(World& world);
    void route(World& world, Tracked& t, const Sample& s);
    void hover(Tracked& t, const PointerEventData& e, const std::vector<Handle<Component>>& now);
    void release(Tracked& t, const PointerEventData& e,
                 const std::vector<Handle<Component>>& under, bool mayClick);
    std::vector<Handle<Component>> handlersAt(World& world, const Vec2& screenPoint,
                                              Graphic*& hit) const;

    DrawList drawList_;
    GuiState gui_;
    std::map<Key, Tracked> tracked_;
    struct Injected {
        Vec2 position;
        bool pressed = false;
        bool removed = false;
    };
    // What the pointer does now, and the presses and releases still to be shown, one a frame.
    struct InjectedPointer {
        Injected current;
        std::deque<Injected> pending;
    };
    std::map<int, InjectedPointer> injected_;
};

// Calls fn(graphic, rect, localToScreen) for every visible graphic on a RectTransform in
// drawing order (canvases by sort order, then each canvas's hierarchy parents first), with its
// RectTransform's rect() and localToScreen().
template <class Fn> void forEachCanvasGraphic(World& world, Fn&& fn);
// The same for the graphics of one root canvas.
template <class Fn> void forEachGraphicOn(Canvas& canvas, Fn&& fn);

} // namespace eng

#include "engine/ui/UiSystem.inl"
