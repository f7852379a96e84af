/*
 * Collects a drag in Mag from touch events and spends it on the main camera in update. Mag is the
 * link between the two: the handlers add to it, update decays it once a finger has been lifted,
 * and pan turns what is left into movement. The clamp comes last, so a step over the edge is
 * pulled back in the same frame.
 */
#include "game/flight/CameraPanner.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace game {

void CameraPanner::start() { subscribeTouches(); }

void CameraPanner::subscribeTouches() {
    auto* touches = eng::TouchDispatcher::of(world());
    if (!touches) return;
    touches->mouseAsTouch = true; // the mouse drags like a finger
    using P = eng::TouchPhase;
    auto sub = [&](P phase, void (CameraPanner::*handler)(int, eng::Vec2)) {
        touchTokens_.push_back(touches->subscribe(
            phase, *this, [this, handler](int id, eng::Vec2 pos) { (this->*handler)(id, pos); }));
    };
    sub(P::Began, &CameraPanner::Begin1);
    sub(P::Ended, &CameraPanner::Ended1);
    sub(P::Canceled, &CameraPanner::Cancelled1);
    sub(P::Moved, &CameraPanner::Moved1);
    sub(P::Stationary, &CameraPanner::Stationary1);
}

void CameraPanner::onDestroy() {
    // The subscribed callbacks capture this, so they have to be removed before the object goes.
    if (auto* touches = eng::TouchDispatcher::of(world()))
        for (auto token : touchTokens_) touches->unsubscribe(token);
    touchTokens_.clear();
}

void CameraPanner::Begin1(int, eng::Vec2 position) {
    if (zoom) return;
    Current = Previous = position;
    Mag = {0, 0};
}

void CameraPanner::Moved1(int, eng::Vec2 position) {
    auto* in = eng::Input::of(world());
    if (zoom || !in || !in->getButton("Fire1")) return;
    Current = position;
    // Mag sums the steps of the drag, less what update has decayed, so the camera keeps moving
    // while the finger rests.
    Mag += position - Previous;
    Previous = position;
}

void CameraPanner::Ended1(int, eng::Vec2) {
    if (zoom) return;
    // Never cleared: from the first release on, every drag glides out.
    FingerUp = true;
    // Mag is left as it is, since update goes on panning by it while it dies away.
    Previous = Current = {0, 0};
}

void CameraPanner::Stationary1(int, eng::Vec2) {}
void CameraPanner::Cancelled1(int, eng::Vec2) {}

void CameraPanner::update() {
    if (zoom) return;
    const float dt = time().deltaTime;
    if (FingerUp) {
        Mag.x = eng::math::lerp(Mag.x, 0.0f, 5 * dt);
        Mag.y = eng::math::lerp(Mag.y, 0.0f, 5 * dt);
    }
    eng::Camera* camera = eng::Camera::main(world());
    if (!camera) return;
    pan(camera->transform(), dt);
    clampToRectangle(camera->transform());
}

void CameraPanner::pan(eng::Transform& camera, float dt) const {
    const float f = rate_ * dt;
    // The bounds are tested in the camera's local space, the move is made in world space.
    const float localX = camera.localPosition().x;
    // The limits themselves must pass this test: clampToRectangle leaves the camera exactly on
    // them, and a strict comparison would hold it there. With f = 0.04, a Mag.x of -100 moves x by
    // +4.
    if (localX >= minX && localX <= maxX) {
        eng::Vec3 p = camera.position();
        p.x = eng::math::lerp(p.x, p.x - Mag.x, f); // a drag to the left moves the camera right
        camera.setPosition(p);
    }
    const float localSecond = camera.localPosition()[secondAxis_];
    if (localSecond >= minY && localSecond <= maxY) {
        eng::Vec3 p = camera.position();
        p[secondAxis_] = eng::math::lerp(p[secondAxis_], p[secondAxis_] + Mag.y, f);
        camera.setPosition(p);
    }
}

void CameraPanner::clampToRectangle(eng::Transform& camera) const {
    eng::Vec3 local = camera.localPosition();
    if (local.x > maxX) local.x = maxX;
    if (local.x < minX) local.x = minX;
    // A reference into local, so the corrections below reach setLocalPosition.
    float& second = local[secondAxis_];
    if (second > maxY) second = maxY;
    if (second < minY) second = minY;
    camera.setLocalPosition(local);
}

} // namespace game
