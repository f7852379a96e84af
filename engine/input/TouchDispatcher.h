#pragma once
// Touch events for gesture code: began, moved, stationary, ended and cancelled, each with the
// finger id and the screen position (pixels, origin bottom-left). One dispatcher per World,
// owned by Input; it raises the frame's events in step 1, right after the input state update.
//
// Handlers may subscribe and unsubscribe while an event is being raised: a removed handler is
// not called again, a new one waits for the next event. A handler subscribed with an owner is
// dropped once that behaviour is destroyed, so a forgotten unsubscribe cannot call into a
// dead object.

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/input/Touch.h"

namespace eng {

class Input;
class World;

class TouchDispatcher {
  public:
    using Handler = std::function<void(int fingerId, Vec2 position)>;
    using Token = int;

    // The World's dispatcher; null when the World has no Input.
    static TouchDispatcher* of(World& world);

    // Reports the left mouse button as finger 0: press = began, held = moved or stationary,
    // release = ended.
    bool mouseAsTouch = false;

    Token subscribe(TouchPhase phase, Handler handler);
    Token subscribe(TouchPhase phase, Behaviour& owner, Handler handler);
    // Unknown or already removed tokens are ignored.
    void unsubscribe(Token token);
    std::size_t subscriberCount(TouchPhase phase) const;

    // Raises one event to every live subscriber of `phase`.
    void raise(TouchPhase phase, int fingerId, Vec2 position);
    // Raises the events of the frame `input` has just taken in: its touches in order, then the
    // mouse when mouseAsTouch is on.
    void dispatch(const Input& input);

  private:
    struct Entry {
        Token token;
        TouchPhase phase;
        Handler handler;
        bool owned;
        Handle<Behaviour> owner;
        bool removed = false;
    };
    void raiseMouse(const Input& input);
    void compact();

    std::vector<Entry> entries_;
    Token lastToken_ = 0;
    int raising_ = 0;
};

} // namespace eng
