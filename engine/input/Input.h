#pragma once
// The player's input as behaviours read it: named axes and buttons, keys, touches, the pointer
// and the device tilt. Device events (SDL, while a window is open) and injected events (tests,
// the autopilot) travel the same way: they are queued and take effect together in step 1 of
// the next frame, so "went down this frame" holds for exactly one frame.
//
// Sources:
//  - keyboard, mouse, touch screen, accelerometer and gamepads through SDL (hotplugged pads are
//    opened and closed while running); touch-emulated mouse events are ignored, fingers arrive
//    as touches;
//  - the on-screen joystick writes a virtual axis value that is held until changed;
//  - the inject methods below.
// Axes combine their sources by largest magnitude. Screen positions are pixels with the origin
// bottom-left and y up; the screen is World::screenWidth() x screenHeight().

#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_sensor.h>

#include <array>
#include <bitset>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputBindings.h"
#include "engine/input/KeyCode.h"
#include "engine/input/TiltCalibrator.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/math/Math.h"
#include "engine/platform/SdlEventPump.h"

namespace eng {

class Input : public Subsystem, public SdlEventListener {
  public:
    static constexpr int mouseButtonCount = 5;

    explicit Input(World& world);
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The World's input; null when it has none.
    static Input* of(World& world);

    // Step 1: reset this frame's edges, apply the queued events, update axes, buttons and
    // tilt, then let the touch dispatcher raise its events.
    void beginFrame(World& world) override;
    // Translates one SDL event into queued input events.
    void onSdlEvent(World& world, const SDL_Event& event) override;

    // ---- named axes: -1..1 ---------------------------------------------------------------
    // Smoothed: keys ramp toward ±1 and fall back with the binding's rates; stick and virtual
    // values pass through (the stick after its dead zone).
    float getAxis(std::string_view axis) const;
    // Unsmoothed: keys give -1, 0 or 1.
    float getAxisRaw(std::string_view axis) const;
    // The on-screen joystick's value for `axis` (clamped to -1..1), held until changed.
    void setVirtualAxis(std::string_view axis, float value);
    // Adds or replaces the binding of that name.
    void bindAxis(AxisBinding binding);
    const AxisBinding* axisBinding(std::string_view axis) const;

    // ---- named buttons ("Fire1") ---------------------------------------------------------
    bool getButton(std::string_view button) const;
    bool getButtonDown(std::string_view button) const;
    bool getButtonUp(std::string_view button) const;
    void bindButton(ButtonBinding binding);

    // ---- keys ----------------------------------------------------------------------------
    bool getKey(KeyCode key) const;
    bool getKeyDown(KeyCode key) const;
    bool getKeyUp(KeyCode key) const;

    // ---- touches, in the order the fingers went down --------------------------------------
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // Out of range: an empty touch (finger id -1) and an error line.
    Touch getTouch(int index) const;
    std::vector<Touch> touches() const;

    // ---- pointer -------------------------------------------------------------------------
    // A mouse button pressed and released inside one frame reads held (and down) in that frame
    // and up in the next, as a finger does, so no click is too short to be seen. When a button
    // reads both up and down in one frame, the release came first.
    Vec2 mousePosition() const { return mouse_.position; }
    Vec2 mouseDelta() const { return mouse_.position - mouse_.framePosition; }
    bool getMouseButton(int button) const;
    bool getMouseButtonDown(int button) const;
    bool getMouseButtonUp(int button) const;
    Vec2 mouseScrollDelta() const { return gameBlocked_ ? Vec2{0, 0} : mouse_.scroll; }

    // ---- tilt (see TiltMapping.h for the axes) -------------------------------------------
    Vec3 acceleration() const { return acceleration_; }
    bool hasAccelerometer() const { return accelerometer_ != nullptr; }
    // The tilt is a real one: an accelerometer is open, or a tilt was injected in its place.
    // Without one, acceleration() only imitates a tilt from the right stick or the mouse.
    bool hasTiltSensor() const { return hasAccelerometer() || accelOverride_.has_value(); }

    // ---- gamepad -------------------------------------------------------------------------
    // A real pad is open, or one was injected through the gamepad inject methods.
    bool gamepadConnected() const { return !pads_.empty() || injectedPad_; }
    Vec2 stick(GamepadStick which) const;
    bool getGamepadButton(GamepadButton button) const;
    bool getGamepadButtonDown(GamepadButton button) const;
    bool getGamepadButtonUp(GamepadButton button) const;
    // Pads plugged in or pulled out in this frame, for a notice on the screen.
    struct GamepadChange {
        bool connected = false;
        std::string name; // the pad's name, as its mapping gives it
    };
    const std::vector<GamepadChange>& gamepadChanges() const { return padChanges_; }

    TouchDispatcher& touchDispatcher() { return dispatcher_; }

    // ---- a screen that takes the controls (a full-screen ad) ------------------------------
    // While blocked, keys, named buttons, axes, sticks and the wheel read as untouched and the
    // touch dispatcher stays quiet; the pointer and the touches still reach the UI, where the
    // blocking screen's own widgets lie on top of everything.
    void blockGame(bool blocked) { gameBlocked_ = blocked; }
    bool gameBlocked() const { return gameBlocked_; }
    TiltCalibrator& tiltCalibrator() { return calibrator_; }

