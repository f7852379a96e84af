#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "Recorder.h"

using namespace eng;
using testing::ElementsAre;

TEST(Lifecycle, OneFrameRunsCallbacksInTheEngineOrder) {
    Journal j; // outlives the World, whose teardown still writes to it
    World world;
    GameObject& obj = world.createObject("a");
    addRecorder(obj, j, "a");
    EXPECT_THAT(j.entries, ElementsAre("a.awake", "a.onEnable"));
    j.clear();
    world.frame(0.02);
    // Start comes before the first physics step and the first update.
    EXPECT_THAT(j.entries,
                ElementsAre("a.start", "a.fixedUpdate", "a.update", "a.lateUpdate", "a.onGUI"));
    j.clear();
    world.frame(0.02);
    EXPECT_THAT(j.entries, ElementsAre("a.fixedUpdate", "a.update", "a.lateUpdate", "a.onGUI"));
    j.clear();
    world.destroy(obj);
    EXPECT_TRUE(j.entries.empty()); // deferred to the end of the frame
    // The doomed object gets no further update in this frame, just its two closing callbacks.
    world.frame(0.0);
    EXPECT_THAT(j.entries, ElementsAre("a.onDisable", "a.onDestroy"));
}

TEST(Lifecycle, BuildScopeDelaysAwakeUntilFieldsAreSet) {
    World world;
    struct Reader : Behaviour {
        // The -1 means that awake has not run yet, which 0, the field's default, could not show.
        int field = 0, seenAtAwake = -1;
        void awake() override { seenAtAwake = field; }
    };
    Reader* r = nullptr;
    {
        BuildScope scope(world);
        r = &world.createObject("o").addComponent<Reader>();
        r->field = 7;
        EXPECT_EQ(r->seenAtAwake, -1);
    }
    EXPECT_EQ(r->seenAtAwake, 7);
}

TEST(Lifecycle, InactiveObjectsAndChildrenGetNoCallbacksUntilActivated) {
    Journal j; // outlives the World, whose teardown still writes to it
    World world;
    GameObject& parent = world.createObject("p");
    // A child of p, so switching p off makes it inactive in the hierarchy while its own flag stays
    // true.
    GameObject& child = world.createObject("c", &parent.transform());
    parent.setActive(false);
    addRecorder(child, j, "c");
    world.frame(0.05);
    EXPECT_TRUE(j.entries.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());

    // The held-back awake runs now, during the call, followed by onEnable; no frame is needed.
    parent.setActive(true);
    EXPECT_THAT(j.entries, ElementsAre("c.awake", "c.onEnable"));
    j.clear();
    // Deactivating disables the component but does not destroy it.
    parent.setActive(false);
    EXPECT_THAT(j.entries, ElementsAre("c.onDisable"));
}

TEST(Lifecycle, DisabledBehaviourIsAwokenButNotStarted) {
    Journal j; // outlives the World, whose teardown still writes to it
    World world;
    GameObject& obj = world.createObject("o");
    Recorder* r;
    {
        // The scope leaves time to disable the component before it wakes. Without it, awake and
        // onEnable would both run as soon as the component was added.
        BuildScope scope(world);
        r = &addRecorder(obj, j, "r", false);
        r->setEnabled(false);
    }
    world.frame(0.02);
    EXPECT_THAT(j.entries, ElementsAre("r.awake"));
    r->setEnabled(true);
    // Enabling calls onEnable, and start follows in the next frame.
    world.frame(0.02);
    EXPECT_THAT(j.entries, ElementsAre("r.awake", "r.onEnable", "r.start"));
}

