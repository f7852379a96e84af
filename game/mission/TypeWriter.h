#pragma once
// Types the briefing of the stored level letter by letter with a tick per letter; a second
// after the last letter the briefing controller closes the canopy.

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace game {

class Mission2;

class TypeWriter : public eng::Behaviour {
public:
    float letterPause = 0.2f;
    eng::AudioClipPtr typeSound1;
    std::string message;
    eng::Handle<eng::Text> textComp;
    eng::Handle<Mission2> m2;

    void start() override;
    eng::Coroutine TypeText();
};

} // namespace game
