/*
 * Turns queued input events into a per-frame picture of keys, mouse, touches, gamepad and tilt,
 * and derives named axes and buttons from it. The injection calls add to the queue; beginFrame
 * clears the one-frame flags, applies the events in order, settles touch phases, then computes
 * axes, buttons and acceleration, and last dispatches to handlers. Queries read that result;
 * setVirtualAxis and the bind calls change it at once. While gameBlocked_ is set, keys, axes,
 * named buttons and sticks read as idle, though events are still applied.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/TiltMapping.h"

namespace eng {

namespace {
// Merges the lambdas in apply into one visitor. std::visit needs a match for each alternative, so
// an event type added without a handler does not compile.
template <class... Fs> struct Overloaded : Fs... { using Fs::operator()...; };
template <class... Fs> Overloaded(Fs...) -> Overloaded<Fs...>;

// Two taps count as one double tap when this close in time and place.
constexpr double multiTapSeconds = 0.5;
constexpr float multiTapPixels = 50;
// How quickly the accelerometer reading follows the device: removes hand tremor.
constexpr float tiltTimeConstant = 0.1f;
constexpr float triggerThreshold = 0.5f;
constexpr float tiltStickDeadZone = 0.19f;

// Rescales what lies beyond the dead zone so the value starts from 0 at its edge instead of
// jumping. With a zone of 0.2, 0.6 gives (0.6 - 0.2) / 0.8 = 0.5 and -0.6 gives -0.5.
float applyDeadZone(float v, float deadZone) {
    const float a = std::abs(v);
    if (a <= deadZone) return 0;
    return std::copysign(std::min(1.0f, (a - deadZone) / (1.0f - deadZone)), v);
}

// The value of largest magnitude; the earlier one on a tie.
float strongest(std::initializer_list<float> values) {
    float best = 0;
    for (float v : values)
        if (std::abs(v) > std::abs(best)) best = v;
    return best;
}

std::size_t bit(KeyCode k) {
    return static_cast<std::size_t>(k);
}
std::size_t bit(GamepadButton b) {
    return static_cast<std::size_t>(b);
}
std::size_t index(GamepadStick s) {
    return s == GamepadStick::Left ? 0 : 1;
}
std::size_t index(GamepadTrigger t) {
    return t == GamepadTrigger::Left ? 0 : 1;
}
bool validKey(KeyCode k) {
    const int i = static_cast<int>(k);
    return i > 0 && i < keyCodeCount;
}
bool validMouseButton(int b) {
    return b >= 0 && b < Input::mouseButtonCount;
}
} // namespace

Input::Input(World& world) : world_(world) {
    for (auto& a : defaultAxes())
        bindAxis(std::move(a));
    for (auto& b : defaultButtons())
        bindButton(std::move(b));
    openAccelerometer();
}

Input::~Input() {
    closeAll();
}

Input* Input::of(World& world) {
    return world.subsystem<Input>();
}

// ---- the frame ----------------------------------------------------------------------------

void Input::beginFrame(World& world) {
    // applyTouch compares this time with the last tap, so it is set before the events are applied.
    now_ = world.time().realtimeSinceStartup;
    startFrame();
    // Handlers raised below may inject again; that lands in the next frame.
    std::vector<Event> events;
    events.swap(queue_);
    for (const auto& e : events)
        apply(e);
    // Touch phases have to be settled before updateButtons, which reads them for bindings with
    // anyTouch.
    finishTouches(now_);
    const float dt = world.time().unscaledDeltaTime;
    updateAxes(dt);
    updateButtons();
    updateAcceleration(world, dt);
    // Handlers run last, with the whole frame worked out; a blocked game gets none of them.
    if (!gameBlocked_) dispatcher_.dispatch(*this);
}

void Input::startFrame() {
    keysDown_.reset();
    keysUp_.reset();
    // Until the first move event the pointer sits at the centre of the screen and follows a change
    // of its size.
    if (!mousePlaced_)
        mouse_.position = {static_cast<float>(world_.screenWidth()) * 0.5f,
                           static_cast<float>(world_.screenHeight()) * 0.5f};
    mouse_.framePosition = mouse_.position;
    mouse_.down.fill(false);
    mouse_.up.fill(false);
    // Runs after the fills above, which would otherwise wipe the delayed release at once. A click
    // within frame 1 is thus down and held in frame 1, up in frame 2.
    for (std::size_t i = 0; i < mouse_.held.size(); ++i)
        if (std::exchange(mouse_.releaseNextFrame[i], false)) {
            mouse_.up[i] = true;
            mouse_.held[i] = false;
        }
    mouse_.scroll = {0, 0};
    pad_.wentDown.reset();
    pad_.wentUp.reset();
    padChanges_.clear();
    pad_.frameTriggers = pad_.triggers;
    for (auto& [name, inj] : injectedButtons_)
        inj.wentDown = false;
    startTouches();
}

void Input::startTouches() {
    // Fingers reported as lifted last frame are gone now.
    std::erase_if(touches_, [](const TouchRecord& r) { return !isDown(r.touch.phase); });
    for (auto& r : touches_) {
        r.beganNow = false;
        r.framePosition = r.touch.position;
        // A finger that went down and up within one frame reports its end one frame later.
        r.endedNow = std::exchange(r.endNextFrame, false);
        r.canceledNow = std::exchange(r.cancelNextFrame, false);
    }
}

void Input::apply(const Event& event) {
    std::visit(Overloaded{
                   [&](const KeyEvent& e) {
                       if (!validKey(e.key)) return;
                       const std::size_t i = bit(e.key);
                       // Repeated down events for a held key set no new edge. A tap within one
                       // frame sets both edges and leaves the key not held.
                       if (e.down && !keysHeld_[i]) keysDown_[i] = true;
                       if (!e.down && keysHeld_[i]) keysUp_[i] = true;
                       keysHeld_[i] = e.down;
                   },
                   [&](const NamedButtonEvent& e) {
                       // An injected name without a binding gets an entry of its own, since
                       // updateButtons walks buttons_ and would not see it otherwise.
                       if (!buttons_.contains(e.name)) {
                           ButtonState s;
                           s.binding.name = e.name;
                           buttons_.emplace(e.name, std::move(s));
                       }
                       auto& inj = injectedButtons_[e.name];
                       if (e.down && !inj.held) inj.wentDown = true;
                       inj.held = e.down;
                   },
                   [&](const MouseMoveEvent& e) {
                       mouse_.position = e.position;
                       mousePlaced_ = true;
                   },
                   [&](const MouseButtonEvent& e) { applyMouseButton(e); },
                   [&](const ScrollEvent& e) { mouse_.scroll += e.delta; },
                   [&](const TouchEvent& e) { applyTouch(e); },
                   [&](const AccelOverrideEvent& e) { accelOverride_ = e.value; },
                   [&](const SensorEvent& e) {
                       // Start the filter at the first reading instead of gliding in from zero.
                       if (!sensorSampled_) sensorFiltered_ = e.acceleration;
                       sensorSample_ = e.acceleration;
                       sensorSampled_ = true;
                   },
                   [&](const StickEvent& e) {
                       Vec2& s = pad_.sticks[index(e.which)];
                       const Vec2 v = glm::clamp(e.value, Vec2(-1), Vec2(1));
                       // Component 0 sets x alone, 1 sets y alone, and another value such as -1
                       // sets both.
                       if (e.component != 1) s.x = v.x;
                       if (e.component != 0) s.y = v.y;
                       // Stays set once an injected pad event has arrived; neither later device
                       // events nor a pad reset clear it.
                       injectedPad_ = injectedPad_ || e.injected;
                   },
                   [&](const TriggerEvent& e) {
                       pad_.triggers[index(e.which)] = std::clamp(e.value, 0.0f, 1.0f);
                       injectedPad_ = injectedPad_ || e.injected;
                   },
                   [&](const PadButtonEvent& e) {
                       const std::size_t i = bit(e.button);
                       if (e.down && !pad_.held[i]) pad_.wentDown[i] = true;
                       if (!e.down && pad_.held[i]) pad_.wentUp[i] = true;
                       pad_.held[i] = e.down;
                       injectedPad_ = injectedPad_ || e.injected;
                   },
                   [&](const PadResetEvent&) {
                       // An unplugged pad must not leave a stick deflected or a button held.
                       if (pad_.held[bit(GamepadButton::Back)])
                           apply(KeyEvent{KeyCode::Escape, false});
                       // Saved before pad_ is replaced, which forgets the held buttons. Escape was
                       // released through apply itself, so it goes up in this frame, not the next.
                       const auto wasHeld = pad_.held;
                       pad_ = PadState{};
                       pad_.wentUp = wasHeld; // so a held action lets go
                   },
                   [&](const PadChangeEvent& e) { padChanges_.push_back(e); },
               },
               event);
}

void Input::applyMouseButton(const MouseButtonEvent& e) {
    if (!validMouseButton(e.button)) return;
    const auto i = static_cast<std::size_t>(e.button);
    if (e.down) {
        // Pressed again before a short release was shown: one press that goes on.
        if (std::exchange(mouse_.releaseNextFrame[i], false)) return;
        if (!mouse_.held[i]) mouse_.down[i] = mouse_.held[i] = true;
    } else if (mouse_.held[i]) {
        // A click inside one frame (a touchpad tap) stays held for this frame, so whatever
        // looks at the button this frame sees the press; the release follows in the next.
        if (mouse_.down[i])
            mouse_.releaseNextFrame[i] = true;
        else {
            mouse_.up[i] = true;
            mouse_.held[i] = false;
        }
    }
}

void Input::applyTouch(const TouchEvent& e) {
    // A finger already lifted or canceled this frame no longer matches, so a quick second touch
    // with the same id starts its own record beside the ending one.
    auto active = std::find_if(touches_.begin(), touches_.end(), [&](const TouchRecord& r) {
        return r.touch.fingerId == e.fingerId && isDown(r.touch.phase) && !r.endedNow &&
               !r.canceledNow && !r.endNextFrame && !r.cancelNextFrame;
    });
    switch (e.action) {
    case TouchAction::Begin:
        // A second Begin for a finger still down counts as a move.
        if (active != touches_.end()) {
            active->touch.position = e.position;
            return;
        }
        {
            TouchRecord r;
            r.touch.fingerId = e.fingerId;
            r.touch.position = e.position;
            r.touch.phase = TouchPhase::Began;
            r.framePosition = e.position;
            r.beganNow = true;
            // Time runs from the end of the last tap to this start, and the count chains: 1, 2, 3
            // for three quick taps. Lifting at (100, 100) and touching at (130, 140) is 50 pixels
            // apart and still counts; a canceled touch leaves the last tap as it was.
            const bool again = now_ - lastTapTime_ <= multiTapSeconds &&
                               glm::distance(e.position, lastTapPosition_) <= multiTapPixels;
            r.touch.tapCount = again ? lastTapCount_ + 1 : 1;
            touches_.push_back(r);
        }
        return;
    case TouchAction::Move:
        if (active != touches_.end()) active->touch.position = e.position;
        return;
    case TouchAction::End:
    case TouchAction::Cancel:
        if (active == touches_.end()) return;
        {
            // A finger that began this frame shows Began now and its end in the next frame, as a
            // touch has one phase per frame.
            const bool cancel = e.action == TouchAction::Cancel;
            if (active->beganNow)
                (cancel ? active->cancelNextFrame : active->endNextFrame) = true;
            else
                (cancel ? active->canceledNow : active->endedNow) = true;
        }
        return;
    }
}

// Gives each touch its one phase for the frame, after all events are in, so several moves add up
// to one deltaPosition. Ended wins over Moved, but the last movement still shows in deltaPosition.
void Input::finishTouches(double now) {
    for (auto& r : touches_) {
        Touch& t = r.touch;
        if (r.beganNow) {
            t.phase = TouchPhase::Began;
            t.deltaPosition = {0, 0};
            t.deltaTime = 0;
        } else {
            t.deltaPosition = t.position - r.framePosition;
            t.deltaTime = static_cast<float>(now - r.lastReport);
            if (r.endedNow)
                t.phase = TouchPhase::Ended;
            else if (r.canceledNow)
                t.phase = TouchPhase::Canceled;
            else
                t.phase =
                    t.deltaPosition != Vec2(0, 0) ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        r.lastReport = now;
        if (t.phase == TouchPhase::Ended) {
            lastTapTime_ = now;
            lastTapPosition_ = t.position;
            lastTapCount_ = t.tapCount;
        }
    }
}

// Key input is eased while stick and virtual values are not, so smoothed and raw differ just in
// the key part. keyValue is kept apart from the result so that a stick cannot disturb the easing.
void Input::updateAxes(float dt) {
    for (auto& [name, a] : axes_) {
        const AxisBinding& b = a.binding;
        const float target = keyTarget(b);
        if (target != 0) {
            // Snap starts a reversal from 0. At 0.6 with target -1, sensitivity 3 and dt 0.1, the
            // key value becomes -0.3 with snap and 0.3 without.
            if (b.snap && a.keyValue * target < 0) a.keyValue = 0;
            a.keyValue = math::moveTowards(a.keyValue, target, b.sensitivity * dt);
        } else {
            a.keyValue = math::moveTowards(a.keyValue, 0, b.gravity * dt);
        }
        const float stickValue = stickComponent(b);
        auto v = virtualAxes_.find(name);
        const float virtualValue = v != virtualAxes_.end() ? v->second : 0.0f;
        // The inputs compete and are not summed: keys 0.4, stick -0.7 and virtual 0 give -0.7.
        a.smoothed = strongest({a.keyValue, stickValue, virtualValue});
        a.raw = strongest({target, stickValue, virtualValue});
    }
}

// While the game is blocked getKey answers false, so the target is 0 and updateAxes lets the key
// value sink to 0.
float Input::keyTarget(const AxisBinding& b) const {
    auto held = [&](const std::vector<KeyCode>& keys) {
        return std::any_of(keys.begin(), keys.end(), [&](KeyCode k) { return getKey(k); });
    };
    // Both directions held cancel out.
    return (held(b.positive) ? 1.0f : 0.0f) - (held(b.negative) ? 1.0f : 0.0f);
}

float Input::stickComponent(const AxisBinding& b) const {
    if (!b.stick) return 0;
    const Vec2 s = pad_.sticks[index(*b.stick)];
    return applyDeadZone(b.stickComponent == 0 ? s.x : s.y, b.deadZone);
}

// Folds the sources of a button into one held state and one press edge. Keys go through getKey, so
// while the game is blocked they count as up, and a key still held when the block ends shows as a
// new press if nothing else held the button.
void Input::updateButtons() {
    const bool touchDown = anyTouchDown();
    const bool touchBegan = anyTouchBegan();
    for (auto& [name, s] : buttons_) {
        const ButtonBinding& b = s.binding;
        bool held = false;
        bool wentDown = false;
        if (auto inj = injectedButtons_.find(name); inj != injectedButtons_.end()) {
            held = inj->second.held;
            wentDown = inj->second.wentDown;
        }
        for (KeyCode k : b.keys) {
            held = held || getKey(k);
            wentDown = wentDown || getKeyDown(k);
        }
        for (int m : b.mouseButtons) {
            held = held || getMouseButton(m);
            wentDown = wentDown || getMouseButtonDown(m);
        }
        for (GamepadButton g : b.gamepadButtons) {
            held = held || pad_.held[bit(g)];
            wentDown = wentDown || pad_.wentDown[bit(g)];
        }
        if (b.trigger) {
            const auto i = index(*b.trigger);
            const bool pulled = pad_.triggers[i] >= triggerThreshold;
            held = held || pulled;
            // The edge needs the value below the threshold at the start of the frame: 0.3 then 0.6
            // is a press, 0.6 then 0.8 is not.
            wentDown = wentDown || (pulled && pad_.frameTriggers[i] < triggerThreshold);
        }
        if (b.anyTouch) {
            held = held || touchDown;
            wentDown = wentDown || touchBegan;
        }
        // A press and release inside one frame still shows as down and up for that frame.
        const bool was = s.held;
        // A tap within a frame has was and held false but wentDown true, giving down and up
        // together. A release and new press within a frame has was and held true, giving neither.
        s.down = !was && (held || wentDown);
        s.up = (was || wentDown) && !held;
        s.held = held;
    }
}

// The sources rank: override, device sensor, right stick, mouse. Once a sensor reading has
// arrived, stick and mouse are no longer used.
void Input::updateAcceleration(World& world, float dt) {
    // Filtered even under an override, so that clearing it returns to a current reading.
    if (sensorSampled_)
        sensorFiltered_ = lowPass(sensorFiltered_, sensorSample_, dt, tiltTimeConstant);
    if (accelOverride_) {
        acceleration_ = *accelOverride_;
    } else if (sensorSampled_) {
        acceleration_ = sensorFiltered_;
    } else if (gamepadConnected()) {
        const Vec2 s = pad_.sticks[index(GamepadStick::Right)];
        acceleration_ = accelerationFromPointer(
            {applyDeadZone(s.x, tiltStickDeadZone), applyDeadZone(s.y, tiltStickDeadZone)});
    } else {
        const Vec2 half(static_cast<float>(world.screenWidth()) * 0.5f,
                        static_cast<float>(world.screenHeight()) * 0.5f);
        // Offset from the centre in half screens: on 800 by 600 the pointer at (600, 300) gives
        // (0.5, 0). The lower bound of 1 avoids dividing by zero for a screen without size.
        const Vec2 offset = (mouse_.position - half) / glm::max(half, Vec2(1));
        acceleration_ = accelerationFromPointer(offset);
    }
}

bool Input::anyTouchDown() const {
    return std::any_of(touches_.begin(), touches_.end(),
                       [](const TouchRecord& r) { return isDown(r.touch.phase); });
}

bool Input::anyTouchBegan() const {
    return std::any_of(touches_.begin(), touches_.end(),
                       [](const TouchRecord& r) { return r.touch.phase == TouchPhase::Began; });
}

// ---- queries ------------------------------------------------------------------------------

void Input::warnUnknown(std::string_view what, std::string_view name) const {
    // The kind is part of the key, so an axis and a button of the same name each get their
    // warning. Names are remembered so that a query repeated per frame logs once.
    std::string key = std::string(what) + ":" + std::string(name);
    if (warned_.insert(key).second)
        log::warning(std::string("Input: no ") + std::string(what) + " named \"" +
                     std::string(name) + "\"");
}

// Gives no warning, because getAxis still tries the virtual axes after a miss.
const Input::AxisState* Input::axisState(std::string_view name) const {
    auto it = axes_.find(name);
    return it != axes_.end() ? &it->second : nullptr;
}

const Input::ButtonState* Input::buttonState(std::string_view name) const {
    auto it = buttons_.find(name);
    if (it != buttons_.end()) return &it->second;
    warnUnknown("button", name);
    return nullptr;
}

float Input::getAxis(std::string_view axis) const {
    if (gameBlocked_) return 0;
    if (const AxisState* a = axisState(axis)) return a->smoothed;
    if (auto v = virtualAxes_.find(axis); v != virtualAxes_.end()) return v->second;
    warnUnknown("axis", axis);
    return 0;
}

float Input::getAxisRaw(std::string_view axis) const {
    if (gameBlocked_) return 0;
    if (const AxisState* a = axisState(axis)) return a->raw;
    if (auto v = virtualAxes_.find(axis); v != virtualAxes_.end()) return v->second;
    warnUnknown("axis", axis);
    return 0;
}

// Skips the queue and keeps its value until set again, so a widget has to set 0 when let go.
void Input::setVirtualAxis(std::string_view axis, float value) {
    const float v = std::clamp(value, -1.0f, 1.0f);
    if (auto it = virtualAxes_.find(axis); it != virtualAxes_.end())
        it->second = v;
    else
        virtualAxes_.emplace(std::string(axis), v);
    // Readers this frame see the widget's value at once, combined like in beginFrame.
    if (auto it = axes_.find(axis); it != axes_.end()) {
        AxisState& a = it->second;
        a.smoothed = strongest({a.keyValue, stickComponent(a.binding), v});
        a.raw = strongest({keyTarget(a.binding), stickComponent(a.binding), v});
    }
}

void Input::bindAxis(AxisBinding binding) {
    // Copied before the binding is moved from. Binding again replaces the whole state, so the
    // easing of the key value starts over.
    std::string name = binding.name;
    AxisState s;
    s.binding = std::move(binding);
    axes_.insert_or_assign(std::move(name), std::move(s));
}

const AxisBinding* Input::axisBinding(std::string_view axis) const {
    const AxisState* a = axisState(axis);
    return a ? &a->binding : nullptr;
}

void Input::bindButton(ButtonBinding binding) {
    std::string name = binding.name;
    ButtonState s;
    s.binding = std::move(binding);
    buttons_.insert_or_assign(std::move(name), std::move(s));
}

bool Input::getButton(std::string_view button) const {
    // Looked up before the block is tested, so a wrong name is reported even while the game is
    // blocked; getAxis returns earlier and stays silent.
    const ButtonState* s = buttonState(button);
    return !gameBlocked_ && s && s->held;
}

bool Input::getButtonDown(std::string_view button) const {
    const ButtonState* s = buttonState(button);
    return !gameBlocked_ && s && s->down;
}

bool Input::getButtonUp(std::string_view button) const {
    const ButtonState* s = buttonState(button);
    return !gameBlocked_ && s && s->up;
}

bool Input::getKey(KeyCode key) const {
    return !gameBlocked_ && validKey(key) && keysHeld_[bit(key)];
}
bool Input::getKeyDown(KeyCode key) const {
    return !gameBlocked_ && validKey(key) && keysDown_[bit(key)];
}
bool Input::getKeyUp(KeyCode key) const {
    return !gameBlocked_ && validKey(key) && keysUp_[bit(key)];
}

// i is a place in this frame's list, not a finger id, and a finger's place can shift as others are
// removed.
Touch Input::getTouch(int i) const {
    if (i < 0 || i >= touchCount()) {
        log::error("Input: no touch " + std::to_string(i) + " (" + std::to_string(touchCount()) +
                   " on the screen)");
        return Touch{};
    }
    return touches_[static_cast<std::size_t>(i)].touch;
}

std::vector<Touch> Input::touches() const {
    std::vector<Touch> out;
    out.reserve(touches_.size());
    for (const auto& r : touches_)
        out.push_back(r.touch);
    return out;
}

// Does not look at gameBlocked_, unlike the key queries; the same goes for touches and gamepad
// buttons.
bool Input::getMouseButton(int b) const {
    return validMouseButton(b) && mouse_.held[static_cast<std::size_t>(b)];
}
bool Input::getMouseButtonDown(int b) const {
    return validMouseButton(b) && mouse_.down[static_cast<std::size_t>(b)];
}
bool Input::getMouseButtonUp(int b) const {
    return validMouseButton(b) && mouse_.up[static_cast<std::size_t>(b)];
}

Vec2 Input::stick(GamepadStick which) const {
    if (gameBlocked_) return {0, 0};
    return pad_.sticks[index(which)];
}
bool Input::getGamepadButton(GamepadButton button) const {
    return pad_.held[bit(button)];
}
bool Input::getGamepadButtonDown(GamepadButton button) const {
    return pad_.wentDown[bit(button)];
}
bool Input::getGamepadButtonUp(GamepadButton button) const {
    return pad_.wentUp[bit(button)];
}

// ---- injection ----------------------------------------------------------------------------

void Input::pressKey(KeyCode key) {
    // Takes effect in the next beginFrame and holds until releaseKey.
    queue(KeyEvent{key, true});
}
void Input::releaseKey(KeyCode key) {
    queue(KeyEvent{key, false});
}
// Needs a matching call with false: the injected state stays held across frames.
void Input::setButton(std::string_view button, bool down) {
    queue(NamedButtonEvent{std::string(button), down});
}
void Input::setMousePosition(Vec2 position) {
    queue(MouseMoveEvent{position});
}
void Input::setMouseButton(int button, bool down) {
    queue(MouseButtonEvent{button, down});
}
void Input::addScroll(Vec2 delta) {
    queue(ScrollEvent{delta});
}
void Input::beginTouch(int id, Vec2 pos) {
    queue(TouchEvent{TouchAction::Begin, id, pos});
}
void Input::moveTouch(int id, Vec2 pos) {
    queue(TouchEvent{TouchAction::Move, id, pos});
}
void Input::endTouch(int id) {
    // The position is ignored; the touch ends where it last was.
    queue(TouchEvent{TouchAction::End, id, {}});
}
void Input::cancelTouch(int id) {
    queue(TouchEvent{TouchAction::Cancel, id, {}});
}
void Input::setAcceleration(Vec3 a) {
    // Overrides sensor, stick and mouse until clearAcceleration.
    queue(AccelOverrideEvent{a});
}
void Input::clearAcceleration() {
    queue(AccelOverrideEvent{std::nullopt});
}
void Input::setStick(GamepadStick which, Vec2 value) {
    queue(StickEvent{which, -1, value, true});
}
void Input::setTrigger(GamepadTrigger which, float value) {
    queue(TriggerEvent{which, value, true});
}
void Input::setGamepadButton(GamepadButton button, bool down) {
    queue(PadButtonEvent{button, down, true});
}

void Input::announceGamepad(bool connected, std::string name) {
    // Listed in padChanges_ for one frame; startFrame empties it.
    queue(PadChangeEvent{connected, std::move(name)});
}

} // namespace eng
