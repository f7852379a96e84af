// Input's SDL side: event translation and the devices it opens (accelerometer, gamepads).

#include <SDL2/SDL.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/TiltMapping.h"

namespace eng {

namespace {
// Works on the keycode, so the letter follows the user's keyboard layout and not the key's place.
// A key without a counterpart gives nullopt, and the caller then queues nothing.
std::optional<KeyCode> keyFromSdl(SDL_Keycode k) {
    // Shifts a key by its distance from the start of its run: SDLK_c lies 2 after SDLK_a, so it
    // becomes KeyCode::A + 2, which is C. This needs KeyCode to keep letters, digits and F keys in
    // unbroken runs in the same order as SDL.
    auto offset = [](SDL_Keycode from, KeyCode base, SDL_Keycode key) {
        return static_cast<KeyCode>(static_cast<int>(base) + static_cast<int>(key - from));
    };
    if (k >= SDLK_a && k <= SDLK_z) return offset(SDLK_a, KeyCode::A, k);
    if (k >= SDLK_0 && k <= SDLK_9) return offset(SDLK_0, KeyCode::Alpha0, k);
    if (k >= SDLK_F1 && k <= SDLK_F12) return offset(SDLK_F1, KeyCode::F1, k);
    switch (k) {
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return KeyCode::Escape; // the Android back key
    case SDLK_RETURN:
        return KeyCode::Return;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    default:
        return std::nullopt;
    }
}

// Buttons outside this list give nullopt and are dropped by onSdlEvent, so a new GamepadButton
// stays silent until it has a case here.
std::optional<GamepadButton> padButtonFromSdl(Uint8 b) {
    switch (b) {
    case SDL_CONTROLLER_BUTTON_A:
        return GamepadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
        return GamepadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
        return GamepadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
        return GamepadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
        return GamepadButton::Back;
    case SDL_CONTROLLER_BUTTON_START:
        return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return GamepadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return GamepadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return GamepadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return GamepadButton::DpadRight;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        return GamepadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        return GamepadButton::RightStick;
    default:
        return std::nullopt;
    }
}

// SDL's 0 is the left button; ours is 0 left, 1 right, 2 middle, then the side buttons.
int mouseButtonFromSdl(Uint8 b) {
    // The results 0 to 4 are indices below Input::mouseButtonCount; -1 stands for a button with no
    // index.
    switch (b) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    case SDL_BUTTON_X1:
        return 3;
    case SDL_BUTTON_X2:
        return 4;
    default:
        return -1;
    }
}

float axisValue(Sint16 v) {
    // The 16-bit range is lopsided: 32767 gives exactly 1, but -32768 gives slightly less than -1,
    // which the clamp brings back to -1.
    return std::clamp(static_cast<float>(v) / 32767.0f, -1.0f, 1.0f);
}

ScreenOrientation screenOrientation() {
    // The display can only be asked once SDL's video part runs. Without it, and for an unknown
    // orientation, the sensor reading is mapped as for portrait.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return ScreenOrientation::Portrait;
    switch (SDL_GetDisplayOrientation(0)) {
    case SDL_ORIENTATION_LANDSCAPE:
        return ScreenOrientation::Landscape;
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
        return ScreenOrientation::LandscapeFlipped;
    case SDL_ORIENTATION_PORTRAIT_FLIPPED:
        return ScreenOrientation::PortraitFlipped;
    default:
        return ScreenOrientation::Portrait;
    }
}
// Mouse positions come in the window's points; the screen is the drawable's pixels, which on
// a high-DPI display are more. Events without a live window (made up by hand) count 1:1.
Vec2 pixelsPerPoint(Uint32 windowId, float width, float height) {
    // An id whose window is gone gives null, which leaves w and h at 0 and so takes the 1:1 return
    // below, before anything is divided by them.
    SDL_Window* window = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetWindowFromID(windowId) : nullptr;
    int w = 0, h = 0;
    if (window) SDL_GetWindowSize(window, &w, &h);
    if (w <= 0 || h <= 0) return Vec2(1.0f);
    // A 1600 pixel wide screen in a window 800 points wide gives a factor of 2 for x.
    return {width / static_cast<float>(w), height / static_cast<float>(h)};
}
} // namespace

