#include "app/Systems.h"

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Device.h"
#include "engine/platform/SdlEventPump.h"
#include "content/sounds/RadioVoices.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiSystem.h"

namespace app {

namespace {
// What a low-memory warning frees besides the GL copies: the glyph atlases and the radio
// calls, each baked or read again when next drawn or played.
void dropRebuildableCaches() {
    for (auto style : {eng::FontStyle::Normal, eng::FontStyle::Bold})
        if (eng::Font* font = eng::Font::get(style)) font->dropAtlases();
    content::dropRadioClips();
}
} // namespace

void installEngineSystems(eng::World& world, eng::SdlEventPump* pump) {
    auto& input = world.addSubsystem(std::make_unique<eng::Input>(world));
    auto& device = world.addSubsystem(std::make_unique<eng::Device>(
        world, pump ? eng::Device::Mode::Windowed : eng::Device::Mode::Headless));
    device.addCacheDropper(dropRebuildableCaches);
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
