// Whether the screen may sleep, as the device is asked: never while a level runs, whatever its
// HUD shows; as the system says once the level is left for the mission selection; the main
// menu keeps it awake on its own.

#include <gtest/gtest.h>

#include <memory>

#include "HudLevel.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"

namespace {

void withDevice(eng::World& w) {
    w.addSubsystem(std::make_unique<eng::Device>(w));
}

} // namespace

TEST(ScreenAwake, ALevelKeepsTheScreenOnUntilItIsLeft) {
    using eng::SleepTimeout;
    for (const char* scene : {"Scene1d", "Scene1", "combattest"}) {
        SCOPED_TRACE(scene);
        HudLevel level(scene, withDevice);
        const eng::Device& device = *eng::Device::of(level.world);
        level.frames(2);
        EXPECT_EQ(device.sleepTimeout(), SleepTimeout::Never);
        // Hiding the HUD (as the outcome panels do) keeps the level's hold on the screen.
        level.world.find("HUD")->setActive(false);
        level.frames(2);
        EXPECT_EQ(device.sleepTimeout(), SleepTimeout::Never);

        level.world.loadSceneNow(*level.world.scenes().find("MissionsNew"));
        level.frames(2);
        EXPECT_EQ(device.sleepTimeout(), SleepTimeout::SystemSetting);
        level.world.loadSceneNow(*level.world.scenes().find("menu2"));
        level.frames(2);
        EXPECT_EQ(device.sleepTimeout(), SleepTimeout::Never);
    }
}
