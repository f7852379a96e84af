#pragma once
// The commander on the radio: short calls at mission events, spoken through the one audio
// source of the radio object (tagged "cva"). A call never cuts itself off: while its source is
// playing, a new call only selects its clip. The countdown warnings and the pep talk after a
// miss stay silent once the mission is decided, so they cannot talk over the outcome.

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace eng {
class AudioSource;
class World;
} // namespace eng

namespace game {

class CommandSounds : public eng::Behaviour {
public:
    eng::AudioClipPtr TargtDestroyed;
    eng::AudioClipPtr MissionAccomplished;
    eng::AudioClipPtr MissionFail;
    eng::AudioClipPtr TargetEscaped;
    eng::AudioClipPtr tensecRemaining;
    eng::AudioClipPtr oneMinLeft;
    eng::AudioClipPtr ThirtySecleft;
    eng::AudioClipPtr NiceShot;
    eng::AudioClipPtr OnetrgtRemaining;
    eng::AudioClipPtr ClearupMind;

    // The radio of the running level: the CommandSounds on the object tagged "cva", or null.
    static CommandSounds* find(eng::World& world);

    void TargetDestroyed();
    // Also pays the level's completion reward.
    void MissionComplete();
    void MissionFailed();
    void targetEscapd();
    void TensecsRemaning();
    void OneMinuteletf();
    void ThirtySecondsLeft();
    void NicShot();
    void OneTargetRemaining();
    void CleaUpMindd();

private:
    enum class Guard { None, WhileUndecided };
    void say(const eng::AudioClipPtr& clip, Guard guard);
    void payCompletionReward();
};

} // namespace game
