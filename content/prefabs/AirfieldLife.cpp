/*
 * Builds the moving scenery of an airbase out of meshes and small driver components. Parts that
 * turn are objects of their own under a parent, so a rotor, a dish or a rolling jet moves without
 * turning what carries it. The helicopter and radar get their shapes through meshChild and their
 * motion through spin, while the display jet takes a catalogue model. addAirfieldLife places the
 * first two from the runway layout; the jet needs its own call to placeFlyBy.
 */
#include "content/prefabs/AirfieldLife.h"

#include "content/meshes/Airfield.h"
#include "content/meshes/MeshBuilder.h"
#include "content/prefabs/Exhaust.h"
#include "content/prefabs/JetCatalogue.h"
#include "content/prefabs/JetModel.h"
#include "content/prefabs/JetRoll.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/flight/TigerRotorRotation.h"
#include "game/flight/translation.h"

namespace content {

namespace {

// With a null parent the object is a root, so the local position is its place in the world.
eng::GameObject& meshChild(eng::World& world, const char* name, eng::Transform* parent,
                           eng::MeshPtr mesh, const Vec3& at) {
    eng::GameObject& go = world.createObject(name, parent);
    go.addComponent<eng::MeshRenderer>().mesh = std::move(mesh);
    go.transform().setLocalPosition(at);
    return go;
}

// The axis must be a lower-case 'x', 'y' or 'z'; with another character all three flags stay
// false.
void spin(eng::GameObject& part, int degreesPerSecond, char axis) {
    auto& r = part.addComponent<game::TigerRotorRotation>();
    r.speed = degreesPerSecond;
    r.x = axis == 'x';
    r.y = axis == 'y';
    r.z = axis == 'z';
}

// The origin lies at ground level: the skids' undersides are at 0.15 - 0.1 = 0.05. A cylinder's
// second argument is an offset, not an end point, so the mast tops out at 3.6 + 0.6 = 4.2, just
// under the main rotor at 4.25 in placeHelicopter; change the two together.
eng::MeshPtr helicopterBody() {
    const Color olive = rgb(78, 88, 62), dark = rgb(40, 44, 38), glass = rgb(50, 80, 104);
    MeshBuilder b("helicopter");
    b.sphere({0, 2.2f, 0.6f}, {1.7f, 1.5f, 3.0f}, 8, 12, olive);              // cabin
    b.sphere({0, 2.6f, 2.4f}, {1.2f, 0.9f, 1.2f}, 6, 10, glass);              // canopy
    b.cylinder({0, 2.5f, -1.8f}, {0, 0.4f, -6.2f}, 0.6f, 0.25f, 8, olive);    // tail boom
    b.box({0, 3.4f, -7.8f}, {0.12f, 1.0f, 0.6f}, olive);                      // fin
    b.cylinder({0, 3.6f, 0.4f}, {0, 0.6f, 0}, 0.35f, 0.3f, 8, dark);           // rotor mast
    for (float x : {-1.2f, 1.2f}) {
        b.box({x, 0.15f, 0.5f}, {0.1f, 0.1f, 2.6f}, dark);                     // skids
        b.box({x, 0.6f, 1.4f}, {0.08f, 0.45f, 0.08f}, dark);
        b.box({x, 0.6f, -0.6f}, {0.08f, 0.45f, 0.08f}, dark);
    }
    return b.share();
}

// One box centred on the hub makes both blades. The direction must be a positive unit axis, which
// takes the half length while the others keep the cross-section: 11, 0.28 along x gives half sizes
// (5.5, 0.04, 0.28).
eng::MeshPtr bladePair(float length, float chord, const Vec3& along) {
    MeshBuilder b("rotor");
    const Vec3 half = along * (length / 2) + Vec3(chord, 0.04f, chord) * (Vec3(1.0f) - along);
    b.box({0, 0, 0}, half, rgb(30, 32, 30));
    return b.share();
}

} // namespace

eng::GameObject& placeHelicopter(eng::World& world, const Vec3& at, float yaw) {
    eng::GameObject& heli = meshChild(world, "Helicopter", nullptr, helicopterBody(), at);
    heli.transform().setEulerAngles({0, yaw, 0});
    // Two long blades crossed: one spins about its mast (y), the tail rotor about the boom's side (x).
    eng::GameObject& main = world.createObject("Main Rotor", &heli.transform());
    main.transform().setLocalPosition({0, 4.25f, 0.4f});
    const auto blade = bladePair(11.0f, 0.28f, {1, 0, 0});
    meshChild(world, "Blades", &main.transform(), blade, {0, 0, 0});
    meshChild(world, "Blades", &main.transform(), blade, {0, 0, 0}).transform().setLocalEulerAngles({0, 90, 0});
    spin(main, 420, 'y');
    // At x 0.35 with a half thickness of 0.12 the blades begin at 0.23, clear of the fin's face at
    // 0.12.
    eng::GameObject& tail =
        meshChild(world, "Tail Rotor", &heli.transform(), bladePair(2.4f, 0.12f, {0, 1, 0}), {0.35f, 3.3f, -7.9f});
    spin(tail, 1100, 'x');
    return heli;
}

eng::GameObject& placeRadar(eng::World& world, const Vec3& at) {
    MeshBuilder mast("radar mast");
    mast.cylinder({0, 0, 0}, {0, 2.2f, 0}, 0.2f, 0.15f, 6, rgb(80, 82, 86));
    eng::GameObject& radar = meshChild(world, "Radar", nullptr, mast.share(), at);
    MeshBuilder dish("radar dish");
    dish.box({0, 0.6f, 0}, {2.4f, 0.6f, 0.12f}, rgb(210, 212, 214));
    dish.box({0, 0.2f, -0.5f}, {0.12f, 0.12f, 0.5f}, rgb(80, 82, 86));
    eng::GameObject& head = meshChild(world, "Radar Dish", &radar.transform(), dish.share(), {0, 2.2f, 0});
    spin(head, 72, 'y'); // one sweep every five seconds
    return radar;
}

// The root holds the position and heading and the model below it rolls, so a roll does not bend
// the flight path. Do not keep the returned reference beyond the lifetime.
eng::GameObject& placeFlyBy(eng::World& world, int variant, const Vec3& at, float yaw, float lifetime) {
    eng::GameObject& root = world.createObject("Display Jet");
    root.transform().setPosition(at);
    root.transform().setEulerAngles({0, yaw, 0});
    eng::GameObject& model = buildJetVariant(world, variant);
    model.transform().setParent(&root.transform(), false);
    for (const char* leg : {"Gear_Front", "Gear_L", "Gear_R"})
        if (eng::Transform* t = findPart(model.transform(), leg)) t->gameObject().setActive(false);
    auto& roll = model.addComponent<eng::Animator>();
    roll.controller = jetRollController(2.5f);
    if (eng::Transform* nozzle = findPart(model.transform(), "Exhaust")) addExhaustFlame(nozzle->gameObject());
    root.addComponent<game::translation>().x = &roll;
    world.destroy(root, lifetime);
    return root;
}

// The apron corners are flat points whose y is the world's z.
void addAirfieldLife(eng::World& world, const RunwayLayout& runway) {
    const float ground = runway.surfaceY();
    placeHelicopter(world, {runway.apronMax.x - 40, ground, runway.apronMin.y + 40}, 90);
    // The tower stands behind the apron's far end; its roof is 22 up.
    placeRadar(world, {runway.apronMin.x + 10, runway.groundY + 22.0f, runway.apronMax.y + 30 - 2});
}

} // namespace content
