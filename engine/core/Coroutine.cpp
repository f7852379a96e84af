#include "engine/core/Coroutine.h"

namespace eng {

bool Coroutine::promise_type::ChildAwaiter::await_suspend(handle_type self) {
    // The inner routine runs at once up to its first wait, like a fresh start.
    childHandle.promise().parent = self;
    childHandle.resume();
    if (childHandle.done()) return false; // finished without waiting: carry on
    p.child = childHandle;
    childHandle = {};
    return true;
}

void Coroutine::promise_type::ChildAwaiter::await_resume() {
    handle_type finished = childHandle ? childHandle : handle_type{};
    if (finished) {
        auto err = finished.promise().error;
        finished.destroy();
        if (err) std::rethrow_exception(err);
    }
}

void Coroutine::destroyChain(handle_type h) {
    while (h) {
        handle_type child = h.promise().child;
        h.destroy();
        h = child;
    }
}

} // namespace eng
