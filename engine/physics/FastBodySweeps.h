#pragma once
// Physics-only: keeps fast small bodies (gun rounds, missiles) from jumping through thin
// targets. A dynamic body with one convex shape that moves further in a step than half its
// smallest extent is swept, after the step, with a sphere half that size along its motion. It
// is put back where the sphere first meets something it collides with, and that meeting is a
// contact of this step: a target that moves on before the next step (a jet the missile chases)
// is hit all the same. Against another body that moved too, the sweep follows the motion of
// one relative to the other, so two fast bodies meet instead of each stopping short of where
// the other ended up.
//
// What it might meet comes from the broadphase pairs: the body's box there already spans the
// whole step, so a swarm of rounds never searches the world, and never each other when their
// layers do not collide. Only a body that left its box (the solver turned it) is swept against
// the whole world.
//
// Projectiles (gun rounds) are not Bullet bodies at all: they are flown here and each swept
// against the world's broadphase, so their cost per round does not grow with their number.

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace eng::physics_detail {

struct Actor;

// Where a sweep stopped a body.
struct SweepHit {
    Actor* mover;
    const btCollisionObject* other;
    int otherChild;   // compound child (or triangle) of `other` that was hit; -1 if none
    btVector3 point;  // where they met
    btVector3 normal; // out of `other`, toward the mover
};

// Gives a body its broadphase box for this step, which spans the step's predicted motion. A
// fast body, which outgrows the room the broadphase tree keeps around its box every step, is
// given room for one more step along its flight whenever it needs more, so the tree is reworked
// for it only every other step. Every other body is left to Bullet. The broadphase must be a
// btDbvtBroadphase.
void updateBroadphaseBox(btCollisionWorld& world, btCollisionObject& o);

class FastBodySweeps {
  public:
    // Before the step: where a dynamic body starts, if it is one that may need a sweep.
    void remember(Actor& a);
    // After the step: sweeps every remembered body that moved too far and stops it at its
    // first hit. `pairs` is the broadphase filter: the same rules decide what a sweep may hit.
    void stopAtFirstHits(btCollisionWorld& world, const btOverlapFilterCallback& pairs);
    // After stopAtFirstHits: flies a projectile (Actor::flown, which Bullet never sees) on
    // from where it is along its velocity for the step and sweeps it against the world as the
    // step left it, stopping it at its first hit like a fast body; that hit joins the step's.
    // Its filter bits are a dynamic body's.
    void flyProjectile(btCollisionWorld& world, const btOverlapFilterCallback& pairs,
                       btScalar dt, Actor& a);
    // The hits of the last step, until the next one.
    const std::vector<SweepHit>& hits() const { return hits_; }

  private:
    struct Sweep {
        Actor* actor;
        btTransform from;          // where the step began
        btVector3 motion{0, 0, 0}; // how far the step took it
        bool fast = false;         // moved further than its threshold: swept
        bool inBox = true;         // the broadphase pairs know everything it may meet
        btScalar fraction = 1;     // of its motion, where it first meets something
        SweepHit hit{};
    };
    struct FirstHit;

    void measure(Sweep& s) const;
    bool staysInBox(const Sweep& s) const;
    Sweep* sweepOf(const btBroadphaseProxy* proxy);
    void sweepPairs(btCollisionWorld& world, const btOverlapFilterCallback& pairs,
                    btScalar allowedPenetration);
    void sweepAgainst(Sweep& s, btCollisionObject& other, const Sweep* otherSweep,
                      const btOverlapFilterCallback& pairs, btScalar allowedPenetration) const;
    void sweepWorld(Sweep& s, btCollisionWorld& world, const btOverlapFilterCallback& pairs,
                    btScalar allowedPenetration, btBroadphaseProxy* moverProxy = nullptr) const;
    static void keep(Sweep& s, const FirstHit& hit, const btVector3& otherMotion);
    static void stopAtHit(const Sweep& s);

    std::vector<Sweep> sweeps_;
    std::vector<SweepHit> hits_;
};

} // namespace eng::physics_detail
