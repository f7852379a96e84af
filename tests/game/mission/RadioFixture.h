#pragma once
// A level's radio for tests: the "cva" object with its audio source and the ten calls, each a
// short silent clip named after its field, so a test reads which call was made from the name
// of the source's clip.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/mission/CommandSounds.h"

inline eng::AudioClipPtr testClip(const std::string& name, float seconds = 1.0f) {
    return eng::makeMonoClip(name, 8000, std::vector<float>(static_cast<std::size_t>(8000 * seconds)));
}

struct TestRadio {
    eng::GameObject* object = nullptr;
    eng::AudioSource* source = nullptr;
    game::CommandSounds* radio = nullptr;

    explicit TestRadio(eng::World& world) {
        eng::BuildScope scope(world);
        object = &world.createObject("radio");
        object->setTag("cva");
        source = &object->addComponent<eng::AudioSource>();
        source->playOnAwake = false;
        radio = &object->addComponent<game::CommandSounds>();
        auto& r = *radio;
        r.TargtDestroyed = testClip("TargtDestroyed");
        r.MissionAccomplished = testClip("MissionAccomplished");
        r.MissionFail = testClip("MissionFail");
        r.TargetEscaped = testClip("TargetEscaped");
        r.tensecRemaining = testClip("tensecRemaining");
        r.oneMinLeft = testClip("oneMinLeft");
        r.ThirtySecleft = testClip("ThirtySecleft");
        r.NiceShot = testClip("NiceShot");
        r.OnetrgtRemaining = testClip("OnetrgtRemaining");
        r.ClearupMind = testClip("ClearupMind");
    }

    // The call that is sounding now, or "" when the radio is quiet.
    std::string speaking() const {
        return source->isPlaying() && source->clip() ? source->clip()->name() : std::string();
    }
    void silence() const { source->stop(); }
};
