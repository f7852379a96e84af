#pragma once
// The pilot of a jet flown by FlightSystem: it patrols round a battle centre, picks a target
// among objects of its target tags, chases it by moving the flight model's followed point onto
// it, fires when the target is in front and close, and now and then breaks away in a random
// direction. Straying too far from the battle centre sends it back there.

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class FlightSystem;

enum class AIState { Idle = 0, Patrol = 1, Attacking = 2, TurnPosition = 3 };
enum class TargetBehavior { Static = 0, Moving = 1, Flying = 2 };

class AIController : public eng::Behaviour {
public:
    static constexpr int PickChance = 80;        // a pick needs a draw from 0 to 99 above this
    static constexpr float BreakAfterAttack = 5; // no firing solution for this long: break away
    static constexpr float BreakAfterChase = 7;
    static constexpr float TurnLasts = 7;

    std::vector<std::string> TargetTag;
    eng::Handle<eng::GameObject> Target;
    float TimeToLock = 0;
    float AttackDirection = 0.5f; // cosine of the firing cone
    float DistanceLock = std::numeric_limits<float>::max();
    float DistanceAttack = 300;
    float FlyDistance = 1000;
    eng::Handle<eng::GameObject> CenterOfBattle;
    AIState AIstate = AIState::Patrol;
    float AIstateTime = 5;
    int WeaponSelected = 0;
    int AttackRate = 80; // a shot needs a draw from 0 to 99 above this
    float timestatetemp = 0;
    float timetolockcount = 0;
    eng::Handle<FlightSystem> flight;
    bool attacking = false;
    eng::Vec3 directionTurn{0.0f};
    TargetBehavior targetHavior = TargetBehavior::Static;
    eng::Vec3 targetpositionTemp{0.0f};
    float dot = 0;
    eng::Vec3 battleposition{0.0f};

    void TargetBehaviorCal();
    bool shootTarget(const eng::Vec3& position);
    void turnPosition();
    void gotoCenter();

    void start() override;
    void update() override;
    void onCollisionEnter(const eng::Collision& collision) override;

private:
    float now() const;
    int weaponCount() const;
    int randomWeapon();
    float distanceTo(const eng::Vec3& p) const;
    void patrol();
    void attack();
    void turn();
    void returnIfStrayed();
};

} // namespace game
