#pragma once
// A small firing range: a World with physics, a launcher on a shooter object at the origin
// facing +z, projectile templates that count their copies, and targets to put in front of it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/Damage.h"
#include "game/combat/DamageManager.h"
#include "game/combat/MoverBullet.h"
#include "game/combat/MoverMissile.h"
#include "game/combat/WeaponLauncher.h"

namespace combattest {

using namespace eng;

struct Range : ::testing::Test {
    World world;
    PhysicsWorld& physics = world.addSubsystem(std::make_unique<PhysicsWorld>());
    GameObject& shooter = world.createObject("shooter");
    game::WeaponLauncher& launcher = shooter.addComponent<game::WeaponLauncher>();
    std::vector<Handle<GameObject>> shots; // every projectile copy, in order
    std::vector<double> shotTimes;

    Range() {
        physics.setGravity({0, 0, 0});
        launcher.Missile = marker();
    }

    // A bare projectile that only records when it was made.
    Prefab marker() {
        return {"marker", [this](World& w) -> GameObject& {
                    GameObject& g = w.createObject("shot");
                    shots.push_back(&g);
                    shotTimes.push_back(w.time().time);
                    return g;
                }};
    }

    // A bullet that flies straight at `speed` and hurts what it touches.
    static GameObject& bullet(World& w, float speed, bool explosive = false) {
        BuildScope scope(w);
        GameObject& g = w.createObject("bullet");
        g.setTag("Bullet");
        auto& body = g.addComponent<RigidBody>();
        body.useGravity = false;
        g.addComponent<SphereCollider>().radius = 0.25f;
        auto& mover = g.addComponent<game::MoverBullet>();
        mover.Lifetime = 10;
        mover.Speed = mover.SpeedMax = speed;
        g.addComponent<game::Damage>().Explosive = explosive;
        return g;
    }

    // A destructible box of the given tag.
    GameObject& target(const char* name, Vec3 at, const char* tag = "Enemy", float size = 2) {
        BuildScope scope(world);
        GameObject& g = world.createObject(name);
        g.setTag(tag);
        g.transform().setPosition(at);
        g.addComponent<BoxCollider>().size = Vec3(size);
        g.addComponent<game::DamageManager>();
        return g;
    }

    static int hp(GameObject& g) { return g.getComponent<game::DamageManager>()->HP; }
    void run(double seconds) { world.run(static_cast<int>(seconds * 60 + 0.5), 1.0 / 60); }
    void frame() { world.frame(1.0 / 60); }
    // Holds the trigger for `seconds`, one Shoot per frame.
    void hold(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            launcher.Shoot();
            frame();
        }
    }
};

} // namespace combattest
