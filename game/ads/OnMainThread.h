#pragma once
// Ad notifications may come from any thread. onMainThread(self, &T::op) makes a callback that,
// wherever it is called, only posts the call to the World's main-thread queue; the operation
// then runs on the main thread in a later drain, and not at all if `self` is gone by then.

#include <functional>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace game {

template <class T, class... A>
std::function<void(A...)> onMainThread(T& self, void (T::*op)(A...)) {
    eng::MainThreadQueue* queue = &self.world().mainThread();
    const eng::Handle<T> target(&self);
    return [queue, target, op](A... args) {
        queue->post([target, op, args...] {
            if (T* t = target.get()) (t->*op)(args...);
        });
    };
}

} // namespace game