TEST(Lifecycle, DestroyedObjectIsSkippedAtOnceAndItsHandlesReadEmpty) {
    Journal j; // outlives the World, whose teardown still writes to it
    World world;
    GameObject& a = world.createObject("a");
    GameObject& b = world.createObject("b", &a.transform());
    b.setTag("Enemy");
    Recorder& rb = addRecorder(b, j, "b");
    Handle<GameObject> hb(b);
    Handle<Recorder> hr(rb);

    struct Killer : Behaviour {
        GameObject* target = nullptr;
        Handle<GameObject> seen;
        void update() override {
            world().destroy(*target);
            seen = world().findWithTag("Enemy");
        }
    };
    // Created after b, so its update runs after b's in the same frame.
    auto& killer = world.createObject("k").addComponent<Killer>();
    killer.target = &a;
    // Drops the entries from b's waking, leaving those of the one frame below.
    j.clear();
    world.frame(0.02); // b updates, then the killer destroys a with its child b
    EXPECT_FALSE(hb);
    EXPECT_FALSE(hr);
    EXPECT_FALSE(killer.seen);
    // b had its update before the killer ran, but lateUpdate and onGUI are missing because it was
    // already destroyed when those passes came.
    EXPECT_THAT(j.entries, ElementsAre("b.start", "b.fixedUpdate", "b.update", "b.onDisable",
                                       "b.onDestroy"));
    EXPECT_EQ(world.find("a"), nullptr);
    // What remains is the killer's own object; a took its child b with it.
    EXPECT_EQ(world.objectCount(), 1u);
}

TEST(Lifecycle, DestroyWithDelayWaitsInGameTime) {
    World world;
    GameObject& o = world.createObject("o");
    Handle<GameObject> h(o);
    world.destroy(o, 1.0f);
    world.run(40, 0.02); // 0.8 s
    EXPECT_TRUE(h);
    world.time().timeScale = 0;
    // Two seconds of real time that must not count towards the delay.
    world.run(100, 0.02);
    EXPECT_TRUE(h);
    world.time().timeScale = 1;
    // Adds 0.3 s to the earlier 0.8 s, which passes the delay of 1 s.
    world.run(15, 0.02);
    EXPECT_FALSE(h);
}

TEST(Lookups, FindOnlyActiveObjectsByTagAndName) {
    World world;
    GameObject& a = world.createObject("jet");
    a.setTag("EnemyJet");
    GameObject& b = world.createObject("jet2");
    b.setTag("EnemyJet");
    // Sits under b, so deactivating b hides this object as well and the tag count falls from 3 to
    // 1.
    GameObject& c = world.createObject("parked", &b.transform());
    c.setTag("EnemyJet");
    EXPECT_EQ(world.findGameObjectsWithTag("EnemyJet").size(), 3u);
    b.setActive(false);
    EXPECT_EQ(world.findGameObjectsWithTag("EnemyJet").size(), 1u);
    EXPECT_EQ(world.find("parked"), nullptr);
    EXPECT_EQ(world.findWithTag("EnemyJet"), &a);
    // Names match as a whole: "jet2" is not an answer to "jet".
    EXPECT_EQ(world.find("jet"), &a);
    EXPECT_EQ(world.findWithTag("Player"), nullptr);
}

TEST(Lookups, ComponentsOnSelfChildrenAndParent) {
    World world;
    struct A : Behaviour {};
    struct B : Behaviour {};
    GameObject& root = world.createObject("root");
    GameObject& mid = world.createObject("mid", &root.transform());
    GameObject& leaf = world.createObject("leaf", &mid.transform());
    auto& a = root.addComponent<A>();
    auto& b = leaf.addComponent<B>();
    EXPECT_EQ(root.getComponentInChildren<B>(), &b);
    EXPECT_EQ(leaf.getComponentInParent<A>(), &a);
    // getComponent looks at the object itself and ignores both root above and leaf below.
    EXPECT_EQ(mid.getComponent<A>(), nullptr);
    // The path starts below the transform it is called on and separates levels with a slash.
    EXPECT_EQ(root.transform().find("mid/leaf"), &leaf.transform());
    mid.setActive(false);
    EXPECT_EQ(root.getComponentInChildren<B>(), nullptr);
    // Passing true includes inactive objects, which the plain search skips.
    EXPECT_EQ(root.getComponentInChildren<B>(true), &b);
    // A search by base class finds derived components, and it counts those on the starting object:
    // A on root and B on leaf.
    EXPECT_EQ(root.getComponentsInChildren<Behaviour>(true).size(), 2u);
}

