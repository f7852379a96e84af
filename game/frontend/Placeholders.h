#pragma once
// Behaviours and records that scenes may carry but that do nothing: two empty behaviours, a
// bit-field record and an event type taking a text and an object.

#include <functional>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/UiEvent.h"

namespace eng {
class GameObject;
}

namespace game {

class guiTextureset : public eng::Behaviour {};
class NewBehaviourScript : public eng::Behaviour {};

struct BitString {
    int len = 0;
    int val = 0;
};

using MyEvent = eng::UiEvent<std::string_view, eng::GameObject*>;

} // namespace game
