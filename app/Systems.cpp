#include "app/Systems.h"

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Device.h"
#include "engine/platform/SdlEventPump.h"
#include "engine/ui/UiSystem.h"

namespace app {

void installEngineSystems(eng::World& world, eng::SdlEventPump* pump) {
    auto& input = world.addSubsystem(std::make_unique<eng::Input>(world));
    auto& device = world.addSubsystem(std::make_unique<eng::Device>(
        world, pump ? eng::Device::Mode::Windowed : eng::Device::Mode::Headless));
    if (pump) {
        pump->addListener(input);
        pump->addListener(device);
    }
    // After input: it routes this frame's pointers to the widgets.
    world.addSubsystem(std::make_unique<eng::UiSystem>());
    world.addSubsystem(std::make_unique<eng::PhysicsWorld>());
    eng::Audio::install(world, {.device = pump != nullptr});
}

} // namespace app