TEST(Prefabs, InstantiateBuildsATreeAndCloneCopiesComponentsAndFields) {
    World world;
    struct Gun : Behaviour {
        int ammo = 0;
        bool awoken = false;
        // Remembers whether ammo was already set when awake ran.
        void awake() override { awoken = ammo > 0; }
    };
    // A prefab is a name and a function that builds the tree in a given World and returns its
    // root.
    Prefab prefab{"jet", [](World& w) -> GameObject& {
                      GameObject& root = w.createObject("jet");
                      root.setTag("EnemyJet");
                      GameObject& gun = w.createObject("gun", &root.transform());
                      gun.addComponent<Gun>().ammo = 30;
                      gun.transform().setLocalPosition({0, 0, 2});
                      return root;
                  }};
    GameObject& a = world.instantiate(prefab, {10, 0, 0}, math::euler(0, 90, 0));
    auto* gun = a.getComponentInChildren<Gun>();
    ASSERT_NE(gun, nullptr);
    EXPECT_TRUE(gun->awoken); // awake saw the field the builder set
    // The gun sits 2 ahead of the root. Turned by 90 degrees, the root's forward is +x, so 10 + 2
    // = 12.
    EXPECT_NEAR(gun->transform().position().x, 12, 1e-4);

    // Changed after building, so the 5 found in the clone shows that it copies the live object and
    // does not run the builder again, which would give 30.
    gun->ammo = 5;
    GameObject& b = world.clone(a, {0, 0, 0}, math::identity());
    auto* gun2 = b.getComponentInChildren<Gun>();
    ASSERT_NE(gun2, nullptr);
    EXPECT_NE(gun2, gun);
    EXPECT_EQ(gun2->ammo, 5);
    EXPECT_EQ(b.tag(), "EnemyJet");
    EXPECT_EQ(world.findGameObjectsWithTag("EnemyJet").size(), 2u);
}

TEST(Transforms, ChildFollowsParentAndLocalAxesMoveAndTurn) {
    World world;
    GameObject& p = world.createObject("p");
    GameObject& c = world.createObject("c", &p.transform());
    c.transform().setLocalPosition({0, 0, 5});
    p.transform().setEulerAngles({0, 90, 0});
    p.transform().setPosition({1, 2, 3});
    // The offset of 5 along the parent's forward now points to +x: 1 + 5 = 6, while z stays at the
    // parent's 3.
    EXPECT_NEAR(c.transform().position().x, 6, 1e-4);
    EXPECT_NEAR(c.transform().position().z, 3, 1e-4);

    p.transform().translate({0, 0, 1}); // own forward is +x now
    EXPECT_NEAR(p.transform().position().x, 2, 1e-4);
    p.transform().rotate({0, 0, 30}); // roll about own forward
    EXPECT_NEAR(p.transform().eulerAngles().z, 30, 1e-3);
    EXPECT_NEAR(p.transform().eulerAngles().y, 90, 1e-3);

    c.transform().setParent(nullptr); // world position stays
    // The parent moved on to x = 2, so the child is at 2 + 5 = 7. The roll did not shift it, as it
    // lies on the roll axis.
    EXPECT_NEAR(c.transform().position().x, 7, 1e-3);

    GameObject& eye = world.createObject("eye");
    // From the origin, a target on -z lies straight behind the default forward of +z, hence the
    // half turn.
    eye.transform().lookAt(Vec3(0, 0, -10));
    EXPECT_NEAR(eye.transform().eulerAngles().y, 180, 1e-3);
    EXPECT_NEAR(glm::length(eye.transform().transformDirection({0, 0, 1}) - Vec3(0, 0, -1)), 0,
                1e-4);
}

