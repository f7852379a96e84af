#include "engine/core/World.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/ClassStatic.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
World* g_current = nullptr;

// Logs a std::exception under the hook's and object's name and carries on, so one failing
// behaviour does not cut short the pass for the rest. Anything else that is thrown passes through.
template <class Fn> void guarded(Behaviour& b, const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        log::error(std::string(what) + " of " + b.gameObject().name() + " failed: " + e.what());
    }
}
} // namespace

World::World(SceneRegistry scenes, WorldOptions options)
    : scenes_(std::move(scenes)), options_(options), random_(options.seed) {
    statics::resetAll();
    // A store passed in is borrowed and must outlive this World. Otherwise ownStore_ owns the one
    // that settings_ points to.
    if (options_.settings) {
        settings_ = options_.settings;
    } else {
        ownStore_ = std::make_unique<MemorySettingsStore>();
        settings_ = ownStore_.get();
    }
    // A World made while another is alive hides it; the destructor makes the earlier one current
    // again.
    previous_ = g_current;
    g_current = this;
}

World::~World() {
    // Tear down like a scene unload, so every behaviour sees disable and destroy.
    for (auto& o : objects_)
        if (o && !o->transform().parent()) markDestroyed(*o);
    destroyMarked();
    pools_.clear();
    coroutines_.clear();
    delayed_.clear();
    index_.clear();
    objects_.clear();
    subsystems_.clear();
    if (g_current == this) g_current = previous_;
}

World* World::current() { return g_current; }

void World::setScreenSize(int w, int h) {
    options_.screenWidth = w;
    options_.screenHeight = h;
}

// ---- the frame ----------------------------------------------------------------------------

template <class Fn> void World::forEachLive(Fn&& fn) {
    // Index loop: behaviours added meanwhile land at the end and wait for the next pass.
    const std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        // Tested right before the call, because an earlier callback in this pass may have
        // destroyed this behaviour. A null is the hole left by unregisterBehaviour.
        if (b && b->live_ && b->started_) fn(*b);
    }
}

// Thousands of rounds do not fit in the caches: the behaviours a few places on, and then their
// objects, are fetched while one is run.
constexpr std::size_t kFetchAhead = 4;

template <class Fn> void World::forEachLive(FrameHook h, Fn&& fn) {
    auto& list = hooked_[static_cast<std::size_t>(h)];
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + 2 * kFetchAhead < n) __builtin_prefetch(list[i + 2 * kFetchAhead]);
        if (i + kFetchAhead < n)
            if (const Behaviour* ahead = list[i + kFetchAhead]; ahead && ahead->attached())
                __builtin_prefetch(&ahead->gameObject().transform());
        Behaviour* b = list[i];
        if (b && b->live_ && b->started_) fn(*b);
    }
}

void World::frame(double realStep) {
    time_.realtimeSinceStartup += realStep;
    // The real clock takes the full step, but game time takes at most maximumDeltaTime, so a long
    // stall does not bring a burst of fixed steps. With a maximum of 0.1 and a timeScale of 0.5, a
    // step of 2 seconds gives an unscaledDeltaTime of 0.1 and a deltaTime of 0.05.
    time_.unscaledDeltaTime =
        static_cast<float>(std::min(realStep, static_cast<double>(time_.maximumDeltaTime)));
    time_.deltaTime = time_.unscaledDeltaTime * time_.timeScale;
    time_.time += time_.deltaTime;
    ++time_.frameCount;

    for (auto& s : subsystems_) s->beginFrame(*this);
    mainThread_.drain();

    // Start also comes before a behaviour's first physics step (a projectile spawned last frame
    // must know its owner before it can touch anything).
    runStarts();
    runFixedSteps();

    // A second round for behaviours queued during the fixed steps: they get start now and their
    // first update in this same frame. Without it forEachLive would skip them until the next one.
    runStarts();
    dispatchUpdate();

    // Compared with scaled game time, so at a timeScale of 0 calls that are not yet due keep
    // waiting.
    delayed_.runDue(time_.time);
    coroutines_.resumeDue(time_);

    forEachLive(FrameHook::LateUpdate,
                [](Behaviour& b) { guarded(b, "lateUpdate", [&] { b.lateUpdate(); }); });

    for (auto& s : subsystems_) s->render(*this);
    forEachLive(FrameHook::GUI, [this](Behaviour& b) {
        // Called before every single onGUI, not once per pass, so a subsystem knows which
        // behaviour comes next.
        for (auto& s : subsystems_) s->beforeGUI(*this, b);
        guarded(b, "onGUI", [&] { b.onGUI(); });
    });
    for (auto& s : subsystems_) s->present(*this);

    endOfFrame();
}

