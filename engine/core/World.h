#pragma once
// The World: every object of the running game, its time, random generator, settings store,
// systems, delayed calls, routines and scene loading. One frame runs in this order:
//  1. platform events -> input; the main-thread queue is drained
//  2. fixed steps: physics-step callbacks, physics step, contact callbacks
//  3. start for behaviours that have not started, then update
//  4. due delayed calls and routine resumptions
//  5. late update
//  6. render, GUI pass, present
//  7. end of frame: destroy what was marked, load a requested scene

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Coroutines.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Time.h"
#include "engine/core/WorldIndex.h"
#include "engine/store/SettingsStore.h"

namespace eng {

// A template to create copies from: a function that builds an object tree and returns its root.
struct Prefab {
    std::string name;
    std::function<GameObject&(World&)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

// A prefab whose copies are recycled: destroying one parks it (after its disable and destroy
// events, as for any object), and the next instantiate of the same prefab renews a parked copy
// in place, exactly as if it were built again (new identity, fresh components, the end of every
// list), instead of allocating a new one. For copies made and destroyed in great numbers (gun
// rounds). Only a single object (no children) whose components can all be copied is recycled;
// any other copy is simply built and freed. Parked copies go with a scene load.
Prefab pooled(Prefab prefab);

// How a recycled copy was built: it is put back this way before each reuse.
struct PoolRecord {
    std::uint64_t pool = 0;
    std::string name;
    std::string tag;
    int layer = 0;
    bool activeSelf = true;
    Vec3 localPosition{0.0f};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1.0f};
    std::vector<Component*> parts;                    // its components as built, in order
    std::vector<std::unique_ptr<Component>> pristine; // detached copies of them as built
};

// Progress of a background scene load: 0 ... 0.9 while loading, then 1 once activated.
struct AsyncLoad {
    float progress = 0;
    bool isDone = false;
    // While false, the load stops at 0.9 and the scene is not activated.
    bool allowSceneActivation = true;
};

struct WorldOptions {
    std::uint64_t seed = 0;
    // Where settings live; when null the World keeps an in-memory store.
    SettingsStore* settings = nullptr;
    // Device platform query: the game runs as on an Android device.
    bool android = false;
    int screenWidth = 1920;
    int screenHeight = 1080;
};

class World {
public:
    explicit World(SceneRegistry scenes = {}, WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The World that was created last and is still alive.
    static World* current();

    // Runs one frame that lasted `realStep` seconds of wall clock.
    void frame(double realStep);
    // Runs `n` frames of `realStep` each.
    void run(int n, double realStep);
    // Step 3's update calls alone (benchmarks measure the dispatch with it).
    void dispatchUpdate();

    Time& time() { return time_; }
    Random& random() { return random_; }
    SettingsStore& settings() { return *settings_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    bool android() const { return options_.android; }
    int screenWidth() const { return options_.screenWidth; }
    int screenHeight() const { return options_.screenHeight; }
    void setScreenSize(int w, int h);

    // Systems
    template <class T> T& addSubsystem(std::unique_ptr<T> s);
    template <class T> T* subsystem() const;

    // Objects
    GameObject& createObject(std::string name = "GameObject", Transform* parent = nullptr);
    GameObject& instantiate(const Prefab& prefab);
    GameObject& instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation,
                            Transform* parent = nullptr);
    // Copies an object tree with every copyable component.
    GameObject& clone(GameObject& original, Transform* parent = nullptr);
    GameObject& clone(GameObject& original, const Vec3& position, const Quat& rotation);
    // Marks for destruction at the end of the frame (or after `delay` seconds of game time).
    void destroy(GameObject& obj, float delay = 0);
    void destroy(Component& c);
    void dontDestroyOnLoad(GameObject& obj);
    // While a build scope is open, awake and enable of new components wait until it closes, so
    // builders can set public fields first.
    void beginBuild();
    void endBuild();

    // Look-ups (active objects only), answered from the World's index; the earliest created
    // object comes first, as in a walk over every object.
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) const;
    GameObject* find(std::string_view name) const;
    template <class T> T* findObjectOfType() const;
    template <class T> std::vector<T*> findObjectsOfType() const;
    std::size_t objectCount() const { return objects_.size() - objectHoles_; }
    // Every object, in creation order (tests check the look-ups against a plain walk).
    std::vector<GameObject*> allObjects() const;

    // Scenes
    const SceneRegistry& scenes() const { return scenes_; }
    const SceneInfo* activeScene() const { return active_; }
    std::string activeSceneName() const { return active_ ? active_->name : std::string(); }
    int activeSceneIndex() const { return active_ ? active_->buildIndex : -1; }
    // Requests a load at the end of this frame; false (with an error line) for an unknown scene.
    bool loadScene(std::string_view name);
    bool loadScene(int buildIndex);
    std::shared_ptr<AsyncLoad> loadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncLoad> loadSceneAsync(int buildIndex);
    // Replaces the scene at once (used before the first frame).
    void loadSceneNow(const SceneInfo& scene);

    // Delayed calls and routines
    DelayedCalls& delayedCalls() { return delayed_; }
    Coroutines& coroutines() { return coroutines_; }

