// A pooled prefab recycles its copies: a destroyed copy hears its farewell like any other, and
// the next instantiate hands it out again exactly as if it had just been built.

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <string>
#include <vector>

#include "engine/core/World.h"

using namespace eng;

namespace {

struct Marker : Component {
    using WorldIndexKey = Marker;
};

// Counts its moments and changes its fields while it lives.
struct Life : Behaviour {
    std::vector<std::string>* log = nullptr;
    int value = 7;
    int updates = 0;
    void awake() override { log->push_back("awake"); }
    void onEnable() override { log->push_back("enable"); }
    void start() override { log->push_back("start"); }
    void update() override {
        ++updates;
        value = 99;
    }
    void onDisable() override { log->push_back("disable"); }
    void onDestroy() override { log->push_back("destroy"); }
};

struct PooledPrefab : ::testing::Test {
    std::vector<std::string> log; // outlives the World, which says farewell as it goes
    int builds = 0;
    World world;
    Prefab prefab = pooled({"Round", [this](World& w) -> GameObject& {
                                ++builds;
                                GameObject& g = w.createObject("Round");
                                g.setTag("Bullet");
                                g.layer = 8;
                                g.transform().setLocalScale(Vec3(2.0f));
                                g.addComponent<Marker>();
                                g.addComponent<Life>().log = &log;
                                return g;
                            }});

    GameObject& fire() { return world.instantiate(prefab, {1, 2, 3}, Quat(1, 0, 0, 0)); }
};

TEST_F(PooledPrefab, ARecycledCopyIsANewCopyAsBuiltWithNothingLeftOfItsLastLife) {
    GameObject& first = fire();
    Life* firstLife = first.getComponent<Life>();
    const Handle<GameObject> old(&first);
    const Handle<Life> oldLife(firstLife);
    world.run(3, 0.02);
    // Its life leaves marks everywhere a fresh copy would not have them.
    EXPECT_EQ(firstLife->value, 99);
    first.setTag("Spent");
    first.setName("Spent");
    first.layer = 3;
    first.transform().setLocalScale(Vec3(5.0f));
    const Mat4 spentPose = first.transform().localToWorldMatrix(); // kept with it when parked
    first.addComponent<Marker>();
    world.destroy(first, 0.3f); // a timer component joins it...
    world.frame(0.02);
    world.destroy(first);        // ...and it goes before the timer is due
    world.frame(0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable", "start", "disable", "destroy"}));
    EXPECT_FALSE(old);
    EXPECT_FALSE(oldLife);
    EXPECT_EQ(world.find("Spent"), nullptr);
    EXPECT_EQ(world.objectCount(), 0u);

    // Another object with the tag comes between: the recycled copy is found after it.
    GameObject& other = world.createObject("other");
    other.setTag("Bullet");
    log.clear();
    GameObject& again = fire();
    EXPECT_EQ(&again, &first) << "recycled, not built";
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(Handle<GameObject>(&again));
    EXPECT_FALSE(old) << "a handle from its last life stays empty";
    EXPECT_EQ(again.name(), "Round");
    EXPECT_EQ(again.layer, 8);
    EXPECT_EQ(again.transform().localScale(), Vec3(2.0f));
    EXPECT_EQ(again.transform().position(), Vec3(1, 2, 3));
    EXPECT_NE(again.transform().localToWorldMatrix(), spentPose);
    EXPECT_EQ(again.transform().localToWorldMatrix(),
              glm::scale(glm::translate(Mat4(1.0f), Vec3(1, 2, 3)), Vec3(2.0f)));
    EXPECT_EQ(again.components().size(), 2u) << "the extra marker and the timer went";
    EXPECT_EQ(world.findGameObjectsWithTag("Bullet"), (std::vector<GameObject*>{&other, &again}));
    EXPECT_EQ(world.findObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(world.findWithTag("Spent"), nullptr);
    Life* life = again.getComponent<Life>();
    EXPECT_EQ(life->value, 7);
    EXPECT_EQ(life->updates, 0);
    world.run(2, 0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable", "start"}));
    EXPECT_EQ(life->updates, 2);
    // The old timer died with its last life: this copy stays until destroyed again.
    world.run(20, 0.02);
    EXPECT_TRUE(Handle<GameObject>(&again));
}

// A copy that lost a component, or that has children, is not the prefab's any more: it is
// freed, and the prefab builds a new one; a scene load lets go of every parked copy.
TEST_F(PooledPrefab, OnlyIntactChildlessCopiesAreRecycledAndASceneLoadDropsThem) {
    GameObject& a = fire();
    world.destroy(*a.getComponent<Marker>());
    world.frame(0.02);
    world.destroy(a);
    GameObject& b = fire();
    world.createObject("child", &b.transform());
    world.frame(0.02);
    world.destroy(b);
    world.frame(0.02);
    fire();
    fire();
    EXPECT_EQ(builds, 4);

    SceneRegistry scenes;
    scenes.add("empty", [](World&) {});
    World w2(scenes);
    int built = 0;
    const Prefab p = pooled({"Thing", [&built](World& w) -> GameObject& {
                                 ++built;
                                 return w.createObject("Thing");
                             }});
    w2.destroy(w2.instantiate(p));
    w2.frame(0.02);
    w2.loadScene("empty");
    w2.frame(0.02);
    w2.instantiate(p);
    EXPECT_EQ(built, 2);
}

} // namespace