void World::dispatchUpdate() {
    forEachLive(FrameHook::Update, [](Behaviour& b) { guarded(b, "update", [&] { b.update(); }); });
}

void World::run(int n, double realStep) {
    // A quit lets the current frame finish. The flag stays set, so a later run returns without
    // running a frame.
    for (int i = 0; i < n && !quitRequested_; ++i) frame(realStep);
}

void World::runFixedSteps() {
    const float fixedDt = time_.fixedDeltaTime;
    // A step of zero would never lower the accumulator, and the loop below would not end.
    if (fixedDt <= 0) return;
    const float frameDt = time_.deltaTime;
    fixedAccumulator_ += frameDt;
    // Time left over is carried to the next frame: with a step of 0.02, a frame of 0.05 runs two
    // steps and leaves 0.01, and the next such frame runs three. The small tolerance counts a step
    // that rounding left just short, so the accumulator may drop slightly below zero.
    while (fixedAccumulator_ + 1e-7 >= fixedDt) {
        fixedAccumulator_ -= fixedDt;
        time_.fixedTime += fixedDt;
        time_.inFixedStep = true;
        // Code that reads deltaTime inside a fixed step sees the fixed step length; the frame's
        // own value is put back after each step.
        time_.deltaTime = fixedDt;
        forEachLive(FrameHook::FixedUpdate,
                    [](Behaviour& b) { guarded(b, "fixedUpdate", [&] { b.fixedUpdate(); }); });
        for (auto& s : subsystems_) s->fixedStep(*this, fixedDt);
        time_.inFixedStep = false;
        time_.deltaTime = frameDt;
    }
}

void World::runStarts() {
    std::vector<Handle<Behaviour>> batch;
    // Emptied before the loop, since a start may queue more behaviours. Those wait for the next
    // runStarts.
    batch.swap(pendingStart_);
    for (auto& h : batch) {
        Behaviour* b = h.get();
        if (!b) continue;
        // Cleared even if start is not called below, so a behaviour that is not live now can be
        // queued again later.
        b->startQueued_ = false;
        if (b->live_ && !b->started_) {
            // Set before the call, so a start that throws is not tried again and the behaviour
            // still gets its updates.
            b->started_ = true;
            guarded(*b, "start", [&] { b->start(); });
        }
    }
}

void World::endOfFrame() {
    destroyMarked();
    // Must run outside any pass, because it shifts entries that forEachLive reaches by index.
    compactBehaviours();
    advanceLoads();
}

// ---- behaviours ---------------------------------------------------------------------------

void World::registerBehaviour(Behaviour& b) {
    // Each behaviour remembers its place in every list, so it can be removed without a search. It
    // joins all hook lists here; skipHook can take it out of a single one.
    b.listIndex_ = static_cast<int>(behaviours_.size());
    behaviours_.push_back(&b);
    for (std::size_t h = 0; h < hooked_.size(); ++h) {
        b.hookIndex_[h] = static_cast<int>(hooked_[h].size());
        hooked_[h].push_back(&b);
    }
}

