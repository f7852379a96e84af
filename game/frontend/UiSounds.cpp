/*
 * Turns a clip into a one-shot at the main camera's position; playClick adds only the volume, so
 * the empty-clip check in playAtMainCamera covers both.
 */
#include "game/frontend/UiSounds.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/state/Keys.h"

namespace game {

void playAtMainCamera(eng::World& world, const eng::AudioClipPtr& clip, float volume) {
    if (!clip) return;
    eng::Camera* camera = eng::Camera::main(world);
    const eng::Vec3 at = camera ? camera->transform().position() : eng::Vec3(0.0f);
    eng::playClipAtPoint(world, clip, at, volume);
}

void playClick(eng::World& world, const eng::AudioClipPtr& clip) {
    playAtMainCamera(world, clip, world.settings().getFloat(keys::Sound));
}

} // namespace game
