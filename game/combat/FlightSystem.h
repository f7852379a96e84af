#pragma once
// The flight model of jets that the game flies for itself (enemy carriers, AI pilots). Every
// physics step it turns the rigid body toward a wanted orientation and sets its velocity along
// the nose. The orientation comes from three control angles that callers feed through
// AxisControl/TurnControl, or, on autopilot, from a followed target position.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace eng {
class HeightFieldCollider;
class RigidBody;
} // namespace eng

namespace game {

class DamageManager;
class WeaponController;

class FlightSystem : public eng::Behaviour {
public:
    float Speed = 50;          // cruise speed; the distance keeper writes it
    float SpeedMax = 100;      // what SpeedUp approaches
    float MoveSpeed = 10;      // extra speed on top of Speed; eases back toward Speed
    float RotationSpeed = 1;   // how fast the body turns toward mainRot
    float TurnSpeed = 2;       // for callers; the model's own steps do not use it
    float SpeedPitch = 1;
    float SpeedRoll = 1;
    float SpeedYaw = 1;
    float DampingTarget = 10;  // how fast positionTarget catches up with PositionTarget
    bool AutoPilot = false;
    bool FollowTarget = false;
    eng::Vec3 PositionTarget{0.0f};
    eng::Handle<DamageManager> DamageManage;
    eng::Handle<WeaponController> WeaponControl; // the jet's weapons, for its pilot
    eng::Vec3 positionTarget{0.0f};
    eng::Quat mainRot{1, 0, 0, 0};
    float roll = 0, pitch = 0, yaw = 0; // degrees per step
    // Terrain ahead: whenever the ground under the next `LookAhead` seconds of the flight path
    // comes within `GroundClearance` of it, the jet pulls up into a climb, harder the deeper
    // the path cuts in, and gives the nose back to its pilot once the way is clear. 0: never.
    float GroundClearance = 70;
    float LookAhead = 3;

    // Steering inputs, eased with the caller's frame step.
    void AxisControl(float x, float y);
    void TurnControl(float turn);
    void SpeedUp();

    void start() override;
    void fixedUpdate() override;

private:
    void steerByControls(eng::RigidBody& body, float h);
    void steerTowardTarget(eng::RigidBody& body, float h, float shortfall);
    // How far the path ahead dips below the clearance over the ground (0: clear).
    float groundShortfall(const eng::RigidBody& body) const;
    eng::Vec3 climbDirection(eng::Vec3 heading, float shortfall) const;
    void climbAwayFromGround(eng::RigidBody& body, float shortfall, float h);

    eng::Handle<eng::HeightFieldCollider> ground_;
};

} // namespace game
