#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace eng {

void Transform::setLocalRotation(const Quat& q) {
    localRotation_ = glm::normalize(q);
    changed();
}

void Transform::forget() {
    kept_ = 0;
    for (Transform* c : children_) c->changed();
}

Mat4 Transform::localToWorldMatrix() const {
    if (kept_ & kMatrix) return matrix_;
    Mat4 m = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
             glm::scale(Mat4(1.0f), localScale_);
    matrix_ = parent_ ? parent_->localToWorldMatrix() * m : m;
    kept_ |= kMatrix;
    return matrix_;
}

Mat4 Transform::worldToLocalMatrix() const {
    if (kept_ & kInverse) return inverse_;
    inverse_ = glm::inverse(localToWorldMatrix());
    kept_ |= kInverse;
    return inverse_;
}

Vec3 Transform::position() const {
    return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(const Vec3& p) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
    changed();
}

Quat Transform::rotation() const {
    if (kept_ & kRotation) return rotation_;
    rotation_ = parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
    kept_ |= kRotation;
    return rotation_;
}

void Transform::setRotation(const Quat& q) {
    // Cancels the parent's rotation: for a parent turned 30 degrees and a wanted 90 about the same
    // axis, 60 is stored.
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

Vec3 Transform::lossyScale() const {
    if (kept_ & kScale) return scale_;
    scale_ = parent_ ? parent_->lossyScale() * localScale_ : localScale_;
    kept_ |= kScale;
    return scale_;
}

Vec3 Transform::transformPoint(const Vec3& p) const {
    return Vec3(localToWorldMatrix() * Vec4(p, 1.0f));
}

Vec3 Transform::inverseTransformPoint(const Vec3& p) const {
    return Vec3(worldToLocalMatrix() * Vec4(p, 1.0f));
}

// Uses rotation alone, so scale doesn't change the length of d.
Vec3 Transform::inverseTransformDirection(const Vec3& d) const {
    return glm::inverse(rotation()) * d;
}

// The 0 in w drops the translation but keeps rotation and scale; transformPoint uses 1 to include
// all three.
Vec3 Transform::transformVector(const Vec3& v) const {
    return Vec3(localToWorldMatrix() * Vec4(v, 0.0f));
}

void Transform::translate(const Vec3& v, Space space) {
    setPosition(position() + (space == Space::Self ? transformDirection(v) : v));
}

void Transform::rotate(const Vec3& eulerDegrees, Space space) {
    Quat q = math::euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        setLocalRotation(localRotation_ * q);
    else
        setRotation(q * rotation());
}

void Transform::rotate(const Vec3& axis, float degrees, Space space) {
    Quat q = math::angleAxis(degrees, axis);
    if (space == Space::Self)
        setLocalRotation(localRotation_ * q);
    else
        setRotation(q * rotation());
}

void Transform::rotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    Quat q = math::angleAxis(degrees, axis);
    // Swings the offset from point, then turns the object by the same amount. At (1,0,0), half a
    // turn about the y axis through the origin leads to (-1,0,0), facing the other way.
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

void Transform::lookAt(const Vec3& target, const Vec3& worldUp) {
    Vec3 d = target - position();
    // A target at the same position gives no direction, so the rotation stays as it is.
    if (glm::length(d) < 1e-6f) return;
    setRotation(math::lookRotation(d, worldUp));
}

void Transform::lookAt(const Transform& target, const Vec3& worldUp) {
    lookAt(target.position(), worldUp);
}

void Transform::detachFromParent() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_ = nullptr;
    changed();
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && (parent == this || parent->isChildOf(*this))) return; // no cycles
    Vec3 p = position();
    Quat r = rotation();
    Vec3 s = lossyScale();
    detachFromParent();
    parent_ = parent;
    changed();
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        setPosition(p);
        setRotation(r);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1.0f);
        setLocalScale(Vec3(ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y,
                           ps.z != 0 ? s.z / ps.z : s.z));
    }
    owner_->refreshActive(parent_ ? parent_->gameObject().activeInHierarchy() : true);
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

// For "arm/hand", each child named "arm" is searched for "hand" in turn, so a first "arm" without
// one doesn't end the search.
Transform* Transform::find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto* c : children_) {
        if (c->gameObject().name() != head) continue;
        if (slash == std::string_view::npos) return c;
        if (auto* t = c->find(path.substr(slash + 1))) return t;
    }
    return nullptr;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

void Transform::setAsLastSibling() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    const auto at = std::find(sib.begin(), sib.end(), this);
    std::rotate(at, at + 1, sib.end());
}

// A root has no sibling list and reports 0.
int Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

} // namespace eng
