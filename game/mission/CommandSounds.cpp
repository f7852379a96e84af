#include "game/mission/CommandSounds.h"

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

void CommandSounds::say(const eng::AudioClipPtr& clip, Guard guard) {
    auto* source = getComponent<eng::AudioSource>();
    if (!source) return;
    source->setClip(clip);
    if (source->isPlaying()) return;
    if (guard == Guard::WhileUndecided && MissionState::outcomeDeclared()) return;
    source->play();
}

void CommandSounds::TargetDestroyed() { say(TargtDestroyed, Guard::None); }
void CommandSounds::MissionFailed() { say(MissionFail, Guard::None); }
void CommandSounds::targetEscapd() { say(TargetEscaped, Guard::None); }
void CommandSounds::TensecsRemaning() { say(tensecRemaining, Guard::WhileUndecided); }
void CommandSounds::OneMinuteletf() { say(oneMinLeft, Guard::WhileUndecided); }
void CommandSounds::ThirtySecondsLeft() { say(ThirtySecleft, Guard::WhileUndecided); }
void CommandSounds::NicShot() { say(NiceShot, Guard::None); }
void CommandSounds::OneTargetRemaining() { say(OnetrgtRemaining, Guard::None); }
void CommandSounds::CleaUpMindd() { say(ClearupMind, Guard::WhileUndecided); }

void CommandSounds::MissionComplete() {
    say(MissionAccomplished, Guard::None);
    // Paid whether or not the call could be heard.
    payCompletionReward();
}

void CommandSounds::payCompletionReward() {
    const auto level = findLevel(world().activeSceneName());
    if (level && level->cashReward) stored::addCash(settings(), *level->cashReward);
}

} // namespace game