void World::unregisterBehaviour(Behaviour& b) {
    if (b.listIndex_ < 0) return;
    // Set to null rather than erased: erasing would shift the entries under a running pass and
    // make the other behaviours' stored places wrong.
    behaviours_[static_cast<std::size_t>(b.listIndex_)] = nullptr;
    b.listIndex_ = -1;
    ++holes_;
    for (int h = 0; h < kFrameHooks; ++h) skipHook(b, static_cast<FrameHook>(h));
}

void World::skipHook(Behaviour& b, FrameHook h) {
    int& at = b.hookIndex_[static_cast<std::size_t>(h)];
    if (at < 0) return;
    hooked_[static_cast<std::size_t>(h)][static_cast<std::size_t>(at)] = nullptr;
    at = -1;
    ++holes_;
}

// The passes step over the gaps left by behaviours gone or left out, so the lists are closed
// up only once a quarter of them is gaps: thousands of rounds come and go every second.
void World::compactBehaviours() {
    std::size_t entries = behaviours_.size();
    for (const auto& list : hooked_) entries += list.size();
    // The entry count includes the holes and spans all lists. With 400 entries, 99 holes are left
    // alone (396 < 400) and 100 are closed up.
    if (holes_ == 0 || holes_ * 4 < entries) return;
    std::erase(behaviours_, nullptr);
    // Entries have moved, so the stored places are rewritten. With an old one, unregisterBehaviour
    // would blank out some other behaviour.
    for (std::size_t i = 0; i < behaviours_.size(); ++i)
        behaviours_[i]->listIndex_ = static_cast<int>(i);
    for (std::size_t h = 0; h < hooked_.size(); ++h) {
        std::erase(hooked_[h], nullptr);
        for (std::size_t i = 0; i < hooked_[h].size(); ++i)
            hooked_[h][i]->hookIndex_[h] = static_cast<int>(i);
    }
    holes_ = 0;
}

void World::queueLive(Behaviour& b) {
    if (b.liveQueued_) return;
    b.liveQueued_ = true;
    pendingLive_.emplace_back(b);
}

void World::queueStart(Behaviour& b) {
    if (b.started_ || b.startQueued_) return;
    b.startQueued_ = true;
    pendingStart_.emplace_back(b);
}

void World::beginBuild() { ++buildDepth_; }

void World::endBuild() {
    // Only the outermost scope releases the queue. When instantiate builds a pooled prefab,
    // fromPool opens a second scope: closing it takes the depth from 2 to 1 and returns, and
    // closing the outer one reaches 0.
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    // In order of creation, like objects loaded with a scene.
    std::vector<Handle<Behaviour>> batch;
    // Taken out first, because an awake may instantiate something, and the scope that opens and
    // closes there must find only its own entries.
    batch.swap(pendingLive_);
    for (auto& h : batch)
        if (Behaviour* b = h.get()) {
            b->liveQueued_ = false;
            guarded(*b, "awake", [&] { b->refreshLive(); });
        }
}

// ---- objects ------------------------------------------------------------------------------

GameObject& World::createObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& obj = *objects_.back();
    obj.listIndex_ = objects_.size() - 1;
    obj.creationOrder_ = nextOrder_++;
    obj.indexed_ = true;
    index_.addObject(obj);
    if (parent) obj.transform().setParent(parent, false);
    return obj;
}

GameObject& World::instantiate(const Prefab& prefab) {
    BuildScope scope(*this);
    return prefab.build(*this);
}

GameObject& World::instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation,
                               Transform* parent) {
    // Holds back awake until the copy has its parent and its place, so awake does not see the
    // transform the prefab was built with.
    BuildScope scope(*this);
    GameObject& root = prefab.build(*this);
    if (parent) root.transform().setParent(parent, false);
    // These are world values, so they are set after the parent. Set earlier, they would be taken
    // as relative to it, since setParent is told not to keep the world position.
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
    return root;
}