// Changes no key, pointer or touch state itself: it appends events to the queue, and their order
// there is the order in which beginFrame sees them. Only the device list and the finger ids change
// at once.
void Input::onSdlEvent(World& world, const SDL_Event& e) {
    const auto height = static_cast<float>(world.screenHeight());
    const auto width = static_cast<float>(world.screenWidth());
    // Window coordinates have y down from the top.
    auto screenPoint = [&](Uint32 windowId, float x, float y) {
        const Vec2 scale = pixelsPerPoint(windowId, width, height);
        // Scaling comes before the flip because height is in pixels. With a height of 1200 and a
        // factor of 2, a y of 50 points from the top is 100 pixels down, so 1100 from the bottom.
        return Vec2(x * scale.x, height - y * scale.y);
    };

    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (e.key.repeat) return; // held keys go down once
        if (auto k = keyFromSdl(e.key.keysym.sym)) queue(KeyEvent{*k, e.type == SDL_KEYDOWN});
        return;

    // Mouse events that SDL makes up from touches would report every finger twice.
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        queue(MouseMoveEvent{
            screenPoint(e.motion.windowID, static_cast<float>(e.motion.x),
                        static_cast<float>(e.motion.y))});
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID) return;
        // The position goes ahead of the button, so the press or release is applied where the
        // click happened even if no motion event came before it.
        queue(MouseMoveEvent{
            screenPoint(e.button.windowID, static_cast<float>(e.button.x),
                        static_cast<float>(e.button.y))});
        queue(MouseButtonEvent{mouseButtonFromSdl(e.button.button), e.type == SDL_MOUSEBUTTONDOWN});
        return;
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
        // SDL negates both wheel values when the system uses flipped scrolling; multiplying by -1
        // restores the usual sign.
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        queue(
            ScrollEvent{Vec2(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)) * flip});
        return;
    }

    // Finger positions are fractions of the window.
    case SDL_FINGERDOWN:
        // Only a finger going down may take a new id. Its y fraction counts from the top: 0.25 on
        // a 1200 pixel high screen becomes 900 from the bottom.
        queue(TouchEvent{TouchAction::Begin, fingerSlot(e.tfinger.fingerId, true),
                         Vec2(e.tfinger.x * width, (1.0f - e.tfinger.y) * height)});
        return;
    case SDL_FINGERMOTION:
        // A finger that has no id, because its going down was not seen, gives -1 and its motion is
        // dropped.
        if (int id = fingerSlot(e.tfinger.fingerId, false); id >= 0)
            queue(TouchEvent{TouchAction::Move, id,
                             Vec2(e.tfinger.x * width, (1.0f - e.tfinger.y) * height)});
        return;
    case SDL_FINGERUP:
        if (int id = fingerSlot(e.tfinger.fingerId, false); id >= 0) {
            // The End event carries an empty position, so the place where the finger lifted is
            // sent as a last Move before it.
            queue(TouchEvent{TouchAction::Move, id,
                             Vec2(e.tfinger.x * width, (1.0f - e.tfinger.y) * height)});
            queue(TouchEvent{TouchAction::End, id, {}});
            // The id is free as soon as its End is queued. A new finger may take it within the
            // same frame, and its Begin then stands behind that End in the queue.
            releaseFinger(e.tfinger.fingerId);
        }
        return;

    case SDL_CONTROLLERDEVICEADDED:
        // For an added pad SDL's which is a device index, while for a removed one it is the
        // instance id, so openPad and closePad take different kinds of number.
        openPad(e.cdevice.which);
        return;
    case SDL_CONTROLLERDEVICEREMOVED:
        closePad(e.cdevice.which);
        // Queued whether or not closePad knew the pad. PadState is shared by all pads, and a pad
        // pulled out with a button held sends its state to no one afterwards.
        queue(PadResetEvent{});
        return;
    case SDL_CONTROLLERAXISMOTION: {
        const float v = axisValue(e.caxis.value);
        // SDL reports each stick axis on its own, so an event names the one component it carries
        // and leaves the other at 0 as filler. The closing false marks values from a real device
        // as opposed to injected ones.
        switch (e.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            queue(StickEvent{GamepadStick::Left, 0, {v, 0}, false});
            break;
        case SDL_CONTROLLER_AXIS_LEFTY: // SDL's stick y points down
            queue(StickEvent{GamepadStick::Left, 1, {0, -v}, false});
            break;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            queue(StickEvent{GamepadStick::Right, 0, {v, 0}, false});
            break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            queue(StickEvent{GamepadStick::Right, 1, {0, -v}, false});
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            // Triggers rest at 0 and run to 32767, so v is 0 to 1 here and needs no sign change.
            queue(TriggerEvent{GamepadTrigger::Left, v, false});
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            queue(TriggerEvent{GamepadTrigger::Right, v, false});
            break;
        default:
            break;
        }
        return;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (auto b = padButtonFromSdl(e.cbutton.button)) {
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            queue(PadButtonEvent{*b, down, false});
            // The pad's back button is the game's back key, like Escape.
            if (*b == GamepadButton::Back) queue(KeyEvent{KeyCode::Escape, down});
        }
        return;

    case SDL_SENSORUPDATE:
        // The pointer is checked first because closeAll clears it but leaves the old id in place.
        // The instance id then filters out readings of other sensors.
        if (accelerometer_ && e.sensor.which == accelerometerId_)
            queue(SensorEvent{accelerationFromSensor(
                Vec3(e.sensor.data[0], e.sensor.data[1], e.sensor.data[2]), screenOrientation())});
        return;
    default:
        return;
    }
}

