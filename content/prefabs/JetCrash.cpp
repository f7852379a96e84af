/*
 * Prepares both sides of a crash. Scenery gets a tag and a box collider, and the jet gets a
 * handler that holds the same list of tags together with its smoke, screech and fireball. The
 * effects are built up front and stored in the handler, which decides when to use them.
 */
#include "content/prefabs/JetCrash.h"

#include "content/meshes/MeshBuilder.h"
#include "content/prefabs/JetModel.h"
#include "content/prefabs/Weapons.h"
#include "content/sounds/SoundKit.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "game/combat/DamageManager.h"
#include "game/combat/FlightOnHit1.h"

namespace content {

namespace {

// A puff of grey rubber smoke where a tyre meets the runway, left behind in the world.
eng::ParticleSystem* addTyreSmoke(eng::GameObject& model, const char* tyre) {
    // A model without this tyre yields null, and the handler's smoke field is then null too.
    eng::Transform* t = findPart(model.transform(), tyre);
    if (!t) return nullptr;
    auto& p = burst(t->gameObject(), 24, 2.5f, 1.4f, {0.78f, 0.78f, 0.76f, 0.55f}, 1.6f);
    // Built silent: the smoke waits until something plays it.
    p.playOnAwake = false;
    p.shape.radius = 0.4f;
    p.simulationSpace = eng::SimulationSpace::World;
    p.blend = eng::BlendMode::Alpha;
    p.sizeOverLifetime.end = 2.4f;
    return &p;
}

eng::AudioSource& addScreech(eng::World& world, eng::GameObject& root) {
    eng::GameObject& go = world.createObject("Tyre Sound", &root.transform());
    auto& screech = go.addComponent<eng::AudioSource>();
    screech.setClip(soundKit().tyreScreech);
    screech.playOnAwake = false;
    return screech;
}

} // namespace

std::vector<std::string> harmfulSceneryTags() { return {kBuildingTag, kGroundTag, kTreeTag}; }

eng::BoxCollider& makeHarmful(eng::GameObject& scenery, const eng::Mesh& mesh, const char* tag) {
    const Bounds bounds = boundsOf(mesh);
    scenery.setTag(tag);
    auto& box = scenery.addComponent<eng::BoxCollider>();
    // Centre and size come from the mesh's own coordinates, so the box fits only where the object
    // draws that mesh under its own transform.
    box.center = bounds.center();
    box.size = bounds.size();
    return box;
}

game::FlightOnHit1& addCrashHandler(eng::World& world, eng::GameObject& root,
                                    eng::GameObject& model) {
    auto& onHit = root.addComponent<game::FlightOnHit1>();
    onHit.Tag = harmfulSceneryTags();
    onHit.TyreCreekSound = &addScreech(world, root);
    onHit.f1 = addTyreSmoke(model, "Tyre_L");
    onHit.f2 = addTyreSmoke(model, "Tyre_R");
    // The jet's DamageManager must already be on the root. Without one the handler is still added,
    // but no explosion effect is set.
    if (auto* damage = root.getComponent<game::DamageManager>()) damage->Effect = explosionPrefab();
    return onHit;
}

} // namespace content
