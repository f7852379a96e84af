#pragma once
// The player's jet: eases speed and attitude toward the throttle and steering, flies along its
// nose, moves its control surfaces, drives exhaust and engine sound, shows speed and height,
// rolls on swipes and the G key, runs the landing gear, and reports the finish trigger.

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/flight/JetFlags.h"
#include "game/flight/JetFlight.h"

namespace game {

class CamController;

class JetController : public eng::Behaviour, public JetFlags {
public:
    eng::Vec3 rot{0.0f};   // body pitch, yaw, roll being steered
    eng::Vec3 srot{0.0f};  // stabilisers; x steered
    eng::Vec3 input{0.0f}; // this frame's steering
    flight::SteeringOptions steering; // the player's options, read at start and when changed
    float UpperY = 1000;   // ceiling
    float speedmax = 1000; // speed at full throttle
    eng::Handle<eng::GameObject> stablizers, stablizers1;
    eng::Handle<eng::Animator> F16;
    eng::Handle<eng::GameObject> LeftAlliron, RightAlliron;
    eng::Vec3 LArot{0.0f}, RArot{0.0f};
    eng::Handle<eng::GameObject> Radr, Radr2;
    eng::Vec3 RadrRot{0.0f}, RadrRot2{0.0f};
    float sp = 0;
    eng::Handle<eng::Slider> Throtle;
    bool Brake = false;
    eng::Handle<eng::GameObject> Brks;
    eng::Handle<eng::ParticleSystem> EngineThrust, EngineThrust2;
    eng::Handle<eng::Text> heightText, SpeedText;
    eng::Handle<eng::GameObject> Ftire, Rtire, Ltire, LandGear, LandGearButton;
    eng::Handle<eng::Animator> landgearbool;
    eng::Handle<eng::GameObject> LandGearTutotial, LGtext;
    eng::Handle<eng::AudioSource> LandingGearSound;
    bool AirStart = false;
    eng::Vec2 Mag{0.0f}, Previous{0.0f}, Current{0.0f};
    eng::Handle<eng::GameObject> FireButton, Boost;
    bool LandngGearup = false;
    eng::Handle<eng::GameObject> helpimageObject;
    eng::Handle<CamController> camCntrl;
    bool tut = false;

    void start() override;
    void update() override;
    void lateUpdate() override;
    // The engine's hum stops with the controller (engine switched off) and picks up again
    // where it was when the controller runs again.
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onTriggerEnter(eng::Collider& other) override;

    void StartBrake() { Brake = true; }
    void StopBrake() { Brake = false; }
    void LandingMechanism();
    void disableTyres();
    void calliberate();
    void ResetAnimator();
    // Reads the steering options from the store (at start, and when the player changes one).
    void loadOptions();

    void Begin2(int fingerId, eng::Vec2 position);
    void Moved2(int fingerId, eng::Vec2 position);
    void Stationary2(int fingerId, eng::Vec2 position);
    void Ended2(int fingerId, eng::Vec2 position);
    void Cancelled2(int fingerId, eng::Vec2 position);

    // The throttle's normalised value t (0 when there is no throttle).
    float throttle() const;

private:
    void subscribeTouches();
    void readouts();
    void readSteering();
    void hints();
    void steerAndMove(float t, float dt);
    void moveSurfaces(float dt);
    void keyboardRoll();
    void driveExhaust(eng::ParticleSystem* system, float t);
    void showGear();
    void roll(bool right);
    void endSwipe();

    std::vector<eng::TouchDispatcher::Token> touchTokens_;
    // The finger whose swipe is summed: the last one to come down off the HUD's controls, so a
    // finger holding the stick neither rolls the jet nor cuts another finger's swipe short.
    int swipeFinger_ = -1;
    eng::Vec3 feltTilt_{0.0f}; // the tilt after the player's smoothing
};

} // namespace game