// ---- devices ------------------------------------------------------------------------------

void Input::openAccelerometer() {
    // Takes the first accelerometer that opens; one that fails to open is passed over and the
    // search goes on. If none opens, accelerometer_ stays null and hasAccelerometer() is false.
    if (!SDL_WasInit(SDL_INIT_SENSOR)) return;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
        if (SDL_Sensor* s = SDL_SensorOpen(i)) {
            accelerometer_ = s;
            // Sensor events carry the instance id, not the device index i, so this is what
            // onSdlEvent compares with.
            accelerometerId_ = SDL_SensorGetInstanceID(s);
            log::debug(std::string("Input: accelerometer ") + SDL_SensorGetName(s));
            return;
        }
    }
}

// Opening is what makes SDL deliver a pad's axis and button events. The pad joins pads_, which
// owns it until closePad or closeAll.
void Input::openPad(int deviceIndex) {
    // A device index can shift as pads come and go, but the instance id stays with a pad while it
    // is connected, so duplicates are found by that.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // SDL announces pads present at start-up as well; each is opened once.
    for (auto* p : pads_)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p)) == id) return;
    // On failure the pad is neither stored nor announced, so gamepadConnected() does not count it.
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        log::warning(std::string("Input: cannot open gamepad: ") + SDL_GetError());
        return;
    }
    pads_.push_back(pad);
    // SDL may give no name. The log then says "unnamed", while the announcement carries an empty
    // string.
    const char* name = SDL_GameControllerName(pad);
    log::debug(std::string("Input: gamepad connected: ") + (name ? name : "unnamed"));
    announceGamepad(true, name ? name : "");
}

void Input::closePad(SDL_JoystickID instance) {
    auto it = std::find_if(pads_.begin(), pads_.end(), [&](SDL_GameController* p) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p)) == instance;
    });
    // A pad that was never opened, or is already closed, ends here, so a removal is announced only
    // for a pad that was in pads_.
    if (it == pads_.end()) return;
    SDL_GameControllerClose(*it);
    pads_.erase(it);
    log::debug("Input: gamepad disconnected");
    announceGamepad(false, "");
}

// Closes the devices without announcing it. Emptying the list and clearing the pointer lets a
// second call find nothing to close; queued events and finger ids are left as they are.
void Input::closeAll() {
    for (auto* p : pads_)
        SDL_GameControllerClose(p);
    pads_.clear();
    if (accelerometer_) SDL_SensorClose(accelerometer_);
    accelerometer_ = nullptr;
}

// Fingers get small ids, the lowest free one first, as touch screens number them.
int Input::fingerSlot(SDL_FingerID finger, bool allocate) {
    // A finger that already has an id keeps it, whatever allocate says.
    for (auto& [f, id] : fingers_)
        if (f == finger) return id;
    if (!allocate) return -1;
    // Counts up until no entry uses the id. With 0, 1 and 2 down and 1 lifted, the next finger
    // gets 1, not 3.
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [&](const auto& entry) { return entry.second == id; }))
        ++id;
    fingers_.emplace_back(finger, id);
    return id;
}

void Input::releaseFinger(SDL_FingerID finger) {
    // Removing the entry is what frees the id for fingerSlot; a finger that is not listed changes
    // nothing.
    std::erase_if(fingers_, [&](const auto& entry) { return entry.first == finger; });
}

} // namespace eng
