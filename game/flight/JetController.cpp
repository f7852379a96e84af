/*
 * Flies the player's jet: each update turns input into attitude and speed through the game::flight
 * functions, moves the transform and poses the control surfaces, and lateUpdate follows with the
 * exhaust and the gear display. Landed, sp and rot carry the flight state from frame to frame.
 * Touch events arrive separately and only feed the rolls, while LandingMechanism and its delayed
 * disableTyres change the gear state that hints and showGear read.
 */
#include "game/flight/JetController.h"

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/TiltCalibrator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "game/flight/CamController.h"
#include "game/flight/ControlSurfaceRig.h"
#include "game/flight/JetFlight.h"
#include "game/state/ControlBindings.h"
#include "game/state/MissionHud.h"
#include "game/state/Options.h"

namespace game {

namespace {
void show(const eng::Handle<eng::GameObject>& h, bool on) {
    if (auto* o = h.get()) o->setActive(on);
}
bool active(const eng::Handle<eng::GameObject>& h) {
    auto* o = h.get();
    return o && o->activeSelf();
}
eng::Vec3 localEuler(const eng::Handle<eng::GameObject>& h) {
    auto* o = h.get();
    return o ? o->transform().localEulerAngles() : eng::Vec3(0.0f);
}
void setLocalHeight(const eng::Handle<eng::GameObject>& h, float y) {
    if (auto* o = h.get()) {
        eng::Vec3 p = o->transform().localPosition();
        o->transform().setLocalPosition({p.x, y, p.z});
    }
}
// Runs a tyre's gear clip forward (retract) or backward from its end (extend).
void runGearClip(const eng::Handle<eng::GameObject>& tyre, const char* clip, bool retract) {
    auto* o = tyre.get();
    auto* anim = o ? o->getComponent<eng::Animation>() : nullptr;
    if (!anim) return;
    if (auto* s = anim->state(clip)) {
        // At speed -1 a clip standing at time 0 has nothing left to play, so extending first jumps
        // to the end.
        if (!retract) s->setNormalizedTime(1);
        s->speed = retract ? 1.0f : -1.0f;
    }
    anim->play(clip);
}
} // namespace

float JetController::throttle() const {
    auto* slider = Throtle.get();
    // Without a slider the throttle reads as closed for the speed step, the hints and the exhaust
    // alike.
    return slider ? slider->normalizedValue() : 0.0f;
}

void JetController::onEnable() {
    // The gear sound is left out here and in onDisable, so switching the controller off while the
    // gear moves does not cut it short.
    for (auto* source : gameObject().getComponents<eng::AudioSource>())
        if (source != LandingGearSound.get()) source->unPause();
}

void JetController::onDisable() {
    for (auto* source : gameObject().getComponents<eng::AudioSource>())
        if (source != LandingGearSound.get()) source->pause();
}

void JetController::start() {
    // With no stored choice the default of 1 turns tilt control on.
    tiltControl = settings().getInt(TiltControlOnPrefKey, 1) == 1;
    loadOptions();
    counter = 0;
    // The camera's sway stays off until steerAndMove runs a frame that began in the air; with
    // AirStart that is the first update.
    if (auto* cam = camCntrl.get()) cam->setEnabled(false);
    Landed = !AirStart;
    ZR_INVOKE(calliberate, 1.0f);

    // The scene's angles are read once. From here on these fields hold the pose and are written
    // over the transforms each frame, so a rotation given to these parts elsewhere does not last.
    rot = transform().localEulerAngles();
    srot = localEuler(stablizers);
    LArot = localEuler(LeftAlliron);
    RArot = localEuler(RightAlliron);
    RadrRot = localEuler(Radr);
    if (Radr2) RadrRot2 = localEuler(Radr2);

    subscribeTouches();
    // A gear object that is inactive in the scene counts as already retracted.
    LandngGearup = !active(LandGear);
}

void JetController::subscribeTouches() {
    auto* touches = eng::TouchDispatcher::of(world());
    if (!touches) return;
    touches->mouseAsTouch = true;
    using P = eng::TouchPhase;
    auto sub = [&](P phase, void (JetController::*handler)(int, eng::Vec2)) {
        touchTokens_.push_back(touches->subscribe(
            phase, *this, [this, handler](int id, eng::Vec2 pos) { (this->*handler)(id, pos); }));
    };
    sub(P::Began, &JetController::Begin2);
    sub(P::Ended, &JetController::Ended2);
    sub(P::Canceled, &JetController::Cancelled2);
    sub(P::Moved, &JetController::Moved2);
    sub(P::Stationary, &JetController::Stationary2);
}

void JetController::onDestroy() {
    // The callbacks capture this, so every token collected in subscribeTouches is given back
    // before the object goes.
    if (auto* touches = eng::TouchDispatcher::of(world()))
        for (auto token : touchTokens_) touches->unsubscribe(token);
    touchTokens_.clear();
}

// The order matters. The ceiling is applied before readSteering, which passes the height on, and
// the steering is read before the steps that use input: the movement, the surfaces and the side of
// a keyboard roll.
void JetController::update() {
    const float dt = time().deltaTime;
    const float t = throttle();
    readouts();
    eng::Vec3 p = transform().position();
    transform().setPosition({p.x, flight::holdUnderCeiling(p.y, UpperY), p.z});
    readSteering();
    hints();
    steerAndMove(t, dt);
    moveSurfaces(dt);
    keyboardRoll();
}

void JetController::readouts() {
    if (auto* s = SpeedText.get()) s->text = flight::speedReadout(sp);
    if (auto* h = heightText.get()) h->text = flight::heightReadout(transform().position().y);
}

void JetController::loadOptions() {
    steering = flight::storedSteeringOptions(settings());
}

void JetController::readSteering() {
    flight::SteeringSource src;
    src.tiltControl = tiltControl;
    src.options = steering;
    if (auto* tilt = eng::TiltCalibrator::of(world())) {
        // The smoothed value goes in and comes back out, so the smoothing carries on across frames
        // instead of starting again from each raw reading.
        feltTilt_ = flight::smoothTilt(feltTilt_, tilt->tilt(), steering.tiltSmoothing, time().deltaTime);
        src.calibratedTilt = feltTilt_;
    }
    src.tiltSensor = false;
    if (auto* in = eng::Input::of(world())) {
        src.horizontal = in->getAxis("Horizontal");
        src.vertical = in->getAxis("Vertical");
        src.tiltSensor = in->hasTiltSensor();
    }
    src.android = world().android();
    src.height = transform().position().y;
    src.landed = Landed;
    input = flight::steeringInput(src);
}

void JetController::hints() {
    if (throttle() > 0.5f) show(helpimageObject, false);
    // The gear tutorial has done its job once the gear is up, even after a single press.
    if (counter >= 2 || LandngGearup) {
        if (auto* tutorial = LandGearTutotial.get())
            if (auto* image = tutorial->getComponent<eng::Image>()) image->setEnabled(false);
        tut = true;
        show(LandGearTutotial, false);
    } else if (tut) {
        // Reached, for example, when the jet started with its gear up: the first press lowers it,
        // so counter is 1 and LandngGearup is false, yet tut, set earlier, keeps the tutorial
        // hidden.
        show(LandGearTutotial, false);
    }
}

void JetController::steerAndMove(float t, float dt) {
    // A working copy that both steerAttitude and stepSpeed receive, so rot is written back only
    // after the second of them has run.
    flight::Attitude attitude{rot};
    flight::steerAttitude(attitude, input, sp, Landed, dt);

    flight::SpeedState speed{sp, Landed, Brake};
    // Kept from before the step, because the branches below follow the state the frame began with.
    // On the lift-off frame the ground branch runs once more to clear Landed and hide Brks; drag
    // and camera sway take over in the next frame.
    const bool wasLanded = Landed;
    if (wasLanded) show(Brks, true);
    const flight::SpeedResult result = flight::stepSpeed(speed, attitude, t, speedmax, dt);
    sp = speed.sp;
    rot = attitude.rot;
    if (wasLanded) {
        if (result.liftedOff) {
            Landed = false;
            show(Brks, false);
        }
        show(FireButton, false);
    } else {
        if (auto* body = getComponent<eng::RigidBody>())
            body->drag = flight::easeDrag(body->drag, result.dragTarget, dt);
        // This only shows the button. A jet that sinks from 30 to 15 in the air keeps it, until a
        // frame that begins on the ground hides it.
        if (transform().position().y > 20) show(FireButton, true);
        if (auto* cam = camCntrl.get()) cam->setEnabled(true);
    }

    // The offset keeps the engine audible at idle: a slider value of 0 gives a pitch of 0.3, and a
    // value of 1 gives 1.3.
    for (auto* source : gameObject().getComponents<eng::AudioSource>())
        if (source != LandingGearSound.get()) source->pitch = (Throtle ? Throtle->value() : 0) + 0.3f;

    const float heightBefore = transform().position().y;
    transform().translate({0, 0, flight::forwardTravel(sp, dt)});
    // On its wheels the jet rolls along the ground: while its nose eases level after a
    // touchdown, it must not drive itself down through the runway.
    if (Landed) {
        const eng::Vec3 p = transform().position();
        if (p.y < heightBefore) transform().setPosition({p.x, heightBefore, p.z});
    }
    // Set after the move, so this frame's travel still follows the previous attitude and the new
    // one counts from the next frame.
    transform().setLocalEulerAngles(rot);
}

void JetController::moveSurfaces(float dt) { flight::moveControlSurfaces(*this, input, dt); }

void JetController::roll(bool right) {
    if (auto* anim = F16.get()) {
        // The opposite flag is cleared first, so a change of side never leaves both rolls
        // requested.
        anim->setBool(right ? "MultirolingN" : "Multiroling", false);
        anim->setBool(right ? "Multiroling" : "MultirolingN", true);
    }
}

void JetController::keyboardRoll() {
    using controls::Action;
    if (controls::held(world(), Action::Roll)) {
        // The side is chosen anew in each frame the key is held, so steering across the centre
        // swaps the roll. An input of exactly 0 rolls right.
        roll(input.x >= 0);
    } else if (controls::up(world(), Action::Roll)) {
        ResetAnimator();
    }
}

void JetController::ResetAnimator() {
    if (auto* anim = F16.get()) {
        anim->setBool("Multiroling", false);
        anim->setBool("MultirolingN", false);
    }
}

void JetController::calliberate() {
    if (auto* tilt = eng::TiltCalibrator::of(world())) tilt->calibrate();
}

// ---- late in the frame: exhaust and the gear display --------------------------------------

void JetController::driveExhaust(eng::ParticleSystem* system, float t) {
    if (!system) return;
    // At half throttle the start size is 0.5 * 6 + 8 = 11 and the live particles get a z velocity
    // of -6. They are edited in a separate vector, so nothing changes until setParticles hands it
    // back.
    system->startSize = t * 6 + 8;
    std::vector<eng::Particle> particles;
    system->getParticles(particles);
    for (auto& particle : particles) particle.velocity = {0, 0, -12 * t};
    system->setParticles(particles);
}

void JetController::lateUpdate() {
    const float t = throttle();
    driveExhaust(EngineThrust.get(), t);
    driveExhaust(EngineThrust2.get(), t);
    showGear();
}

void JetController::showGear() {
    if (auto* button = landgearbool.get()) button->setBool("open", LandngGearup);
    setLocalHeight(LGtext, LandngGearup ? 20.0f : -60.0f);
    show(Boost, LandngGearup);

    // In the air below 60 the button is hidden only just before touchdown: at 40 it shows with the
    // gear up or down, at 5 only with the gear up. Above 60 it shows only while the gear is down,
    // so retracting at 100 removes it until the jet descends. On the ground at 60 or lower it is
    // hidden.
    const float h = transform().position().y;
    const bool gearDown = !LandngGearup;
    bool shown;
    if (h < 60 && !Landed)
        shown = !(h < 10 && gearDown);
    else
        shown = h > 60 && gearDown;
    show(LandGearButton, shown);
    if (shown)
        if (auto* button = landgearbool.get()) button->setEnabled(true);
}

// ---- landing gear -------------------------------------------------------------------------

void JetController::LandingMechanism() {
    // Each press counts, even one refused on the ground, so hints ends the tutorial after two
    // presses whatever they did.
    counter = counter + 1;
    if (active(LandGear)) {
        if (Landed) return; // the gear cannot come up on the ground
        if (auto* s = LandingGearSound.get()) s->play();
        // The wheels stay visible for a second while their clips run, and then disableTyres hides
        // them. LandngGearup is set at once below, so the display and the tutorial do not wait for
        // that.
        ZR_INVOKE(disableTyres, 1.0f);
        runGearClip(Ftire, "FrontWheel", true);
        runGearClip(Rtire, "Rightwheel", true);
        runGearClip(Ltire, "LeftWheel", true);
        LandngGearup = true;
    } else {
        if (auto* s = LandingGearSound.get()) s->play();
        // The parts are shown before their clips start, since disableTyres leaves them inactive.
        show(LandGear, true);
        show(Ftire, true);
        show(Rtire, true);
        show(Ltire, true);
        runGearClip(Rtire, "Rightwheel", false);
        runGearClip(Ftire, "FrontWheel", false);
        runGearClip(Ltire, "LeftWheel", false);
        LandngGearup = false;
    }
}

void JetController::disableTyres() {
    show(LandGear, false);
    show(Ftire, false);
    show(Rtire, false);
    show(Ltire, false);
}

// ---- swipe rolls --------------------------------------------------------------------------

void JetController::Begin2(int fingerId, eng::Vec2 position) {
    const eng::UiSystem* ui = eng::UiSystem::of(world());
    if (ui && ui->raycast(world(), position)) return; // on a control: not a swipe
    // An id of -1 means that no swipe is tracked. After this reset neither finger matches in the
    // other handlers, so neither can roll the jet until it is put down again.
    if (swipeFinger_ != -1) {
        // A second finger in the open makes it a pinch (the camera's zoom), not a roll.
        swipeFinger_ = -1;
        Mag = {0, 0};
        return;
    }
    swipeFinger_ = fingerId;
    Mag = {0, 0};
}

void JetController::endSwipe() {
    // The flags are cleared with a delay, so a roll that the swipe has started can play on after
    // the finger stops.
    ZR_INVOKE(ResetAnimator, 1.5f);
    Mag = {0, 0};
}

void JetController::Stationary2(int fingerId, eng::Vec2) {
    // A resting finger loses its sum but stays tracked, so it can build up another swipe without
    // being lifted.
    if (fingerId == swipeFinger_) endSwipe();
}
void JetController::Ended2(int fingerId, eng::Vec2) {
    if (fingerId != swipeFinger_) return;
    swipeFinger_ = -1;
    endSwipe();
}
// A cancelled touch has to release swipeFinger_ too; otherwise its id would remain and Begin2
// would take the next finger for the second of a pinch.
void JetController::Cancelled2(int fingerId, eng::Vec2 position) { Ended2(fingerId, position); }

void JetController::Moved2(int fingerId, eng::Vec2 position) {
    if (fingerId != swipeFinger_) return;
    auto* in = eng::Input::of(world());
    // Swipes roll the jet only above a height of 40; lower down the movement is not even added to
    // Mag.
    if (!in || !in->getButton("Fire1") || transform().position().y <= 40) return;
    Current = position;
    // Mag is tested before this step is added: at 80, a move of 20 pixels brings it to 100, and
    // the next move to the right starts the roll. The step and the sum must point the same way, so
    // a finger turning back does not trigger it.
    if (position.x > Previous.x && Mag.x > 90) {
        eng::log::debug("right");
        roll(true);
    }
    if (Previous.x > position.x && Mag.x < -90) {
        eng::log::debug("left");
        roll(false);
    }
    Mag += position - Previous;
    Previous = position;
}

// ---- the finish trigger -------------------------------------------------------------------

void JetController::onTriggerEnter(eng::Collider& other) {
    // The finish is recognised by the exact name of its object, so renaming it in the scene would
    // stop the mission from being completed here.
    if (other.gameObject().name() != "complete") return;
    if (auto* hud = MissionHud::Instance->get()) {
        hud->dialg();
        hud->unlockNextLevel();
    }
}

} // namespace game
