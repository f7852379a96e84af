// The flight level as the game loads it: the real player jet on the runway with its HUD,
// driven through the store, the input layer and the HUD's throttle.

#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "content/Scenes.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "game/flight/JetController.h"

using namespace eng;
using game::JetFlags;

namespace {

struct FlightLevel {
    World world{content::buildScenes()};
    Input& input = world.addSubsystem(std::make_unique<Input>(world));
    GameObject* jetObject = nullptr;
    game::JetController* jet = nullptr;

    // `steering` is what an earlier run stored under "TiltControlOn" (nothing: a first run).
    explicit FlightLevel(std::optional<int> steering = std::nullopt) {
        world.addSubsystem(std::make_unique<UiSystem>());
        world.addSubsystem(std::make_unique<PhysicsWorld>());
        if (steering) world.settings().setInt("TiltControlOn", *steering);
        world.loadSceneNow(*world.scenes().find("flighttest"));
        jetObject = world.findWithTag("Player");
        jet = jetObject->getComponent<game::JetController>();
    }

    void run(double seconds) { world.run(static_cast<int>(seconds * 60), 1.0 / 60); }
    Slider& throttle() { return *world.find("Throtle")->getComponent<Slider>(); }
    float stabiliserPitch() {
        return math::deltaAngle(0, jet->stablizers->transform().localEulerAngles().x);
    }
};

} // namespace

TEST(FlightLevel, TheJetSteersWithTheModeStoredBeforeTheLevel) {
    struct Case {
        const char* name;
        std::optional<int> stored;
        bool tilt;
    };
    for (const Case& c : {Case{"first run", std::nullopt, true}, Case{"tilt", 1, true},
                          Case{"joystick", 0, false}, Case{"not 1", 2, false}}) {
        SCOPED_TRACE(c.name);
        FlightLevel level(c.stored);
        JetFlags::tiltControl = !c.tilt; // whatever the class held before the jet started
        level.run(1.2);                  // the jet takes the device's pose as neutral after 1 s
        level.input.setAcceleration({0, 0.5f, 0}); // device tipped forward: pitch input 0.65
        level.input.setVirtualAxis("Vertical", -1); // and the stick pulled back
        level.run(4);
        EXPECT_EQ(JetFlags::tiltControl, c.tilt);
        // The stabilisers follow the pitch input even on the runway: -40 degrees per unit.
        EXPECT_NEAR(level.stabiliserPitch(), c.tilt ? -26 : 40, 1);
    }
}

TEST(FlightLevel, EnginePitchAndExhaustFollowTheThrottle) {
    struct Case {
        float throttle;
        float pitch, flameSize, flameSpeed;
    };
    for (const Case& c : {Case{0, 0.3f, 8, 0}, Case{0.5f, 0.8f, 11, 6}, Case{1, 1.3f, 14, 12}}) {
        SCOPED_TRACE(c.throttle);
        FlightLevel level;
        level.throttle().setValue(c.throttle);
        level.run(0.5);
        auto* engine = level.jetObject->getComponent<AudioSource>();
        ASSERT_NE(engine, nullptr);
        EXPECT_FLOAT_EQ(engine->pitch, c.pitch);
        EXPECT_FLOAT_EQ(level.jet->LandingGearSound->pitch, 1); // the gear sound keeps its own

        ParticleSystem& flame = *level.jet->EngineThrust;
        EXPECT_FLOAT_EQ(flame.startSize, c.flameSize);
        std::vector<Particle> particles;
        ASSERT_GT(flame.getParticles(particles), 0);
        for (const Particle& p : particles) {
            EXPECT_FLOAT_EQ(p.velocity.x, 0);
            EXPECT_FLOAT_EQ(p.velocity.y, 0);
            EXPECT_FLOAT_EQ(p.velocity.z, -c.flameSpeed); // straight back out of the nozzle
        }
    }
}