GameObject& World::cloneTree(GameObject& original, Transform* parent) {
    GameObject& copy = createObject(original.name(), parent);
    copy.setTag(original.tag());
    copy.layer = original.layer;
    copy.activeSelf_ = original.activeSelf_;
    copy.refreshActive(parent ? parent->gameObject().activeInHierarchy() : true);
    Transform& t = copy.transform();
    t.setLocalPosition(original.transform().localPosition());
    t.setLocalRotation(original.transform().localRotation());
    t.setLocalScale(original.transform().localScale());
    // Components without a cloner, or already destroyed, are left out silently. The copy receives
    // the cloner and renewer as well, so it can be cloned in turn.
    for (auto& c : original.components())
        if (c->cloner_ && c->alive())
            copy.attach(c->cloner_(*c), c->cloner_, c->renewer_, c->indexKind_);
    for (auto* child : original.transform().children())
        if (!child->gameObject().destroying()) cloneTree(child->gameObject(), &t);
    return copy;
}

GameObject& World::clone(GameObject& original, Transform* parent) {
    BuildScope scope(*this);
    return cloneTree(original, parent);
}

GameObject& World::clone(GameObject& original, const Vec3& position, const Quat& rotation) {
    BuildScope scope(*this);
    GameObject& copy = cloneTree(original, nullptr);
    copy.transform().setPosition(position);
    copy.transform().setRotation(rotation);
    return copy;
}

namespace {
// Destroys its object when the delay is over.
class DelayedDestroy : public Behaviour {
public:
    void kill() { world().destroy(gameObject()); }
};
} // namespace

void World::destroy(GameObject& obj, float delay) {
    if (delay <= 0) {
        markDestroyed(obj);
        return;
    }
    // The wait is a component of the object itself, so it goes with the object if that is
    // destroyed sooner.
    auto& timer = obj.addComponent<DelayedDestroy>();
    timer.invoke(&DelayedDestroy::kill, "Destroy", delay);
}

void World::destroy(Component& c) { markDestroyed(c); }

void World::markDestroyed(GameObject& root) {
    if (root.destroying_) return;
    doomedObjects_.push_back(&root);
    const std::uint64_t before = registry::retirements();
    root.forEachInTree([](GameObject& o) {
        o.destroying_ = true;
        o.retire();
        for (auto& c : o.components()) c->retire();
    });
    for (auto& s : subsystems_) s->treeRetired(root, registry::retirements() - before);
    // Skipped at once: no callback reaches a destroyed object after this.
    root.forEachInTree([](GameObject& o) {
        for (auto& c : o.components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->live_ = false;
    });
}

void World::markDestroyed(Component& c) {
    if (!c.alive()) return;
    const std::uint64_t before = registry::retirements();
    c.retire();
    for (auto& s : subsystems_) s->componentRetired(c, registry::retirements() - before);
    if (auto* b = dynamic_cast<Behaviour*>(&c)) b->live_ = false;
    doomedComponents_.push_back(&c);
}

void World::dontDestroyOnLoad(GameObject& obj) {
    // The mark goes on the root because replaceScene looks only at roots, so the whole tree around
    // obj survives.
    obj.transform().root().gameObject().persistent_ = true;
}

void World::destroyMarked() {
    // Destroy handlers may destroy more; loop until nothing is left.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        auto comps = std::move(doomedComponents_);
        doomedComponents_.clear();
        for (Component* c : comps) deleteComponent(*c);
        auto objs = std::move(doomedObjects_);
        doomedObjects_.clear();
        // No walk over the object list, however many rounds expire: each deleted object
        // leaves a hole at its place.
        std::vector<GameObject*> gone;
        std::vector<GameObject*> parking;
        for (GameObject* o : objs) {
            const bool single = o->transform().children().empty();
            deleteObject(*o, gone);
            if (single && parkable(*o)) parking.push_back(o);
        }
        // In list order, as a walk over the list would meet them: parked copies join their
        // pools and the rest are freed in that order.
        std::vector<std::size_t> places;
        places.reserve(gone.size());
        for (GameObject* o : gone)
            if (o->listIndex_ < objects_.size() && objects_[o->listIndex_].get() == o)
                places.push_back(o->listIndex_);
        std::sort(places.begin(), places.end());
        places.erase(std::unique(places.begin(), places.end()), places.end());
        std::sort(parking.begin(), parking.end());
        std::vector<std::unique_ptr<GameObject>> freed;
        for (std::size_t i : places) {
            std::unique_ptr<GameObject>& p = objects_[i];
            if (std::binary_search(parking.begin(), parking.end(), p.get()))
                park(std::move(p));
            else
                freed.push_back(std::move(p));
            ++objectHoles_;
        }
        if (objectHoles_ * 4 > objects_.size()) closeObjectHoles();
    }
}

