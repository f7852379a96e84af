/*
 * Checks the collision rules between layers: build() sends two balls of one layer at each other
 * with a wall beyond the right one, and the recorders on the left ball and the wall tell what was
 * met.
 */
#include "PhysicsFixture.h"

using namespace phys_test;

// Two balls fly head on at each other and at a wall behind them.
class Layers : public PhysicsTest {
protected:
    Recorder* a = nullptr;
    Recorder* wall = nullptr;
    void build(int ballLayer) {
        GameObject& left = object("left", {-3, 0, 0});
        GameObject& right = object("right", {3, 0, 0});
        for (GameObject* g : {&left, &right}) {
            g->layer = ballLayer;
            sphere(*g, 0.5f);
            body(*g, 1, false);
        }
        GameObject& w = object("wall", {10, 0, 0});
        box(w, {1, 10, 10});
        a = &left.addComponent<Recorder>();
        wall = &w.addComponent<Recorder>();
        steps(1);
        left.getComponent<RigidBody>()->setVelocity({20, 0, 0});
        right.getComponent<RigidBody>()->setVelocity({-20, 0, 0});
    }
};

TEST_F(Layers, BodiesOnLayersThatIgnoreEachOtherPassThroughButStillHitTheRest) {
    physics.setLayerCollision(8, 8, false);
    EXPECT_FALSE(physics.layersCollide(8, 8));
    EXPECT_TRUE(physics.layersCollide(8, 0));
    build(8);
    // The left ball moves 0.4 m a step and has 12 m to go from x = -3 until it touches the wall's
    // face at 9.5, about 30 steps.
    steps(50);
    EXPECT_TRUE(a->collisions.size() == 1u && a->collisions[0].gameObject->name() == "wall");
    EXPECT_FALSE(wall->collisions.empty());
}

TEST_F(Layers, EveryLayerCollidesUntilToldOtherwise) {
    build(8);
    // Enough for the balls to close their 5 m gap at 0.8 m a step, too few to reach the wall.
    steps(20);
    ASSERT_FALSE(a->collisions.empty());
    EXPECT_EQ(a->collisions[0].gameObject->name(), "right");
}
