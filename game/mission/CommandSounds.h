#pragma once
// The commander on the radio: short calls at mission events, spoken through the one audio
// source of the radio object (tagged "cva"). A call in progress always finishes: a call that
// arrives meanwhile leaves the source alone. Remarks (kills, warnings, the pep talk) that
// arrive meanwhile are dropped, since they would be stale by the time they could be heard; the
// calls that end a mission (accomplished, failed, target escaped) wait and are spoken as soon
// as the radio is free, ahead of anything else. The countdown warnings and the pep talk stay
// silent once the mission is decided, so they cannot talk over the outcome.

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

    // Speaks a waiting outcome call once the call in progress has ended.
    void update() override;

    // The outcome call waiting for the radio to be free, or null.
    const eng::AudioClipPtr& waitingCall() const { return waiting_; }

private:
    enum class Guard { None, WhileUndecided };
    enum class Kind { Remark, Outcome };
    void say(const eng::AudioClipPtr& clip, Guard guard, Kind kind = Kind::Remark);
    // Starts the waiting outcome call if the radio is free; true when the radio is busy after.
    bool busy(eng::AudioSource& source);
    void payCompletionReward();

    eng::AudioClipPtr waiting_;
};

} // namespace game
