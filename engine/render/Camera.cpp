/*
 * Chooses which camera counts for a given purpose and converts between world space and screen
 * pixels. The conversions share one model: the transform's position and rotation without its
 * scale, the vertical field of view, and the viewport that pixelRect derives from the World's
 * screen size. worldToScreenPoint and screenToWorldPoint undo each other for points off the camera
 * plane, because z carries the depth through unchanged.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {
float tanHalfFov(float fovDegrees) {
    return std::tan(glm::radians(fovDegrees) * 0.5f);
}
} // namespace

Camera* Camera::main(World& world) {
    Camera* first = nullptr;
    for (Camera* c : world.findObjectsOfType<Camera>()) {
        if (!c->enabled) continue;
        if (c->compareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

Camera* Camera::current(World& world) {
    // With a renderer present its answer is final; main is not tried after it.
    if (auto* r = world.subsystem<Renderer>()) return r->currentCamera();
    return main(world);
}

Camera* Camera::screenView(World& world) {
    Camera* cam = current(world);
    if (!cam || cam->coversScreen()) return cam;
    // Drawn in ascending depth, ties in list order: the last whole-screen one drawn.
    Camera* last = nullptr;
    // With depths 0, 1, 1 the third camera wins through >=. The result is null when no active
    // camera fills the screen.
    for (Camera* c : world.findObjectsOfType<Camera>())
        if (c->isActiveAndEnabled() && c->coversScreen() && (!last || c->depth >= last->depth))
            last = c;
    return last;
}

bool Camera::coversScreen() const {
    return rect.x <= 0.0f && rect.y <= 0.0f && rect.x + rect.z >= 1.0f && rect.y + rect.w >= 1.0f;
}

bool Camera::isActiveAndEnabled() const {
    // attached() comes first so that gameObject() is asked only of an attached component.
    return enabled && attached() && gameObject().activeInHierarchy() && !gameObject().destroying();
}

Vec4 Camera::pixelRect() const {
    const World& w = world();
    const float sw = static_cast<float>(w.screenWidth());
    const float sh = static_cast<float>(w.screenHeight());
    return {rect.x * sw, rect.y * sh, rect.z * sw, rect.w * sh};
}

float Camera::aspect() const {
    Vec4 px = pixelRect();
    // A viewport without height yields 1 instead of a division by zero.
    return px.w > 0 ? px.z / px.w : 1.0f;
}

Vec3 Camera::worldToScreenPoint(const Vec3& p) const {
    const Transform& t = transform();
    const Vec3 local = math::inverse(t.rotation()) * (p - t.position());
    // Perspective divide by the depth; a point exactly in the camera plane would divide by
    // zero, so it is nudged to a hair in front. Points behind come out mirrored through the
    // centre, which the on-screen indicators rely on.
    const float z = std::abs(local.z) < 1e-6f ? 1e-6f : local.z;
    const float th = tanHalfFov(fieldOfView);
    // With a 90 degree view th is 1; in a 100 by 100 viewport at the origin, local (1, 0, 2) gives
    // ndcX 0.5 and lands at (75, 50), z 2.
    const float ndcX = local.x / (z * th * aspect());
    const float ndcY = local.y / (z * th);
    const Vec4 px = pixelRect();
    return {px.x + (ndcX * 0.5f + 0.5f) * px.z, px.y + (ndcY * 0.5f + 0.5f) * px.w, local.z};
}

Vec3 Camera::screenToWorldPoint(const Vec3& s) const {
    const Vec4 px = pixelRect();
    // A viewport without width maps to its centre line.
    const float ndcX = px.z > 0 ? (s.x - px.x) / px.z * 2.0f - 1.0f : 0.0f;
    const float ndcY = px.w > 0 ? (s.y - px.y) / px.w * 2.0f - 1.0f : 0.0f;
    const float th = tanHalfFov(fieldOfView);
    // Multiplying by s.z reverses the perspective divide, so z 0 gives the camera's own position.
    const Vec3 local{ndcX * s.z * th * aspect(), ndcY * s.z * th, s.z};
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

Ray Camera::screenPointToRay(const Vec3& s) const {
    // The ray starts on the near plane, not at the eye. A near distance of zero would make both
    // points coincide and leave no direction.
    const Vec3 onNear = screenToWorldPoint({s.x, s.y, nearClipPlane});
    const Vec3 eye = transform().position();
    return {onNear, math::normalizeSafe(onNear - eye)};
}

Mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    Mat4 m = glm::mat4_cast(math::inverse(t.rotation()));
    // glm::translate multiplies on the right, so a point is shifted by -position first and rotated
    // afterwards.
    return glm::translate(m, -t.position());
}

Mat4 Camera::projectionMatrix(float farScale) const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane,
                                 farClipPlane * farScale);
}

} // namespace eng
