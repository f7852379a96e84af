/*
 * Turns game time into a countdown, three read-outs and radio warnings, recomputed each frame.
 * start fixes the time origin, update derives the time left from it, and show and warn use that
 * one result. gameTime is read anew each frame, so a changed allowance counts from the next
 * update.
 */
#include "game/mission/Timer.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "engine/ui/Text.h"
#include "game/mission/CommandSounds.h"

namespace game {

Timer::Clock Timer::split(float remaining) {
    using eng::math::floorToInt;
    if (!(remaining >= 0)) remaining = 0; // NaN too: the read-outs show a clock, never garbage
    const int minutes = floorToInt(remaining / 60.0f);
    const int seconds = floorToInt(remaining - static_cast<float>(minutes) * 60.0f);
    // For 75.25 the parts are 1, 15 and 25: 7525 - 1500 leaves 6025, and the remainder by 100
    // drops the minute's 6000.
    const int hundredths = (floorToInt(remaining * 100.0f) - seconds * 100) % 100;
    return {minutes, seconds, hundredths};
}

std::string Timer::twoDigits(int value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", value);
    return buf;
}

void Timer::start() {
    t = static_cast<float>(time().time);
}

void Timer::update() {
    elapsed = static_cast<float>(time().time) - t;
    RemainingTime = gameTime - elapsed > 0 ? gameTime - elapsed : 0;
    show(split(RemainingTime));
    warn();
}

void Timer::show(const Clock& clock) const {
    if (mins) mins->text = twoDigits(clock.minutes);
    if (secs) secs->text = twoDigits(clock.seconds);
    if (MilliSecs) MilliSecs->text = twoDigits(clock.hundredths);
}

void Timer::warn() const {
    // Asked every frame of each window; the radio lets a warning that is already playing be.
    const auto within = [this](float low, float high) {
        return RemainingTime >= low && RemainingTime <= high;
    };
    void (CommandSounds::*call)() = nullptr;
    // Each window is one second wide with both ends included, so ordinary frame steps land in it
    // several times.
    if (within(59, 60))
        call = &CommandSounds::OneMinuteletf;
    else if (within(29, 30))
        call = &CommandSounds::ThirtySecondsLeft;
    else if (within(9, 10))
        call = &CommandSounds::TensecsRemaning;
    if (!call) return;
    if (CommandSounds* radio = CommandSounds::find(world())) (radio->*call)();
}

} // namespace game
