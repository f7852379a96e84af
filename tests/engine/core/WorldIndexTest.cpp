// The World answers look-ups from its index; every answer must equal a plain walk over every
// object, in the same order, while the scene changes under it every frame.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/World.h"

using namespace eng;

namespace {

// SubMarker inherits this alias, which still names Marker, so a look-up of SubMarker must leave
// plain Markers out. Plain declares no key and covers types without one.
struct Marker : Component {
    using WorldIndexKey = Marker;
};
struct SubMarker : Marker {};
struct Plain : Component {};

// An object under an inactive parent is hidden too, and one marked for destruction is hidden at
// once, though allObjects may still list it until the frame ends.
bool findable(const GameObject& o) {
    return o.activeInHierarchy() && !o.destroying();
}

std::vector<GameObject*> scanTag(const World& w, const std::string& tag) {
    std::vector<GameObject*> out;
    for (GameObject* o : w.allObjects())
        if (findable(*o) && o->tag() == tag) out.push_back(o);
    return out;
}

GameObject* scanName(const World& w, const std::string& name) {
    for (GameObject* o : w.allObjects())
        if (findable(*o) && o->name() == name) return o;
    return nullptr;
}

// The cast accepts derived types, so a SubMarker counts as a Marker. An object with two Markers
// appears twice, in component order, and a component that is no longer alive is skipped even while
// it is still listed.
template <class T> std::vector<T*> scanType(const World& w) {
    std::vector<T*> out;
    for (GameObject* o : w.allObjects())
        if (findable(*o))
            for (auto& c : o->components())
                if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) out.push_back(t);
    return out;
}

// Names and tags draw on the same five strings, so duplicates are common and the order of matches
// really gets tested.
const std::vector<std::string> kKeys = {"Untagged", "Enemy", "Player", "Bullet", "Canvas"};

void expectSameAsScan(const World& w) {
    for (const std::string& k : kKeys) {
        const auto tagged = scanTag(w, k);
        EXPECT_EQ(w.findGameObjectsWithTag(k), tagged) << "tag " << k;
        EXPECT_EQ(w.findWithTag(k), tagged.empty() ? nullptr : tagged.front()) << "tag " << k;
        EXPECT_EQ(w.find(k), scanName(w, k)) << "name " << k;
    }
    EXPECT_EQ(w.findObjectsOfType<Marker>(), scanType<Marker>(w));
    EXPECT_EQ(w.findObjectsOfType<SubMarker>(), scanType<SubMarker>(w));
    EXPECT_EQ(w.findObjectsOfType<Plain>(), scanType<Plain>(w));
    const auto markers = scanType<Marker>(w);
    EXPECT_EQ(w.findObjectOfType<Marker>(), markers.empty() ? nullptr : markers.front());
}

// Every frame it changes the scene at random: new objects (some under others), renames,
// retags, (de)activation, components added and removed, clones and destruction, now or later.
class Churn : public Behaviour {
  public:
    // The fixed seed makes a failing run repeat.
    std::mt19937 rng{7};
    int checks = 0;

    void update() override {
        for (int i = 0; i < 12; ++i) {
            // Comparing after each single change, not once a frame, catches an index that is only
            // right after the end-of-frame clean-up.
            change();
            expectSameAsScan(world());
            ++checks;
        }
    }

  private:
    const std::string& key() { return kKeys[pick(kKeys.size())]; }
    std::size_t pick(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
    }

    // Null when the pick lands on the churn object itself: were it deactivated or destroyed, the
    // updates would stop. For creation, null means a new root object.
    GameObject* someObject() {
        auto all = world().allObjects();
        GameObject* o = all[pick(all.size())];
        return o == &gameObject() ? nullptr : o;
    }

    void change() {
        GameObject* o = someObject();
        // Nine equally likely values: creation takes two of them, and 8 falls to default, which
        // destroys. So the scene tends to grow.
        switch (pick(9)) {
        case 0:
        case 1: {
            GameObject& n = world().createObject(key(), o ? &o->transform() : nullptr);
            n.setTag(key());
            if (pick(2)) n.addComponent<Marker>();
            if (pick(3) == 0) n.addComponent<SubMarker>();
            if (pick(3) == 0) n.addComponent<Plain>();
            break;
        }
        case 2:
            if (o) o->setTag(key());
            break;
        case 3:
            if (o) o->setName(key());
            break;
        case 4:
            if (o) o->setActive(!o->activeSelf());
            break;
        case 5:
            if (o && !o->destroying()) o->addComponent<Marker>();
            break;
        case 6:
            if (o && !o->components().empty())
                world().destroy(*o->components()[pick(o->components().size())]);
            break;
        case 7:
            if (o && !o->destroying()) world().clone(*o);
            break;
        default:
            // Nothing is destroyed at 30 objects or fewer, which keeps the scene from emptying.
            // Half the calls wait 0.05 s, so at 0.02 s a frame the object lives on through a few
            // more rounds of changes.
            if (o && world().objectCount() > 30) world().destroy(*o, pick(2) ? 0.0f : 0.05f);
            break;
        }
    }
};

} // namespace

TEST(WorldIndex, LookUpsMatchAWalkOverEveryObjectWhileTheSceneChangesEveryFrame) {
    World world;
    for (int i = 0; i < 20; ++i)
        world.createObject(kKeys[i % kKeys.size()]).setTag(kKeys[i % 3]);
    auto& churn = world.createObject("churn").addComponent<Churn>();
    for (int f = 0; f < 150; ++f) {
        world.frame(0.02);
        expectSameAsScan(world);
        // Once the index disagrees, later frames would mostly repeat the same failure.
        if (HasFailure()) break;
    }
    // Guards against passing without testing: 150 frames of 12 changes give up to 1800 checks.
    EXPECT_GT(churn.checks, 1000);
    EXPECT_GT(world.objectCount(), 30u);
}

TEST(WorldIndex, TheEarliestCreatedObjectIsFoundFirstWhateverTheOrderOfTagging) {
    World world;
    GameObject& a = world.createObject("a");
    GameObject& b = world.createObject("b");
    // Tagged in reverse on purpose: an index that kept the order of tagging would return b.
    b.setTag("Enemy");
    a.setTag("Enemy");
    EXPECT_EQ(world.findWithTag("Enemy"), &a);
    a.setActive(false);
    EXPECT_EQ(world.findWithTag("Enemy"), &b);
    // Coming back to life, a must regain its old place ahead of b, not join at the end.
    a.setActive(true);
    b.setName("a");
    EXPECT_EQ(world.find("a"), &a);
    world.destroy(a);
    EXPECT_EQ(world.find("a"), &b); // marked objects are skipped at once
    world.frame(0.02);
    EXPECT_EQ(world.findGameObjectsWithTag("Enemy"), std::vector<GameObject*>{&b});
}
