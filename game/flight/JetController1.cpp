#include "game/flight/JetController1.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/TiltCalibrator.h"
#include "game/flight/ControlSurfaceRig.h"

namespace game {

namespace {
eng::Vec3 localEuler(const eng::Handle<eng::GameObject>& h) {
    auto* o = h.get();
    return o ? o->transform().localEulerAngles() : eng::Vec3(0.0f);
}
} // namespace

void JetController1::start() {
    if (!Radr2) Radr2 = Radr;
    loadOptions();
    rot = transform().localEulerAngles();
    srot = localEuler(stablizers);
    LArot = localEuler(LeftAlliron);
    RArot = localEuler(RightAlliron);
    RadrRot = localEuler(Radr);
    RadrRot2 = localEuler(Radr2);

    if (auto* touches = eng::TouchDispatcher::of(world())) {
        touches->mouseAsTouch = true;
        using P = eng::TouchPhase;
        touchTokens_.push_back(
            touches->subscribe(P::Began, *this, [this](int, eng::Vec2) { Mag = {0, 0}; }));
        touchTokens_.push_back(touches->subscribe(
            P::Moved, *this, [this](int id, eng::Vec2 p) { Moved2(id, p); }));
        for (P phase : {P::Stationary, P::Ended, P::Canceled})
            touchTokens_.push_back(touches->subscribe(
                phase, *this, [this](int id, eng::Vec2 p) { endSwipe(id, p); }));
    }
    callib();
    ZR_INVOKE(callib, 0.5f);
    if (gameObject().compareTag("Player"))
        ZR_INVOKE_REPEATING(Rolling, 10.0f, static_cast<float>(random().rangeInclusive(10, 14)));
}

void JetController1::onDestroy() {
    if (auto* touches = eng::TouchDispatcher::of(world()))
        for (auto token : touchTokens_) touches->unsubscribe(token);
    touchTokens_.clear();
}

void JetController1::callib() {
    if (auto* tilt = eng::TiltCalibrator::of(world())) tilt->calibrate();
}

void JetController1::Rolling() {
    const bool left = random().rangeInclusive(0, 1) == 1;
    if (auto* anim = F16.get()) {
        anim->setBool("MultirolingN", left);
        anim->setBool("Multiroling", !left);
    }
    ZR_INVOKE(ResetAnimator, 3.0f);
}

void JetController1::ResetAnimator() {
    if (auto* anim = F16.get()) {
        anim->setBool("Multiroling", false);
        anim->setBool("MultirolingN", false);
    }
}

void JetController1::loadOptions() { steering = flight::storedSteeringOptions(settings()); }

void JetController1::readInput() {
    const bool phone = world().android();
    eng::Vec3 tilt{0.0f};
    if (auto* sensor = eng::TiltCalibrator::of(world()); phone && sensor) {
        feltTilt_ = flight::smoothTilt(feltTilt_, sensor->tilt(), steering.tiltSmoothing, time().deltaTime);
        tilt = feltTilt_;
    }
    float horizontal = 0, vertical = 0;
    if (auto* in = eng::Input::of(world()); in && !phone) {
        horizontal = in->getAxis("Horizontal");
        vertical = in->getAxis("Vertical");
    } else if (!phone) {
        return; // no input this frame: the last one holds
    }
    input = flight::railSteeringInput(phone, tilt, horizontal, vertical, steering);
}

void JetController1::update() {
    const float dt = time().deltaTime;
    readInput();
    rot.x = eng::math::lerpAngle(rot.x, input.y * 50, dt);
    rot.z = eng::math::lerpAngle(rot.z, input.x * -45, 2 * dt);
    transform().setLocalEulerAngles(rot);

    flight::moveControlSurfaces(*this, input, dt);
    moveInBox(dt);
}

void JetController1::moveInBox(float dt) {
    eng::Transform& t = transform();
    eng::Vec3 p = t.localPosition();
    // The rig carries the jet along the path: moving in the box never changes its local z,
    // even when a pitched jet's own axes lean along the path.
    const float keptZ = p.z;
    if (input.x != 0 && LowerX <= p.x && p.x <= UpperX) {
        t.translate({input.x * dt * 75, 0, 0});
        const float keptY = p.y;
        p = t.localPosition();
        p.y = keptY;
        t.setLocalPosition(p);
    }
    p = t.localPosition();
    if (input.y != 0 && LowerY <= p.y && p.y <= UpperY) {
        t.translate({0, -input.y * dt * 25, 0}); // along the jet's own down axis
        const float keptX = p.x;
        p = t.localPosition();
        p.x = keptX;
        t.setLocalPosition(p);
    }
    p = t.localPosition();
    if (p.x <= LowerX) p.x = LowerX;
    else if (p.x >= UpperX) p.x = UpperX;
    if (p.y <= LowerY) p.y = LowerY + 0.1f;
    else if (p.y >= UpperY) p.y = UpperY - 0.1f;
    p.z = keptZ;
    t.setLocalPosition(p);
}

void JetController1::Moved2(int, eng::Vec2 position) {
    auto* in = eng::Input::of(world());
    if (!in || !in->getButton("Fire1")) return;
    Current = position;
    Mag += position - Previous;
    Previous = position;
}

void JetController1::endSwipe(int, eng::Vec2) {
    ZR_INVOKE(ResetAnimator, 1.5f);
    Mag = {0, 0};
}

} // namespace game
