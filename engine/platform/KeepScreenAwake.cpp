/*
 * Ties the device's sleep timeout to a component's enabled state: never while enabled, the
 * system's setting once disabled, and nothing at all in a World without a Device.
 */
#include "engine/platform/KeepScreenAwake.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"

namespace eng {

void KeepScreenAwake::onEnable() {
    if (Device* device = Device::of(world())) device->setSleepTimeout(SleepTimeout::Never);
}

void KeepScreenAwake::onDisable() {
    if (Device* device = Device::of(world())) device->setSleepTimeout(SleepTimeout::SystemSetting);
}

KeepScreenAwake& keepScreenAwake(World& world) {
    return world.createObject("Screen Awake").addComponent<KeepScreenAwake>();
}

} // namespace eng
