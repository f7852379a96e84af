#pragma once
// Makes an enemy jet jink inside a box of its carrier's local space: sideways, up, down or
// diagonally, banking and pitching to match, with a barrel roll now and then when it reverses
// direction. A new manoeuvre is drawn once per FixedTime, at a random moment in the period.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace eng {
class Animator;
}

namespace game {

class EnemyJetAI : public eng::Behaviour {
public:
    eng::Vec3 Erot{0.0f}; // local Euler angles as this behaviour drives them
    bool R = false, L = false, U = false, D = false;
    bool RD = false, RU = false, LD = false, LU = false;
    float UpperY = 0, LowerY = 0;
    float UpperX = 0, LowerX = 0;
    eng::Handle<eng::Animator> jet; // "Multiroling" rolls right, "MultirolingN" left
    float FixedTime = 1;
    float RandomTime = 0;
    int p = 0; // the previous decision; 0 (a leftward one) before the first

    void start() override;
    void update() override;

    void delay();
    void Decision();
    void reset();
    void stopFlares();

private:
    bool* flag(int decision);
    void clearFlags();
    void playRollOnReversal(int decision);
    void moveInBox(int decision, float t);
    void clampIntoBox();
};

} // namespace game
