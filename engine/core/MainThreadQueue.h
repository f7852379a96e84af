#pragma once
// Other threads post closures here; the World runs them on the main thread once per frame.

#include <functional>
#include <mutex>
#include <vector>

namespace eng {

class MainThreadQueue {
public:
    void post(std::function<void()> fn);
    // Runs everything posted so far, in order; closures posted meanwhile wait for the next drain.
    void drain();
    std::size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

} // namespace eng
