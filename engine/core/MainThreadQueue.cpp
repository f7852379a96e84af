/*
 * Collects closures under a mutex and swaps them out as one batch, which runs after the lock is
 * released. A closure can therefore post again without deadlocking.
 */
#include "engine/core/MainThreadQueue.h"

namespace eng {

void MainThreadQueue::post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(fn));
}

void MainThreadQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        batch.swap(queue_);
    }
    for (auto& fn : batch) fn();
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size();
}

} // namespace eng
