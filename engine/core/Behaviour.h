#pragma once
// A behaviour is a component that the engine calls at the moments of an object's life:
// create (awake), enable, start, physics step, update, late update, GUI pass, disable, destroy,
// contacts and triggers.

#include <array>
#include <string_view>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/math/Math.h"

namespace eng {

class Collision;
class Collider;
class Random;
class SettingsStore;
struct Time;

// The passes of a frame that call every behaviour (fixed step, update, late update, GUI).
enum class FrameHook { FixedUpdate, Update, LateUpdate, GUI };
inline constexpr int kFrameHooks = 4;

class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& o);
    Behaviour& operator=(const Behaviour&) { return *this; }
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled, on an active object, and not destroyed: it gets callbacks.
    bool isActiveAndEnabled() const { return live_; }
    bool started() const { return started_; }

    // Moments of the object's life.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // The four that come every frame: a behaviour that does not override one is called for it
    // once, then no more (the World leaves it out of that pass). An override therefore never
    // calls Behaviour's own.
    virtual void fixedUpdate();
    virtual void update();
    virtual void lateUpdate();
    virtual void onGUI();
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onApplicationFocus(bool) {}
    virtual void onApplicationPause(bool) {}

    // Delayed calls in game time, named after their operation (see ZR_INVOKE).
    template <class T> void invoke(void (T::*op)(), const char* name, float delay);
    template <class T>
    void invokeRepeating(void (T::*op)(), const char* name, float delay, float rate);
    bool isInvoking() const;
    bool isInvoking(std::string_view name) const;
    void cancelInvoke();
    void cancelInvoke(std::string_view name);

    // Routines that wait and resume; they stop when the object is deactivated or destroyed.
    CoroutineId startCoroutine(Coroutine routine, const char* name = "coroutine");
    void stopCoroutine(CoroutineId id);
    void stopAllCoroutines();

    // Shortcuts into the World.
    Time& time() const;
    Random& random() const;
    SettingsStore& settings() const;

private:
    friend class World;
    friend class GameObject;
    void addDelayedCall(const char* name, std::function<void()> fn, float delay, float rate);
    // Brings callbacks in line with enabled/active state: awake, onEnable, onDisable.
    void refreshLive();

    bool enabled_ = true;
    bool live_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool liveQueued_ = false;
    int listIndex_ = -1;
    // Places in the World's list of each per-frame pass (FrameHook); -1 once left out.
    std::array<int, kFrameHooks> hookIndex_{-1, -1, -1, -1};
    void skipHook(FrameHook h);
};

template <class T> void Behaviour::invoke(void (T::*op)(), const char* name, float delay) {
    static_assert(std::is_base_of_v<Behaviour, T>);
    T* self = static_cast<T*>(this);
    addDelayedCall(name, [self, op] { (self->*op)(); }, delay, -1.0f);
}

template <class T>
void Behaviour::invokeRepeating(void (T::*op)(), const char* name, float delay, float rate) {
    static_assert(std::is_base_of_v<Behaviour, T>);
    T* self = static_cast<T*>(this);
    addDelayedCall(name, [self, op] { (self->*op)(); }, delay, rate);
}

} // namespace eng

// Schedules a member operation by its own name: ZR_INVOKE(Explode, 2.0f).
#define ZR_INVOKE(op, delay)                                                                    \
    this->invoke(&std::remove_cvref_t<decltype(*this)>::op, #op, (delay))
#define ZR_INVOKE_REPEATING(op, delay, rate)                                                    \
    this->invokeRepeating(&std::remove_cvref_t<decltype(*this)>::op, #op, (delay), (rate))
#define ZR_START_COROUTINE(routine) this->startCoroutine(routine, #routine)
