/*
 * Steers a jet by writing the flight model's followed point and speed, with one state handler run
 * per update. Patrol picks a Target and moves to Attacking; attack() chases and fires through
 * shootTarget(), and turnPosition() starts a timed break-away that ends in Attacking again.
 * gotoCenter() drops the target and idles until the jet is near the followed point. The handlers
 * share timestatetemp, the time of the last state change, so a new transition must set it too.
 */
#include "game/combat/AIController.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "game/combat/FlightSystem.h"
#include "game/combat/WeaponBase.h"
#include "game/combat/WeaponController.h"

namespace game {

float AIController::now() const { return static_cast<float>(time().time); }

float AIController::distanceTo(const eng::Vec3& p) const {
    return glm::distance(gameObject().transform().position(), p);
}

int AIController::weaponCount() const {
    const WeaponController* weapons = flight ? flight->WeaponControl.get() : nullptr;
    return weapons ? static_cast<int>(weapons->WeaponLists.size()) : 0;
}

// With three weapons this draws 0, 1 or 2. It also gives 0 when there are none, so the result does
// not prove that slot 0 exists.
int AIController::randomWeapon() {
    const int n = weaponCount();
    return n > 0 ? random().rangeInclusive(0, n - 1) : 0;
}

void AIController::start() {
    timetolockcount = now();
    flight = getComponent<FlightSystem>();
    if (flight) flight->AutoPilot = true;
    timestatetemp = 0;
}

// Compares the target with its position at the previous call: a height change from 10 to 10.6 is
// Flying, from 10 to 10.3 is Moving.
void AIController::TargetBehaviorCal() {
    if (!Target) return;
    const eng::Vec3 p = Target->transform().position();
    if (p == targetpositionTemp)
        targetHavior = TargetBehavior::Static;
    else
        targetHavior = std::abs(p.y - targetpositionTemp.y) > 0.5f ? TargetBehavior::Flying
                                                                  : TargetBehavior::Moving;
    targetpositionTemp = p;
}

// False means in range but outside the firing cone, which is what lets attack() lose patience.
// Closing in from afar returns true. Needs a valid flight, which update() checks first.
bool AIController::shootTarget(const eng::Vec3& p) {
    const eng::Transform& self = gameObject().transform();
    dot = aimCosine(self.forward(), self.position(), p);
    const float d = distanceTo(p);
    // At a deltaTime of 0.02 the factor is 0.2, a fifth of the remaining way to SpeedMax.
    if (d > DistanceAttack) {
        // Too far to fire: close in.
        flight->MoveSpeed = eng::math::lerp(flight->MoveSpeed, flight->SpeedMax, time().deltaTime * 10);
        return true;
    }
    if (dot < AttackDirection) {
        WeaponSelected = randomWeapon();
        return false;
    }
    attacking = true;
    // At the default 80 only draws 81 to 99 fire, 19 in 100 per call, so a higher AttackRate means
    // fewer shots.
    if (random().rangeInclusive(0, 99) > AttackRate)
        if (WeaponController* weapons = flight->WeaponControl.get())
            weapons->LaunchWeapon(WeaponSelected);
    // Under half the attack range, 150 by default, the jet breaks off even if it has just fired.
    if (d < DistanceAttack * 0.5f) turnPosition();
    return true;
}

// Each axis draws -1, 0 or 1; three zeros leave the jet heading straight on. Patrol can get here
// without a Target, in which case attack() later falls back to Patrol.
void AIController::turnPosition() {
    eng::Random& rnd = random();
    directionTurn = {static_cast<float>(rnd.rangeInclusive(-1, 1)),
                     static_cast<float>(rnd.rangeInclusive(-1, 1)),
                     static_cast<float>(rnd.rangeInclusive(-1, 1))};
    AIstate = AIState::TurnPosition;
    timestatetemp = now();
    attacking = false;
}

void AIController::gotoCenter() {
    if (flight) flight->PositionTarget = battleposition;
    Target.reset();
    timestatetemp = now();
    AIstate = AIState::Idle;
}

void AIController::update() {
    if (!flight) return;
    battleposition = CenterOfBattle ? CenterOfBattle->transform().position() : eng::Vec3(0.0f);
    TargetBehaviorCal();
    switch (AIstate) {
    case AIState::Idle:
        if (distanceTo(flight->PositionTarget) < FlyDistance) {
            AIstate = AIState::Patrol;
            timestatetemp = now();
        }
        break;
    case AIState::Patrol: patrol(); break;
    case AIState::Attacking: attack(); break;
    case AIState::TurnPosition: turn(); break;
    }
}

// Every candidate is fired at if it happens to be in the cone; one of them may become the
// target, about one draw in five.
void AIController::patrol() {
    eng::World& w = gameObject().world();
    float nearest = std::numeric_limits<float>::max();
    for (const std::string& tag : TargetTag)
        for (eng::GameObject* obj : w.findGameObjectsWithTag(tag)) {
            const eng::Vec3 p = obj->transform().position();
            const float d = distanceTo(p);
            // The !Target test allows at most one pick per call.
            if (now() > timetolockcount + TimeToLock && d < DistanceLock && d < nearest && !Target &&
                random().rangeInclusive(0, 99) > PickChance) {
                nearest = d;
                Target = obj;
                flight->FollowTarget = true;
                AIstate = AIState::Attacking;
                timestatetemp = now();
                WeaponSelected = randomWeapon();
            }
            // Runs after the pick because it may call turnPosition(), whose state then replaces
            // Attacking.
            shootTarget(p);
        }
}

void AIController::attack() {
    if (!Target) {
        AIstate = AIState::Patrol;
        timestatetemp = now();
    } else {
        const eng::Vec3 p = Target->transform().position();
        flight->PositionTarget = p;
        // Patience counts from entering the state, not from the last good aim: after 10 s of
        // attack, losing the cone breaks away at once.
        const float patience = attacking ? BreakAfterAttack : BreakAfterChase;
        if (!shootTarget(p) && now() > timestatetemp + patience) turnPosition();
    }
    returnIfStrayed();
}

void AIController::returnIfStrayed() {
    if (distanceTo(battleposition) > FlyDistance) gotoCenter();
}

// The followed point runs ahead of the jet along the break-away direction and climbs.
void AIController::turn() {
    if (now() > timestatetemp + TurnLasts) {
        timestatetemp = now();
        AIstate = AIState::Attacking;
    }
    returnIfStrayed();
    if (targetHavior == TargetBehavior::Static) directionTurn.y = 0;
    // Added on every update without deltaTime: at Speed 50 the point also climbs 25 each time,
    // whatever vertical direction was drawn.
    const eng::Vec3 step = (gameObject().transform().forward() + directionTurn) * flight->Speed;
    eng::Vec3& point = flight->PositionTarget;
    point.x += step.x;
    point.z += step.z;
    point.y += flight->Speed * 0.5f;
}

void AIController::onCollisionEnter(const eng::Collision& collision) {
    if (collision.gameObject && collision.gameObject->compareTag("cub")) turnPosition();
}

} // namespace game
