/*
 * Assembles the whole player jet: a kinematic root carries the flight controller, damage, crash
 * handling and engine sound, while the visible model, hull box and cameras hang below it. Moving
 * parts are looked up by name in the model and handed to the controller as references. Free flight
 * and rail flight share most of the build and split near the end, where each adds its own
 * controller. Components that look up others on the root are added after them, so the order of the
 * steps matters.
 */
#include "content/prefabs/PlayerJet.h"

#include <memory>

#include "content/behaviours/PadRumble.h"
#include "content/prefabs/DamageSmoke.h"
#include "content/prefabs/JetCatalogue.h"
#include "content/prefabs/JetCrash.h"
#include "content/prefabs/Exhaust.h"
#include "content/prefabs/JetRoll.h"
#include "content/prefabs/JetModel.h"
#include "content/sounds/SoundKit.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/combat/DamageManager.h"
#include "game/combat/WeaponLauncher.h"
#include "game/flight/CamController.h"
#include "game/flight/CameraZoomPinch.h"
#include "game/flight/JetController.h"
#include "game/flight/JetController1.h"
#include "game/flight/KeepAboveGround.h"
#include "game/flight/WreckCamera.h"

namespace content {

namespace {

using eng::Vec3;

// The pad shakes on hits and as missiles leave (the gun fires too often to shake for).
void addPadRumble(eng::GameObject& root, const PlayerWeapons& weapons) {
    auto& rumble = root.addComponent<PadRumble>();
    // Looked up once here, so the DamageManager must already be on the root. The launchers must be
    // mounted by then as well.
    rumble.hull = root.getComponent<game::DamageManager>();
    for (game::WeaponLauncher* launcher : {weapons.missiles, weapons.guided})
        if (launcher) rumble.missiles.emplace_back(launcher);
}

// Gives null when the model lacks the part. Callers either test for it or pass the null on to the
// controller.
eng::GameObject* part(eng::GameObject& model, const char* name) {
    eng::Transform* t = findPart(model.transform(), name);
    return t ? &t->gameObject() : nullptr;
}

// A gear leg folds up about its hinge in one second; played backwards it comes down.
void addGearClip(eng::GameObject* leg, const char* clip, float foldDegrees) {
    if (!leg) return;
    auto& anim = leg->addComponent<eng::Animation>();
    anim.playAutomatically = false;
    // The leg's pose as built counts as down, and the fold is added to its x angle. A front leg
    // resting at x = 0 ends at -100 degrees.
    const Vec3 down = leg->transform().localEulerAngles();
    eng::Motion fold = eng::Motion::fromTracks({eng::motion::rotation(
        "", {{0.0f, down}, {1.0f, down + Vec3(foldDegrees, 0, 0)}}, eng::Interpolation::Smooth)});
    // ClampForever holds the last pose, so a folded leg stays folded after the second is over.
    anim.addClip({clip, fold, eng::WrapMode::ClampForever});
}

void addTyreCollider(eng::GameObject* tyre) {
    if (!tyre) return;
    // The tag sets wheel contacts apart from those of the hull box, which is tagged "Player".
    tyre->setTag("Tires");
    tyre->addComponent<eng::SphereCollider>().radius = 0.55f;
}

eng::GameObject& addCamera(eng::World& world, eng::Transform& parent, const char* name,
                           const Vec3& at) {
    eng::GameObject& go = world.createObject(name, &parent);
    go.transform().setLocalPosition(at);
    auto& cam = go.addComponent<eng::Camera>();
    cam.fieldOfView = 60.0f;
    cam.nearClipPlane = 0.5f;
    cam.farClipPlane = 9000.0f;
    return go;
}

// Either jet controller moves the same parts of the model: the roll animator, the stabilisers,
// the ailerons and the rudder (or a twin tail's two).
template <class Controller>
void wireControlSurfaces(Controller& jet, eng::GameObject& model, eng::Animator& roll) {
    // A template because the two controllers are separate types that use the same field names. A
    // part the model lacks leaves its field null.
    jet.F16 = &roll;
    jet.stablizers = part(model, "Stabilizer_L");
    jet.stablizers1 = part(model, "Stabilizer_R");
    jet.LeftAlliron = part(model, "Aileron_L");
    jet.RightAlliron = part(model, "Aileron_R");
    // A twin tail supplies "Rudder_L" here and "Rudder_R" below. A single tail has neither, so
    // this falls back to "Rudder" and the second field stays null.
    jet.Radr = part(model, "Rudder_L") ? part(model, "Rudder_L") : part(model, "Rudder");
    jet.Radr2 = part(model, "Rudder_R");
}

// The rail jet steers its attitude and control surfaces; the rig does the flying.
game::JetController1& addRailController(eng::GameObject& root, eng::GameObject& model,
                                        eng::Animator& roll) {
    auto& jet = root.addComponent<game::JetController1>();
    wireControlSurfaces(jet, model, roll);
    // Rail flight has no use for the gear, so the legs are switched off outright instead of being
    // folded by their clips.
    for (const char* leg : {"Gear_Front", "Gear_L", "Gear_R"})
        if (eng::GameObject* g = part(model, leg)) g->setActive(false);
    return jet;
}

} // namespace

PlayerJet buildPlayerJet(eng::World& world, int variant, const PlayerWeaponTemplates& weapons,
                         PlayerJetControls controls) {
    eng::GameObject& root = world.createObject("Player Jet");
    root.setTag("Player");
    auto& body = root.addComponent<eng::RigidBody>();
    body.isKinematic = true; // the controller flies it by its transform
    body.useGravity = false;

    eng::GameObject& model = buildJetVariant(world, variant);
    model.transform().setParent(&root.transform(), false);
    // The animator sits on the model, not on the root, so a barrel roll turns the model while the
    // hull box and the cameras, which are children of the root, stay out of it.
    auto& roll = model.addComponent<eng::Animator>();
    roll.controller = jetRollController(1.2f);

    eng::GameObject& hull = world.createObject("Hull", &root.transform());
    hull.setTag("Player");
    auto& box = hull.addComponent<eng::BoxCollider>();
    // One box serves every variant: 4.5 m to each side, 7 m fore and aft, and from 0.9 m below the
    // root to 1.7 m above it.
    box.size = {9.0f, 2.6f, 14.0f};
    box.center = {0, 0.4f, 0};

    eng::GameObject* front = part(model, "Gear_Front");
    eng::GameObject* left = part(model, "Gear_L");
    eng::GameObject* right = part(model, "Gear_R");
    addGearClip(front, "FrontWheel", -100.0f);
    addGearClip(left, "LeftWheel", -95.0f);
    addGearClip(right, "Rightwheel", -95.0f);
    for (const char* tyre : {"Tyre_Front", "Tyre_L", "Tyre_R"}) addTyreCollider(part(model, tyre));
    // Created in both modes, but only the free-flight controller receives it.
    eng::GameObject& gearFlag = world.createObject("LandGear", &root.transform());

    auto& engine = root.addComponent<eng::AudioSource>();
    engine.setClip(soundKit().jetEngine);
    engine.loop = true;
    engine.volume = 0.6f;
    // A child object of its own gives the gear sound a separate source, so it can play over the
    // engine loop on the root.
    eng::GameObject& gearSoundObject = world.createObject("Gear Sound", &root.transform());
    auto& gearSound = gearSoundObject.addComponent<eng::AudioSource>();
    gearSound.setClip(soundKit().landingGear);
    gearSound.playOnAwake = false;

    // The sway moves the rig; the camera on it only steps up out of the ground.
    eng::GameObject& chaseRig = world.createObject("Chase Rig", &root.transform());
    chaseRig.transform().setLocalPosition({0, 4.5f, -21});
    const bool rail = controls == PlayerJetControls::Rail;
    // Stays null on a rail, where the rig carries the other camera controller and nothing below
    // reads this pointer.
    game::CamController* camController = nullptr;
    if (rail)
        chaseRig.addComponent<game::CamController1>();
    else
        camController = &chaseRig.addComponent<game::CamController>();
    // A zero offset puts the camera exactly on the rig, 4.5 m above and 21 m behind the jet, until
    // one of its own components moves it.
    eng::GameObject& chase = addCamera(world, chaseRig.transform(), "Chase Camera", {0, 0, 0});
    chase.setTag("MainCamera");
    chase.addComponent<game::KeepAboveGround>();
    if (!rail) chase.addComponent<game::CameraZoomPinch>().selectedCamera = &chase; // two-finger zoom
    eng::GameObject& cockpit = addCamera(world, root.transform(), "Cockpit Camera", {0, 1.6f, 3.2f});
    cockpit.setTag("cockpitcam");
    // Starts disabled, so the view is the chase camera's until something enables this one.
    cockpit.getComponent<eng::Camera>()->enabled = false;
    cockpit.getComponent<eng::Camera>()->depth = 1;

    // Must come before the crash handler and the pad rumble, which both look for it on the root.
    // Added later, it would leave the jet without its fireball and the rumble without a hull to
    // watch.
    root.addComponent<game::DamageManager>();
    addDamageSmoke(world, root, root.transform());
    addCrashHandler(world, root, model);
    root.addComponent<game::WreckCamera>().Camera = &chase;
    // The rail build ends inside this branch. It returns a null controller and fills
    // railController instead, so callers must use the one that matches the mode they asked for.
    if (rail) {
        PlayerJet out{&root, nullptr, addPlayerWeapons(world, root, model, weapons)};
        // Needs the launchers that addPlayerWeapons has just returned, since the rumble keeps
        // references to them.
        addPadRumble(root, out.weapons);
        out.railController = &addRailController(root, model, roll);
        if (eng::GameObject* exhaust = part(model, "Exhaust")) addExhaustFlame(*exhaust);
        return out;
    }
    auto& jet = root.addComponent<game::JetController>();
    wireControlSurfaces(jet, model, roll);
    // The controller gets the same leg objects that received the fold clips above. A leg missing
    // from the model arrives as null.
    jet.Ftire = front;
    jet.Ltire = left;
    jet.Rtire = right;
    jet.LandGear = &gearFlag;
    jet.LandingGearSound = &gearSound;
    jet.camCntrl = camController;
    // A model without an "Exhaust" part still flies, but EngineThrust is then not set here.
    if (eng::GameObject* exhaust = part(model, "Exhaust")) {
        auto& flame = addExhaustFlame(*exhaust);
        flame.sizeOverLifetime = {true, 0.18f, 0.05f}; // the controller sizes it by throttle
        jet.EngineThrust = &flame;
    }
    PlayerJet out{&root, &jet, addPlayerWeapons(world, root, model, weapons)};
    addPadRumble(root, out.weapons);
    return out;
}

} // namespace content