void World::closeObjectHoles() {
    std::size_t kept = 0;
    for (auto& p : objects_) {
        if (!p) continue;
        p->listIndex_ = kept;
        objects_[kept++] = std::move(p);
    }
    objects_.resize(kept);
    objectHoles_ = 0;
}

// ---- pooled prefabs -----------------------------------------------------------------------

namespace {
constexpr std::size_t kMostParked = 4096; // per pool; a bigger burst is freed as usual
} // namespace

Prefab pooled(Prefab prefab) {
    // Every call opens a new pool, numbered from 1. Copies of the returned prefab share its pool,
    // but wrapping the same prefab twice gives two.
    static std::uint64_t lastPool = 0;
    const std::uint64_t pool = ++lastPool;
    auto build = std::move(prefab.build);
    prefab.build = [pool, build](World& w) -> GameObject& { return w.fromPool(pool, build); };
    return prefab;
}

GameObject& World::fromPool(std::uint64_t pool, const std::function<GameObject&(World&)>& build) {
    BuildScope scope(*this);
    if (auto it = pools_.find(pool); it != pools_.end() && !it->second.empty()) {
        std::unique_ptr<GameObject> o = std::move(it->second.back());
        it->second.pop_back();
        return revive(std::move(o));
    }
    GameObject& g = build(*this);
    // Still inside the build scope, so the record is taken before awake can change the components,
    // and before instantiate sets a position.
    adopt(g, pool);
    return g;
}

// Remembers how a new copy was built, if it is one that can be recycled.
void World::adopt(GameObject& g, std::uint64_t pool) {
    // A copy that fails a test here gets no PoolRecord, so parkable refuses it later and it is
    // freed in the usual way.
    if (g.pool_ || g.transform().parent() || !g.transform().children().empty()) return;
    for (auto& c : g.components_)
        if (!c->cloner_ || !c->renewer_) return;
    auto r = std::make_unique<PoolRecord>();
    r->pool = pool;
    r->name = g.name_;
    r->tag = g.tag_;
    r->layer = g.layer;
    r->activeSelf = g.activeSelf_;
    r->localPosition = g.transform_.localPosition_;
    r->localRotation = g.transform_.localRotation_;
    r->localScale = g.transform_.localScale_;
    for (auto& c : g.components_) {
        // The addresses serve as identity in parkable, so a renewer has to rebuild a component at
        // the same address.
        r->parts.push_back(c.get());
        r->pristine.push_back(c->cloner_(*c));
    }
    g.pool_ = std::move(r);
}

// Still the object it was built as: none of its components was destroyed on its own.
bool World::parkable(const GameObject& o) const {
    const PoolRecord* r = o.pool_.get();
    // Extra components are allowed, as they stand after the built ones: two parts plus a destroy
    // timer pass, and park drops the third.
    if (!r || o.components_.size() < r->parts.size()) return false;
    for (std::size_t i = 0; i < r->parts.size(); ++i)
        if (o.components_[i].get() != r->parts[i]) return false;
    auto it = pools_.find(r->pool);
    return it == pools_.end() || it->second.size() < kMostParked;
}

