#pragma once
// Routines that wait and resume: C++20 coroutines run by the World.
//
//   eng::Coroutine Fade::run() {
//       co_await eng::waitSeconds(2);      // game time: stands still while the game is frozen
//       co_await eng::waitRealtime(3);     // wall clock: runs while the game is frozen
//       co_await eng::nextFrame();
//       co_await otherRoutine();           // runs the inner routine to its end
//   }
//   startCoroutine(run(), "run");

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace eng {

struct CoroutineWait {
    enum class Kind { None, NextFrame, GameTime, RealTime, Until };
    Kind kind = Kind::None;
    double seconds = 0;             // relative, turned into a deadline by the scheduler
    std::function<bool()> until;    // Kind::Until: resume once this returns true
};

class Coroutine {
public:
    struct promise_type;
    using handle_type = std::coroutine_handle<promise_type>;

    struct promise_type {
        CoroutineWait wait;
        handle_type child;  // inner routine being awaited
        handle_type parent; // routine awaiting this one
        std::exception_ptr error;

        Coroutine get_return_object() { return Coroutine(handle_type::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct WaitAwaiter {
            promise_type& p;
            CoroutineWait w;
            bool await_ready() const noexcept { return false; }
            void await_suspend(handle_type) noexcept { p.wait = std::move(w); }
            void await_resume() noexcept { p.wait = {}; }
        };
        WaitAwaiter await_transform(CoroutineWait w) { return {*this, std::move(w)}; }

        struct ChildAwaiter {
            promise_type& p;
            handle_type childHandle;
            bool await_ready() const noexcept { return !childHandle || childHandle.done(); }
            bool await_suspend(handle_type self);
            void await_resume();
        };
        ChildAwaiter await_transform(Coroutine&& c) { return {*this, c.release()}; }
    };

    Coroutine() = default;
    explicit Coroutine(handle_type h) : h_(h) {}
    Coroutine(Coroutine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() { destroy(); }

    handle_type release() { return std::exchange(h_, {}); }
    explicit operator bool() const { return static_cast<bool>(h_); }

private:
    void destroy() {
        if (h_) destroyChain(h_);
        h_ = {};
    }

public:
    // Destroys a routine and any inner routine it is waiting on.
    static void destroyChain(handle_type h);

private:
    handle_type h_;
};

inline CoroutineWait nextFrame() { return {CoroutineWait::Kind::NextFrame, 0, {}}; }
// Waits in game time: stands still while the time scale is 0.
inline CoroutineWait waitSeconds(double s) { return {CoroutineWait::Kind::GameTime, s, {}}; }
// Waits in real time: keeps running while the game is frozen.
inline CoroutineWait waitRealtime(double s) { return {CoroutineWait::Kind::RealTime, s, {}}; }
inline CoroutineWait waitUntil(std::function<bool()> f) {
    return {CoroutineWait::Kind::Until, 0, std::move(f)};
}

using CoroutineId = std::uint64_t;

} // namespace eng
