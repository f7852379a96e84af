#pragma once
// A list of callbacks that a widget raises: a button's click, a slider's new value. Scene
// builders and behaviours add listeners; a listener may add or remove listeners while it runs.

#include <functional>
#include <utility>
#include <vector>

namespace eng {

template <class... Args> class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for removeListener.
    int addListener(Listener fn) {
        listeners_.push_back({++lastId_, std::move(fn)});
        return lastId_;
    }
    void removeListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void removeAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    void invoke(Args... args) const {
        // A copy, so listeners that change the list do not disturb this round.
        const auto round = listeners_;
        for (const auto& e : round) e.fn(args...);
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    int lastId_ = 0;
};

} // namespace eng