// The world pose a transform keeps between queries follows every change above it or to it:
// after each change, everything queried of the grandchild is what a hierarchy built afresh
// with the same local values gives.
TEST(Transforms, KeptWorldPosesFollowEveryChangeAboveThem) {
    struct Chain {
        World world;
        GameObject& top = world.createObject("top");
        GameObject& mid = world.createObject("mid", &top.transform());
        GameObject& low = world.createObject("low", &mid.transform());
        GameObject& aside = world.createObject("aside");
        Chain() {
            top.transform().setPosition({10, 0, -4});
            mid.transform().setLocalPosition({0, 3, 1});
            mid.transform().setLocalEulerAngles({0, 40, 0});
            mid.transform().setLocalScale({2, 1, 1});
            low.transform().setLocalPosition({1, 0, 2});
            aside.transform().setPosition({-5, 5, 5});
            aside.transform().setEulerAngles({20, 0, 0});
        }
    };
    // A copy with the locals of `c`, queried for the first time.
    auto fresh = [](const Chain& c, World& w) -> Transform& {
        auto copy = [&w](const Transform& from, Transform* parent) -> Transform& {
            Transform& t = w.createObject(from.gameObject().name(), parent).transform();
            t.setLocalPosition(from.localPosition());
            t.setLocalRotation(from.localRotation());
            t.setLocalScale(from.localScale());
            return t;
        };
        const Transform* lowParent = c.low.transform().parent();
        Transform* parent = nullptr;
        if (lowParent == &c.mid.transform()) parent = &copy(c.mid.transform(), &copy(c.top.transform(), nullptr));
        else if (lowParent == &c.aside.transform()) parent = &copy(c.aside.transform(), nullptr);
        return copy(c.low.transform(), parent);
    };
    const struct {
        const char* what;
        std::function<void(Chain&)> change;
    } changes[] = {
        {"top moved", [](Chain& c) { c.top.transform().setPosition({1, 2, 3}); }},
        {"top turned", [](Chain& c) { c.top.transform().rotate({0, 0, 30}); }},
        {"top scaled", [](Chain& c) { c.top.transform().setLocalScale({1, 3, 1}); }},
        {"mid moved locally", [](Chain& c) { c.mid.transform().setLocalPosition({4, 0, 0}); }},
        {"mid turned about a point",
         [](Chain& c) { c.mid.transform().rotateAround({0, 0, 0}, {0, 1, 0}, 25); }},
        {"low moved", [](Chain& c) { c.low.transform().translate({0, 1, 0}); }},
        {"low handed to another parent",
         [](Chain& c) { c.low.transform().setParent(&c.aside.transform(), false); }},
        {"low let go", [](Chain& c) { c.low.transform().setParent(nullptr); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        Chain chain;
        Transform& low = chain.low.transform();
        // Everything is asked for once, so all of it is kept, before the change.
        (void)low.worldToLocalMatrix();
        (void)low.rotation();
        (void)low.lossyScale();
        c.change(chain);
        World other;
        const Transform& ref = fresh(chain, other);
        // A stale pose is off by metres; a fresh one only by the rounding of the copy.
        auto near = [](const auto& a, const auto& b) {
            float worst = 0;
            for (int i = 0; i < static_cast<int>(sizeof(a) / sizeof(float)); ++i)
                worst = std::max(worst, std::abs(reinterpret_cast<const float*>(&a)[i] -
                                                 reinterpret_cast<const float*>(&b)[i]));
            return worst < 1e-4f;
        };
        EXPECT_TRUE(near(low.localToWorldMatrix(), ref.localToWorldMatrix()));
        EXPECT_TRUE(near(low.worldToLocalMatrix(), ref.worldToLocalMatrix()));
        EXPECT_TRUE(near(low.position(), ref.position()));
        EXPECT_TRUE(near(low.rotation(), ref.rotation()));
        EXPECT_TRUE(near(low.lossyScale(), ref.lossyScale()));
    }
}
