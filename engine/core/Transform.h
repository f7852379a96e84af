#pragma once
// Position, rotation and scale of a game object, relative to its parent.
//
// The world pose (matrix, its inverse, rotation and scale) is worked out when first asked for
// and kept until this transform or one above it changes, so a deep hierarchy is not walked
// again for every query. What is kept is exactly what the walk would give.

#include <cstdint>

#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace eng {

class GameObject;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    // Local (relative to the parent)
    const Vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const Vec3& p) {
        localPosition_ = p;
        changed();
    }
    const Quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const Quat& q);
    Vec3 localEulerAngles() const { return math::eulerAngles(localRotation_); }
    void setLocalEulerAngles(const Vec3& e) { setLocalRotation(math::euler(e)); }
    const Vec3& localScale() const { return localScale_; }
    void setLocalScale(const Vec3& s) {
        localScale_ = s;
        changed();
    }

    // World
    Vec3 position() const;
    void setPosition(const Vec3& p);
    Quat rotation() const;
    void setRotation(const Quat& q);
    Vec3 eulerAngles() const { return math::eulerAngles(rotation()); }
    void setEulerAngles(const Vec3& e) { setRotation(math::euler(e)); }
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * math::forward(); }
    Vec3 right() const { return rotation() * math::right(); }
    Vec3 up() const { return rotation() * math::up(); }
    // Replaces the whole world rotation, including any roll, since only a direction is given.
    void setForward(const Vec3& f) { setRotation(math::lookRotation(f)); }

    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const;
    Vec3 transformPoint(const Vec3& p) const;
    Vec3 inverseTransformPoint(const Vec3& p) const;
    // Applies the rotation alone: neither position nor scale affects the result.
    Vec3 transformDirection(const Vec3& d) const { return rotation() * d; }
    Vec3 inverseTransformDirection(const Vec3& d) const;
    Vec3 transformVector(const Vec3& v) const;

    // Moves along the object's own axes (Space::Self) or the world axes.
    void translate(const Vec3& v, Space space = Space::Self);
    // Rotates by Euler angles about the object's own axes (Space::Self) or the world axes.
    void rotate(const Vec3& eulerDegrees, Space space = Space::Self);
    void rotate(const Vec3& axis, float degrees, Space space = Space::Self);
    void rotateAround(const Vec3& point, const Vec3& axis, float degrees);
    void lookAt(const Vec3& target, const Vec3& worldUp = math::up());
    void lookAt(const Transform& target, const Vec3& worldUp = math::up());

    // Hierarchy
    Transform* parent() const { return parent_; }
    void setParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;
    // A child by name, or a path "a/b/c" of names below this transform.
    Transform* find(std::string_view path) const;
    Transform& root();
    bool isChildOf(const Transform& other) const;
    int siblingIndex() const;
    // Moves this transform after all its siblings: on a canvas it is then drawn over them and
    // takes a press before them.
    void setAsLastSibling();

private:
    friend class GameObject;
    friend class World;
    void detachFromParent();
    // Forgets the kept world pose here and below. A transform keeps nothing unless its parent
    // does (working out its pose works out the parent's), so the walk stops where nothing is kept.
    void changed() {
        if (kept_) forget();
    }
    void forget();

    // What of the world pose is kept.
    enum Kept : std::uint8_t { kMatrix = 1, kInverse = 2, kRotation = 4, kScale = 8 };

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0.0f};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1.0f};
    mutable std::uint8_t kept_ = 0;
    mutable Mat4 matrix_{1.0f};
    mutable Mat4 inverse_{1.0f};
    mutable Quat rotation_{1, 0, 0, 0};
    mutable Vec3 scale_{1.0f};
};

} // namespace eng
