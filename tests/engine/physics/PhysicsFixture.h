/*
 * Gives a test its own World with a PhysicsWorld inside, helpers that put colliders and bodies on
 * objects, and a component that keeps the enter callbacks. The helpers hand back references, so a
 * test sets further fields before it advances time with steps() and then reads what was recorded.
 */
#pragma once
// A small physics world for tests: build a few objects, run fixed steps, record what they hear.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/HeightFieldCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace phys_test {

using namespace eng;

struct Recorder : Behaviour {
    std::vector<Collision> collisions;
    std::vector<Collider*> triggers;
    void onCollisionEnter(const Collision& c) override { collisions.push_back(c); }
    void onTriggerEnter(Collider& c) override { triggers.push_back(&c); }
};

class PhysicsTest : public ::testing::Test {
protected:
    World world;
    // Refers to the subsystem added to world, so world has to be declared first.
    PhysicsWorld& physics = world.addSubsystem(std::make_unique<PhysicsWorld>());

    // With a parent, at is local to it; without one it is a world position.
    GameObject& object(const std::string& name, const Vec3& at, Transform* parent = nullptr) {
        GameObject& g = world.createObject(name, parent);
        if (parent)
            g.transform().setLocalPosition(at);
        else
            g.transform().setPosition(at);
        return g;
    }
    // Overwrites the object's tag even when none is passed, so a different tag must be set after
    // this call.
    BoxCollider& box(GameObject& g, const Vec3& size, const std::string& tag = "Untagged") {
        g.setTag(tag);
        auto& b = g.addComponent<BoxCollider>();
        b.size = size;
        return b;
    }
    SphereCollider& sphere(GameObject& g, float radius) {
        auto& s = g.addComponent<SphereCollider>();
        s.radius = radius;
        return s;
    }
    RigidBody& body(GameObject& g, float mass = 1.0f, bool gravity = true) {
        auto& b = g.addComponent<RigidBody>();
        b.mass = mass;
        b.useGravity = gravity;
        return b;
    }
    // Fixed steps of 0.02 s: one per frame.
    void steps(int n) { world.run(n, 0.02); }
};

} // namespace phys_test
