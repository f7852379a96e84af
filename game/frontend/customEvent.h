#pragma once
// A parameterless event whose listeners the scene sets up: each is a target object and an
// operation on it. Listeners whose target has gone are skipped.

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class customEvent {
public:
    struct Listener {
        eng::Handle<eng::GameObject> target;
        std::function<void()> call;
    };

    void addListener(eng::GameObject& target, std::function<void()> call) {
        listeners.push_back({&target, std::move(call)});
    }
    void invoke() const {
        const auto round = listeners;
        for (const Listener& l : round)
            if (l.target && l.call) l.call();
    }

    std::vector<Listener> listeners;
};

} // namespace game