void World::park(std::unique_ptr<GameObject> o) {
    // Components added during its life (the timer of a delayed destroy) end with that life.
    const std::size_t n = o->pool_->parts.size();
    while (o->components_.size() > n) o->components_.pop_back();
    pools_[o->pool_->pool].push_back(std::move(o));
}

// The same steps as building it anew: a new object at the end of the list, then each component
// attached in turn.
GameObject& World::revive(std::unique_ptr<GameObject> o) {
    GameObject& g = *o;
    const PoolRecord& r = *g.pool_;
    g.renew();
    g.destroying_ = false;
    g.persistent_ = false;
    g.name_ = r.name;
    g.tag_ = r.tag;
    g.layer = r.layer;
    g.activeSelf_ = g.activeInHierarchy_ = r.activeSelf;
    g.transform_.localPosition_ = r.localPosition;
    g.transform_.localRotation_ = r.localRotation;
    g.transform_.localScale_ = r.localScale;
    g.transform_.changed();
    g.creationOrder_ = nextOrder_++;
    g.listIndex_ = objects_.size();
    objects_.push_back(std::move(o));
    g.indexed_ = true;
    index_.addObject(g);
    for (std::size_t i = 0; i < r.parts.size(); ++i)
        renewComponent(g, *g.components_[i], *r.pristine[i]);
    return g;
}

void World::renewComponent(GameObject& g, Component& c, const Component& src) {
    // Saved because the renewer replaces the whole component with one made from src, and these
    // fields are then filled in again by hand.
    const Component::Cloner cloner = c.cloner_;
    const Component::Renewer renewer = c.renewer_;
    const std::type_info* kind = c.indexKind_;
    // Its destructor gives up its places in the passes; the new one takes the last places.
    renewer(c, src);
    c.owner_ = &g;
    c.cloner_ = cloner;
    c.renewer_ = renewer;
    c.indexKind_ = kind;
    c.attachOrder_ = nextOrder_++;
    index_.addComponent(c);
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        registerBehaviour(*b);
        b->refreshLive();
    }
}

namespace {
void sendFarewell(Behaviour& b, bool wasEnabledAndAwake) {
    // Two separate guards, so an onDisable that throws does not cost the behaviour its onDestroy.
    if (wasEnabledAndAwake) guarded(b, "onDisable", [&] { b.onDisable(); });
    guarded(b, "onDestroy", [&] { b.onDestroy(); });
}
} // namespace

void World::deleteComponent(Component& c) {
    GameObject& owner = c.gameObject();
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        // A behaviour that never had its awake gets no farewell. Routines are stopped afterwards,
        // which also ends any that a farewell handler started.
        if (b->awoken_) sendFarewell(*b, b->enabled_ && owner.activeInHierarchy());
        coroutines_.stopAll(*b);
    }
    index_.removeComponent(c);
    auto& list = owner.components_;
    std::erase_if(list, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

void World::deleteObject(GameObject& root, std::vector<GameObject*>& gone) {
    std::vector<GameObject*> tree;
    // Collected once, because farewell handlers may change the hierarchy and the loops below must
    // all cover the same objects.
    root.forEachInTree([&](GameObject& o) { tree.push_back(&o); });
    for (GameObject* o : tree)
        for (auto& c : o->components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->awoken_) {
                sendFarewell(*b, b->enabled_ && o->activeInHierarchy());
                coroutines_.stopAll(*b);
            }
    for (GameObject* o : tree)
        for (auto& s : subsystems_) s->objectDestroyed(*o);
    root.transform().detachFromParent();
    for (GameObject* o : tree) {
        o->transform().children_.clear();
        index_.removeObject(*o);
        o->indexed_ = false;
    }
    gone.insert(gone.end(), tree.begin(), tree.end());
}

// ---- look-ups -----------------------------------------------------------------------------

namespace {
// Doomed objects stay in the index until deleteObject, and inactive ones remain there, so both are
// filtered out here.
bool findable(const GameObject& o) { return o.activeInHierarchy() && !o.destroying(); }

GameObject* firstFindable(const std::vector<GameObject*>& list) {
    for (GameObject* o : list)
        if (findable(*o)) return o;
    return nullptr;
}
} // namespace

GameObject* World::findWithTag(std::string_view tag) const {
    return firstFindable(index_.withTag(tag));
}

std::vector<GameObject*> World::findGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (GameObject* o : index_.withTag(tag))
        if (findable(*o)) out.push_back(o);
    return out;
}