    // Application
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    void setApplicationFocus(bool focused);
    void setApplicationPaused(bool paused);

private:
    friend class GameObject;
    friend class Behaviour;
    friend Prefab pooled(Prefab prefab);
    struct PendingLoad {
        const SceneInfo* scene;
        std::shared_ptr<AsyncLoad> async;
    };
    void registerBehaviour(Behaviour& b);
    void unregisterBehaviour(Behaviour& b);
    void skipHook(Behaviour& b, FrameHook h);
    void queueLive(Behaviour& b);
    void queueStart(Behaviour& b);
    void markDestroyed(GameObject& obj);
    void markDestroyed(Component& c);

    void runFixedSteps();
    void runStarts();
    template <class Fn> void forEachLive(Fn&& fn);
    template <class Fn> void forEachLive(FrameHook h, Fn&& fn);
    void endOfFrame();
    void destroyMarked();
    // Takes the tree out of the scene; its objects join `gone`, freed by the caller.
    void deleteObject(GameObject& obj, std::vector<GameObject*>& gone);
    void deleteComponent(Component& c);
    void closeObjectHoles();
    void advanceLoads();
    void replaceScene(const SceneInfo& scene);
    void compactBehaviours();
    GameObject& cloneTree(GameObject& original, Transform* parent);
    // Pooled prefabs (see pooled()).
    GameObject& fromPool(std::uint64_t pool, const std::function<GameObject&(World&)>& build);
    void adopt(GameObject& g, std::uint64_t pool);
    bool parkable(const GameObject& o) const;
    void park(std::unique_ptr<GameObject> o);
    GameObject& revive(std::unique_ptr<GameObject> o);
    void renewComponent(GameObject& g, Component& c, const Component& src);
    std::shared_ptr<AsyncLoad> requestAsync(const SceneInfo* scene, std::string_view what);
    bool requestLoad(const SceneInfo* scene, std::string_view what);

    SceneRegistry scenes_;
    WorldOptions options_;
    std::unique_ptr<SettingsStore> ownStore_;
    SettingsStore* settings_;
    Time time_;
    Random random_;
    MainThreadQueue mainThread_;
    DelayedCalls delayed_;
    Coroutines coroutines_;
    std::vector<std::unique_ptr<Subsystem>> subsystems_;

    // Every object in creation order. A deleted object leaves a hole (null) where it stood;
    // the list closes up its holes only once a quarter of it is holes, so deleting a few
    // rounds a frame never walks every object.
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::size_t objectHoles_ = 0;
    // Parked copies of pooled prefabs, by pool.
    std::unordered_map<std::uint64_t, std::vector<std::unique_ptr<GameObject>>> pools_;
    WorldIndex index_;
    std::uint64_t nextOrder_ = 1;
    std::vector<Behaviour*> behaviours_;
    // For each per-frame pass, the behaviours it calls: behaviours_ without those that do
    // nothing there, in the same order.
    std::array<std::vector<Behaviour*>, kFrameHooks> hooked_;
    std::size_t holes_ = 0; // null entries in those lists
    std::vector<Handle<Behaviour>> pendingStart_;
    std::vector<Handle<Behaviour>> pendingLive_;
    int buildDepth_ = 0;
    std::vector<GameObject*> doomedObjects_;
    std::vector<Component*> doomedComponents_;

    const SceneInfo* active_ = nullptr;
    std::optional<PendingLoad> pendingLoad_;
    double fixedAccumulator_ = 0;
    bool quitRequested_ = false;
    World* previous_ = nullptr;
};

template <class T> T& World::addSubsystem(std::unique_ptr<T> s) {
    T& ref = *s;
    subsystems_.push_back(std::move(s));
    return ref;
}

template <class T> T* World::subsystem() const {
    for (auto& s : subsystems_)
        if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
}

namespace world_detail {
inline bool findable(const Component& c) {
    const GameObject& o = c.gameObject();
    return c.alive() && o.activeInHierarchy() && !o.destroying();
}
} // namespace world_detail

template <class T> T* World::findObjectOfType() const {
    if constexpr (WorldIndexed<T>) {
        for (Component* c : index_.ofKind(typeid(typename T::WorldIndexKey)))
            if (world_detail::findable(*c))
                if (auto* t = dynamic_cast<T*>(c)) return t;
    } else {
        for (auto& o : objects_)
            if (o && o->activeInHierarchy() && !o->destroying())
                if (auto* t = o->getComponent<T>()) return t;
    }
    return nullptr;
}

template <class T> std::vector<T*> World::findObjectsOfType() const {
    std::vector<T*> out;
    if constexpr (WorldIndexed<T>) {
        for (Component* c : index_.ofKind(typeid(typename T::WorldIndexKey))) {
            if (!world_detail::findable(*c)) continue;
            // Everything listed under T's own kind is a T: no need to ask the type system.
            if constexpr (std::is_same_v<typename T::WorldIndexKey, T>)
                out.push_back(static_cast<T*>(c));
            else if (auto* t = dynamic_cast<T*>(c))
                out.push_back(t);
        }
    } else {
        for (auto& o : objects_)
            if (o && o->activeInHierarchy() && !o->destroying())
                for (auto* t : o->getComponents<T>()) out.push_back(t);
    }
    return out;
}

// RAII build scope: World::beginBuild/endBuild.
class BuildScope {
public:
    explicit BuildScope(World& w) : w_(w) { w_.beginBuild(); }
    ~BuildScope() { w_.endBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

private:
    World& w_;
};

} // namespace eng
