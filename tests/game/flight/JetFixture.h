/*
 * Builds a complete world around one player jet, so that a test can drive it through its controls
 * and read the result from the objects. The constructor creates the HUD, the jet and its child
 * parts, then hooks them into the JetController. After that a test sets the slider or the Input,
 * calls run to advance time, and reads position or one of the pointers. Those pointers refer to
 * objects inside the fixture's own world, so they must not outlive it. The roll animator's
 * controller comes from a free function, which can serve other models too.
 */
#pragma once
// A player jet as a level builds it, with the controls a player touches: throttle, joystick
// axes, keys and touches all go through Input.

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/flight/JetController.h"

// Two parameters and a single state are enough here: code that sets a parameter by name has
// something to write to, and a test can read it back with getBool.
inline std::shared_ptr<eng::AnimatorController> rollController() {
    auto c = std::make_shared<eng::AnimatorController>();
    c->parameters = {{"Multiroling"}, {"MultirolingN"}};
    c->states = {{"Idle", {}, 1.0f}};
    return c;
}

struct JetFixture {
    eng::World world;
    // Members are initialised in the order they are declared, so world has to stay above the two
    // subsystems that are added to it.
    eng::Input& input = world.addSubsystem(std::make_unique<eng::Input>(world));
    eng::PhysicsWorld& physics = world.addSubsystem(std::make_unique<eng::PhysicsWorld>());
    eng::GameObject* jetObject = nullptr;
    game::JetController* jet = nullptr;
    eng::Slider* throttle = nullptr;
    eng::Text* speedText = nullptr;
    eng::Text* heightText = nullptr;
    eng::Animator* roll = nullptr;
    eng::GameObject *gear = nullptr, *gearButton = nullptr, *boost = nullptr, *fire = nullptr;
    eng::GameObject *brakes = nullptr, *gearTutorial = nullptr;

    // The height is the jet's starting y. The flag sets both the gear's visibility and the
    // controller's AirStart, which keeps the two in agreement.
    explicit JetFixture(bool airStart, float height = 0) {
        // The scope lasts to the end of the constructor, so every controller field and the stored
        // steering choice are in place before it closes.
        eng::BuildScope scope(world);
        auto& hud = world.createObject("hud");
        throttle = &hud.addComponent<eng::Slider>();
        throttle->setMinValue(0);
        throttle->setMaxValue(1);
        speedText = &world.createObject("speed").addComponent<eng::Text>();
        heightText = &world.createObject("height").addComponent<eng::Text>();
        gearButton = &world.createObject("gear button");
        boost = &world.createObject("boost");
        fire = &world.createObject("fire");
        brakes = &world.createObject("brakes");
        brakes->setActive(false); // the jet shows them on the ground
        gearTutorial = &world.createObject("gear tutorial");
        gearTutorial->addComponent<eng::Image>();

        jetObject = &world.createObject("jet");
        jetObject->setTag("Player");
        jetObject->transform().setPosition({0, height, 0});
        jetObject->addComponent<eng::RigidBody>().isKinematic = true;
        gear = &world.createObject("gear", &jetObject->transform());
        if (airStart) gear->setActive(false);
        auto& model = world.createObject("model", &jetObject->transform());
        roll = &model.addComponent<eng::Animator>();
        roll->controller = rollController();
        // The find calls below look these children up by the same names and use the result
        // unchecked, so a name must be changed in both places.
        for (const char* part : {"stab", "aileron L", "aileron R", "rudder"})
            world.createObject(part, &jetObject->transform());

        jet = &jetObject->addComponent<game::JetController>();
        jet->AirStart = airStart;
        jet->speedmax = 1000;
        jet->UpperY = 900;
        jet->Throtle = throttle;
        jet->SpeedText = speedText;
        jet->heightText = heightText;
        jet->F16 = roll;
        jet->LandGear = gear;
        jet->LandGearButton = gearButton;
        jet->Boost = boost;
        jet->FireButton = fire;
        jet->Brks = brakes;
        jet->LandGearTutotial = gearTutorial;
        jet->stablizers = jetObject->transform().find("stab")->gameObject();
        jet->LeftAlliron = jetObject->transform().find("aileron L")->gameObject();
        jet->RightAlliron = jetObject->transform().find("aileron R")->gameObject();
        jet->Radr = jetObject->transform().find("rudder")->gameObject();
        // Joystick steering, as the player chose it in an earlier run: the jet reads it from the
        // store when it starts.
        world.settings().setInt("TiltControlOn", 0);
    }

    // The cast drops part frames: 0.5 s runs 30 frames, 0.99 s runs 59, and anything shorter than
    // 1/60 s runs none.
    void run(double seconds) { world.run(static_cast<int>(seconds * 60), 1.0 / 60); }
    eng::Vec3 position() const { return jetObject->transform().position(); }
};