GameObject* World::find(std::string_view name) const {
    return firstFindable(index_.withName(name));
}

std::vector<GameObject*> World::allObjects() const {
    std::vector<GameObject*> out;
    out.reserve(objectCount());
    for (auto& o : objects_)
        if (o) out.push_back(o.get());
    return out;
}

// ---- scenes -------------------------------------------------------------------------------

bool World::requestLoad(const SceneInfo* scene, std::string_view what) {
    if (!scene) {
        log::error("cannot load scene " + std::string(what) + ": no such scene in the build");
        return false;
    }
    // Only one request is held: a later one replaces it, even if it is still loading. An unknown
    // scene returns above and leaves the earlier request in place.
    pendingLoad_ = PendingLoad{scene, nullptr};
    return true;
}

std::shared_ptr<AsyncLoad> World::requestAsync(const SceneInfo* scene, std::string_view what) {
    if (!requestLoad(scene, what)) return nullptr;
    pendingLoad_->async = std::make_shared<AsyncLoad>();
    return pendingLoad_->async;
}

bool World::loadScene(std::string_view name) { return requestLoad(scenes_.find(name), name); }

bool World::loadScene(int buildIndex) {
    return requestLoad(scenes_.byIndex(buildIndex), "#" + std::to_string(buildIndex));
}

std::shared_ptr<AsyncLoad> World::loadSceneAsync(std::string_view name) {
    return requestAsync(scenes_.find(name), name);
}

std::shared_ptr<AsyncLoad> World::loadSceneAsync(int buildIndex) {
    return requestAsync(scenes_.byIndex(buildIndex), "#" + std::to_string(buildIndex));
}

void World::advanceLoads() {
    if (!pendingLoad_) return;
    if (auto& async = pendingLoad_->async) {
        // Loading runs over a few frames; activation waits for permission.
        if (async->progress < 0.9f) {
            async->progress = std::min(0.9f, async->progress + 0.3f);
            return;
        }
        if (!async->allowSceneActivation) return;
    }
    // Copied and cleared first, so a load requested while the new scene is being built is kept for
    // the next frame.
    PendingLoad load = *pendingLoad_;
    pendingLoad_.reset();
    replaceScene(*load.scene);
    if (load.async) {
        load.async->progress = 1.0f;
        load.async->isDone = true;
    }
}

// Does not wait for the end of the frame, so it must not be called from a callback: it frees
// objects and shifts lists that a pass may be walking.
void World::loadSceneNow(const SceneInfo& scene) { replaceScene(scene); }

void World::replaceScene(const SceneInfo& scene) {
    for (auto& o : objects_)
        if (o && !o->transform().parent() && !o->persistent_) markDestroyed(*o);
    destroyMarked();
    pools_.clear();
    compactBehaviours();
    active_ = &scene;
    {
        BuildScope scope(*this);
        if (scene.build) scene.build(*this);
    }
    for (auto& s : subsystems_) s->sceneLoaded(*this);
}

// ---- application --------------------------------------------------------------------------

void World::setApplicationFocus(bool focused) {
    // Walks the full list, since focus and pause are not per-frame hooks and have no list of their
    // own.
    forEachLive([&](Behaviour& b) {
        guarded(b, "onApplicationFocus", [&] { b.onApplicationFocus(focused); });
    });
}

void World::setApplicationPaused(bool paused) {
    forEachLive([&](Behaviour& b) {
        guarded(b, "onApplicationPause", [&] { b.onApplicationPause(paused); });
    });
}

} // namespace eng