    // ---- injection: queued, applied by the next beginFrame --------------------------------
    void pressKey(KeyCode key);
    void releaseKey(KeyCode key);
    // Holds or releases a named button on its own, beside its bound controls.
    void setButton(std::string_view button, bool down);
    void setMousePosition(Vec2 position);
    void setMouseButton(int button, bool down);
    void addScroll(Vec2 delta);
    void beginTouch(int fingerId, Vec2 position);
    void moveTouch(int fingerId, Vec2 position);
    void endTouch(int fingerId);
    void cancelTouch(int fingerId);
    // Overrides the device tilt until clearAcceleration().
    void setAcceleration(Vec3 acceleration);
    void clearAcceleration();
    // Raw stick position before the dead zone; y positive forward.
    void setStick(GamepadStick which, Vec2 value);
    void setTrigger(GamepadTrigger which, float value);
    void setGamepadButton(GamepadButton button, bool down);
    // Reports a pad plugged in or pulled out, as the device layer does.
    void announceGamepad(bool connected, std::string name);

  private:
    // ---- queued events ----
    struct KeyEvent {
        KeyCode key;
        bool down;
    };
    struct NamedButtonEvent {
        std::string name;
        bool down;
    };
    struct MouseMoveEvent {
        Vec2 position;
    };
    struct MouseButtonEvent {
        int button;
        bool down;
    };
    struct ScrollEvent {
        Vec2 delta;
    };
    enum class TouchAction { Begin, Move, End, Cancel };
    struct TouchEvent {
        TouchAction action;
        int fingerId;
        Vec2 position;
    };
    struct AccelOverrideEvent {
        std::optional<Vec3> value;
    };
    struct SensorEvent {
        Vec3 acceleration;
    };
    // component: 0 = x, 1 = y, -1 = both.
    struct StickEvent {
        GamepadStick which;
        int component;
        Vec2 value;
        bool injected;
    };
    struct TriggerEvent {
        GamepadTrigger which;
        float value;
        bool injected;
    };
    struct PadButtonEvent {
        GamepadButton button;
        bool down;
        bool injected;
    };
    struct PadResetEvent {};
    using PadChangeEvent = GamepadChange;
    using Event = std::variant<KeyEvent, NamedButtonEvent, MouseMoveEvent, MouseButtonEvent,
                               ScrollEvent, TouchEvent, AccelOverrideEvent, SensorEvent, StickEvent,
                               TriggerEvent, PadButtonEvent, PadResetEvent, PadChangeEvent>;

    struct TouchRecord {
        Touch touch;
        Vec2 framePosition{0, 0}; // where the finger was when this frame began
        double lastReport = 0;    // real time of its previous report
        bool beganNow = false, endedNow = false, canceledNow = false;
        bool endNextFrame = false, cancelNextFrame = false; // lifted in the frame it went down
    };
    struct MouseState {
        Vec2 position{0, 0};
        Vec2 framePosition{0, 0};
        std::array<bool, mouseButtonCount> held{}, down{}, up{};
        std::array<bool, mouseButtonCount> releaseNextFrame{}; // released in the frame it went down
        Vec2 scroll{0, 0};
    };
    struct PadState {
        std::array<Vec2, 2> sticks{};
        std::array<float, 2> triggers{};
        std::array<float, 2> frameTriggers{};
        std::bitset<gamepadButtonCount> held, wentDown, wentUp;
    };
    struct AxisState {
        AxisBinding binding;
        float keyValue = 0; // smoothed keyboard part
        float smoothed = 0;
        float raw = 0;
    };
    struct ButtonState {
        ButtonBinding binding;
        bool held = false, down = false, up = false;
    };
    struct NamedInjection {
        bool held = false, wentDown = false;
    };

    void queue(Event e) { queue_.push_back(std::move(e)); }
    void startFrame();
    void startTouches();
    void apply(const Event& e);
    void applyMouseButton(const MouseButtonEvent& e);
    void applyTouch(const TouchEvent& e);
    void finishTouches(double now);
    void updateAxes(float dt);
    void updateButtons();
    void updateAcceleration(World& world, float dt);
    float keyTarget(const AxisBinding& b) const;
    float stickComponent(const AxisBinding& b) const;
    bool anyTouchDown() const;
    bool anyTouchBegan() const;
    const AxisState* axisState(std::string_view name) const;
    const ButtonState* buttonState(std::string_view name) const;
    void warnUnknown(std::string_view what, std::string_view name) const;

    // SDL side (InputSdl.cpp)
    void openAccelerometer();
    void openPad(int deviceIndex);
    void closePad(SDL_JoystickID instance);
    void closeAll();
    int fingerSlot(SDL_FingerID finger, bool allocate);
    void releaseFinger(SDL_FingerID finger);

    World& world_;
    bool gameBlocked_ = false;
    std::vector<Event> queue_;
    double now_ = 0; // real time of the frame being taken in

    std::bitset<keyCodeCount> keysHeld_, keysDown_, keysUp_;
    MouseState mouse_;
    bool mousePlaced_ = false;
    PadState pad_;
    bool injectedPad_ = false;
    std::vector<GamepadChange> padChanges_;
    std::vector<TouchRecord> touches_;
    double lastTapTime_ = -1e9;
    Vec2 lastTapPosition_{0, 0};
    int lastTapCount_ = 0;

    std::map<std::string, AxisState, std::less<>> axes_;
    std::map<std::string, float, std::less<>> virtualAxes_;
    std::map<std::string, ButtonState, std::less<>> buttons_;
    std::map<std::string, NamedInjection, std::less<>> injectedButtons_;
    mutable std::set<std::string, std::less<>> warned_;

    std::optional<Vec3> accelOverride_;
    Vec3 sensorSample_{0, 0, 0};
    bool sensorSampled_ = false;
    Vec3 sensorFiltered_{0, 0, 0};
    Vec3 acceleration_{0, 0, -1};

    SDL_Sensor* accelerometer_ = nullptr;
    SDL_SensorID accelerometerId_ = -1;
    std::vector<SDL_GameController*> pads_;
    std::vector<std::pair<SDL_FingerID, int>> fingers_;

    TouchDispatcher dispatcher_;
    TiltCalibrator calibrator_{*this};
};

} // namespace eng
