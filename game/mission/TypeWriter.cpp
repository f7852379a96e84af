/*
 * Types the briefing one char at a time and then calls canopyDown on Mission2, which leads on to
 * the level load.
 */
#include "game/mission/TypeWriter.h"

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "game/mission/Briefings.h"
#include "game/mission/Mission2.h"
#include "game/state/Keys.h"

namespace game {

void TypeWriter::start() {
    // A stored level without a briefing keeps the message the component already has.
    if (auto briefing = briefingFor(settings().getString(keys::Level))) message = *briefing;
    if (textComp) textComp->text.clear();
    ZR_START_COROUTINE(TypeText());
}

eng::Coroutine TypeWriter::TypeText() {
    for (const char letter : message) {
        if (textComp) textComp->text += letter;
        if (typeSound1) eng::playClipAtPoint(world(), typeSound1, eng::Vec3(0.0f));
        co_await eng::waitSeconds(letterPause);
    }
    co_await eng::waitSeconds(1.0);
    if (Mission2* m = m2.get()) m->canopyDown();
}

} // namespace game
