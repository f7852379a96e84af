#pragma once
// The analytics receiver's place in the scene. No analytics service is wired in: events end at
// the facade's empty slot, and this receiver ignores what it is given.

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassStatic.h"
#include "engine/core/Object.h"

namespace game {

class FirebaseManager : public eng::Behaviour {
  public:
    // The receiver created last.
    static inline eng::ClassStatic<eng::Handle<FirebaseManager>> Instance{};

    void awake() override;
    void logEvent(std::string_view msg);
};

} // namespace game
