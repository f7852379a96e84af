#pragma once
// The game's sound effects, synthesised in code at start-up: the same clips on every machine
// and every run, nothing to download or ship. Loops (engine, afterburner, lock-on tone) join
// their end to their start without a click; one-shots start and end in silence.

#include <vector>

#include "engine/audio/AudioClip.h"

namespace content {

struct SoundKit {
    eng::AudioClipPtr jetEngine;     // loop: turbine rumble and whine; pitch follows throttle
    eng::AudioClipPtr afterburner;   // loop: roar and crackle
    eng::AudioClipPtr gunShot;       // one round
    eng::AudioClipPtr gunBurst;      // a short burst of rounds
    eng::AudioClipPtr missileLaunch; // ignition thump and whoosh
    eng::AudioClipPtr explosion;     // crack, low boom, rumbling decay
    eng::AudioClipPtr uiClick;
    eng::AudioClipPtr refusal; // "locked" buzz
    eng::AudioClipPtr tyreScreech;
    eng::AudioClipPtr landingGear; // motor run ending in a clunk
    eng::AudioClipPtr canopy;      // hydraulic hiss, motor, seal thunk
    eng::AudioClipPtr typingTick;
    eng::AudioClipPtr lockOnTone; // loop: steady beeping

    struct Entry {
        eng::AudioClipPtr clip;
        bool loops;
    };
    std::vector<Entry> all() const;
};

SoundKit makeSoundKit(int sampleRate = 44100);
// The kit of this program, made on first use.
const SoundKit& soundKit();

} // namespace content
