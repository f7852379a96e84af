#pragma once
// A small physics world for tests: build a few objects, run fixed steps, record what they hear.

#include <gtest/gtest.h>

#include <algorithm>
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

    GameObject& object(const std::string& name, const Vec3& at, Transform* parent = nullptr) {
        GameObject& g = world.createObject(name, parent);
        if (parent)
            g.transform().setLocalPosition(at);
        else
            g.transform().setPosition(at);
        return g;
    }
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
    // A round hill (its top 9.5 m up, the ground around it at -5.5 m) on a moved, turned and
    // scaled terrain whose grid is not centred on its object; `top` is the hill's top.
    HeightFieldCollider& hill(Vec3& top) {
        GameObject& land = object("land", {200, -10, 50});
        land.transform().setEulerAngles({0, 30, 0});
        land.transform().setLocalScale({2, 1.5f, 2});
        auto& hf = land.addComponent<HeightFieldCollider>();
        hf.width = hf.depth = 9;
        hf.cellSize = 4;
        hf.origin = {-4, 3, -20};
        for (int z = 0; z < 9; ++z)
            for (int x = 0; x < 9; ++x)
                hf.heights.push_back(10.0f * std::max(0.0f, 1.0f - float((x - 4) * (x - 4) +
                                                                          (z - 5) * (z - 5)) /
                                                                       12.0f));
        top = land.transform().transformPoint({12, 13, 0});
        return hf;
    }
};

} // namespace phys_test
