#include "game/combat/EnemyJetAI.h"

#include <optional>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

namespace math = eng::math;
using eng::Vec3;

namespace {

constexpr float kSideSpeed = 50;
constexpr float kClimbSpeed = 25;
constexpr float kRollReset = 0.78f;
constexpr float kFlaresStop = 2.8f;

// One row per decision number: which way it moves (-1 left/down, +1 right/up) and the bank,
// yaw and pitch it eases toward; an empty target keeps the current angle.
struct Manoeuvre {
    int side;
    int vertical;
    std::optional<float> roll, yaw, pitch;
};

const Manoeuvre kManoeuvres[8] = {
    {-1, -1, 60.0f, -20.0f, 20.0f},              // 0 LD
    {+1, 0, -60.0f, 20.0f, std::nullopt},        // 1 R
    {-1, 0, 60.0f, -20.0f, std::nullopt},        // 2 L
    {0, +1, std::nullopt, std::nullopt, -20.0f}, // 3 U
    {0, -1, std::nullopt, std::nullopt, 20.0f},  // 4 D
    {+1, +1, -60.0f, 20.0f, -20.0f},             // 5 RU
    {+1, -1, -60.0f, 20.0f, 20.0f},              // 6 RD
    {-1, +1, 60.0f, -20.0f, -20.0f},             // 7 LU
};

// When two flags are set by hand, the first of this order wins.
constexpr int kFlagOrder[8] = {2, 1, 3, 4, 5, 6, 7, 0}; // L R U D RU RD LU LD

void ease(float& angle, const std::optional<float>& target, float t) {
    if (target) angle = math::lerpAngle(angle, *target, t);
}

} // namespace

bool* EnemyJetAI::flag(int decision) {
    bool* flags[8] = {&LD, &R, &L, &U, &D, &RU, &RD, &LU};
    return flags[decision];
}

void EnemyJetAI::clearFlags() {
    for (int d = 0; d < 8; ++d) *flag(d) = false;
}

void EnemyJetAI::start() {
    Erot = transform().localEulerAngles();
    ZR_INVOKE_REPEATING(delay, 0.0f, FixedTime);
}

void EnemyJetAI::delay() { ZR_INVOKE(Decision, random().range(0.0f, RandomTime)); }

void EnemyJetAI::Decision() {
    const int d = random().rangeInclusive(0, 7);
    clearFlags();
    *flag(d) = true;
    playRollOnReversal(d);
    p = d;
}

// A roll plays only when a rightward manoeuvre follows a leftward one, or the reverse.
void EnemyJetAI::playRollOnReversal(int d) {
    const int now = kManoeuvres[d].side, before = kManoeuvres[p].side;
    if (now == 0 || before == 0 || now == before) return;
    const char* parameter = now > 0 ? "Multiroling" : "MultirolingN";
    eng::Animator* animator = jet.get();
    if (!animator) return;
    animator->setBool(parameter, true);
    if (animator->getBool(parameter)) ZR_INVOKE(reset, kRollReset);
}

void EnemyJetAI::reset() {
    if (eng::Animator* animator = jet.get()) {
        animator->setBool("Multiroling", false);
        animator->setBool("MultirolingN", false);
    }
    ZR_INVOKE(stopFlares, kFlaresStop);
}

void EnemyJetAI::stopFlares() {}

void EnemyJetAI::update() {
    const float t = math::clamp01(time().deltaTime);
    for (int d : kFlagOrder) {
        if (!*flag(d)) continue;
        const Manoeuvre& m = kManoeuvres[d];
        ease(Erot.z, m.roll, t);
        ease(Erot.y, m.yaw, t);
        ease(Erot.x, m.pitch, t);
        moveInBox(d, t);
        break;
    }
    clampIntoBox();
}

// Moves along the model's own axes, so a banked jet slides a little off the pure sideways or
// vertical line; the other in-box coordinate is put back so each move stays on its own axis.
void EnemyJetAI::moveInBox(int d, float t) {
    eng::Transform& tr = transform();
    const Manoeuvre& m = kManoeuvres[d];
    if (m.side != 0) {
        const Vec3 before = tr.localPosition();
        if (LowerX <= before.x && before.x <= UpperX) {
            tr.translate(math::right() * (static_cast<float>(m.side) * kSideSpeed * t));
            Vec3 after = tr.localPosition();
            after.y = before.y;
            tr.setLocalPosition(after);
        }
    }
    if (m.vertical != 0) {
        const Vec3 before = tr.localPosition();
        if (LowerY <= before.y && before.y <= UpperY) {
            tr.translate(math::up() * (static_cast<float>(m.vertical) * kClimbSpeed * t));
            Vec3 after = tr.localPosition();
            after.x = before.x;
            tr.setLocalPosition(after);
        }
    }
}

// Sideways the jet sits exactly on a bound it crossed; vertically it goes 0.1 back inside.
void EnemyJetAI::clampIntoBox() {
    eng::Transform& tr = transform();
    tr.setLocalEulerAngles(Erot);
    Vec3 pos = tr.localPosition();
    if (pos.x <= LowerX) pos.x = LowerX;
    if (pos.x >= UpperX) pos.x = UpperX;
    pos.z = 0;
    if (pos.y <= LowerY)
        pos.y = LowerY + 0.1f;
    else if (pos.y >= UpperY)
        pos.y = UpperY - 0.1f;
    tr.setLocalPosition(pos);
}

} // namespace game
