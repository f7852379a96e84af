/*
 * Sends every mission call through say, which starts it on the source, parks it in waiting_ or
 * drops it. update asks busy each frame, so a parked call starts once the source falls quiet.
 */
#include "game/mission/CommandSounds.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/state/MissionHud.h"
#include "game/state/Scenes.h"
#include "game/state/StoredRules.h"

namespace game {

CommandSounds* CommandSounds::find(eng::World& world) {
    eng::GameObject* radio = world.findWithTag("cva");
    return radio ? radio->getComponent<CommandSounds>() : nullptr;
}

// Asking has a side effect: on a quiet source it starts the waiting call. Because say asks here
// first, a new call cannot slip in ahead of a waiting outcome between two updates.
bool CommandSounds::busy(eng::AudioSource& source) {
    if (source.isPlaying()) return true;
    if (!waiting_) return false;
    // The slot is emptied as the clip is handed over, so an outcome is spoken only once.
    source.setClip(std::exchange(waiting_, nullptr));
    source.play();
    return source.isPlaying();
}

void CommandSounds::say(const eng::AudioClipPtr& clip, Guard guard, Kind kind) {
    auto* source = getComponent<eng::AudioSource>();
    if (!source) return;
    // Selecting another clip would stop the one playing, so a busy radio is left alone.
    if (busy(*source)) {
        // There is one slot, so a later outcome replaces one still waiting. An outcome whose clip
        // is already on the busy source is not queued, which avoids saying it twice in a row.
        if (kind == Kind::Outcome && clip && clip != source->clip()) waiting_ = clip;
        return;
    }
    source->setClip(clip);
    // Only playback is held back here; the source already has the new clip selected.
    if (guard == Guard::WhileUndecided && MissionState::outcomeDeclared()) return;
    source->play();
}

void CommandSounds::update() {
    if (auto* source = getComponent<eng::AudioSource>()) busy(*source);
}

void CommandSounds::TargetDestroyed() { say(TargtDestroyed, Guard::None); }
void CommandSounds::MissionFailed() { say(MissionFail, Guard::None, Kind::Outcome); }
void CommandSounds::targetEscapd() { say(TargetEscaped, Guard::None, Kind::Outcome); }
void CommandSounds::TensecsRemaning() { say(tensecRemaining, Guard::WhileUndecided); }
void CommandSounds::OneMinuteletf() { say(oneMinLeft, Guard::WhileUndecided); }
void CommandSounds::ThirtySecondsLeft() { say(ThirtySecleft, Guard::WhileUndecided); }
void CommandSounds::NicShot() { say(NiceShot, Guard::None); }
void CommandSounds::OneTargetRemaining() { say(OnetrgtRemaining, Guard::None); }
void CommandSounds::CleaUpMindd() { say(ClearupMind, Guard::WhileUndecided); }

void CommandSounds::MissionComplete() {
    say(MissionAccomplished, Guard::None, Kind::Outcome);
    // Paid whether or not the call could be heard.
    payCompletionReward();
}

void CommandSounds::payCompletionReward() {
    const auto level = findLevel(world().activeSceneName());
    // A scene without a level entry, or a level without a reward, pays nothing.
    if (level && level->cashReward) stored::addCash(settings(), *level->cashReward);
}

} // namespace game
