/*
 * Scales the sources once, at start, from the volumes the scene gave them, so a setting changed
 * while the level runs does not reach them from here.
 */
#include "game/mission/LevelSoundmanger.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/state/Keys.h"

namespace game {

namespace {
eng::AudioSource* sourceOf(const eng::Handle<eng::GameObject>& object) {
    return object ? object->getComponent<eng::AudioSource>() : nullptr;
}
} // namespace

void LevelSoundmanger::start() {
    scaleMusic();
    scaleSounds();
}

void LevelSoundmanger::scaleMusic() {
    eng::Camera* camera = eng::Camera::main(world());
    auto* music = camera ? camera->getComponent<eng::AudioSource>() : nullptr;
    if (!music) return;
    musicVolumeTemp = music->volume;
    music->volume = musicVolumeTemp * settings().getFloat(keys::Music);
}

void LevelSoundmanger::scaleSounds() {
    // One recorded volume per listed source, whatever length the scene gave the list.
    if (Soun.size() < Soundaudio.size()) Soun.resize(Soundaudio.size(), 0.0f);
    // Every volume is recorded before one is changed. With the same source listed twice at 0.8 and
    // a setting of 0.5, both entries record 0.8 and write 0.4; a single loop would leave it at
    // 0.2.
    for (std::size_t i = 0; i < Soundaudio.size(); ++i)
        if (auto* s = sourceOf(Soundaudio[i])) Soun[i] = s->volume;
    const float sound = settings().getFloat(keys::Sound);
    for (std::size_t i = 0; i < Soundaudio.size(); ++i)
        if (auto* s = sourceOf(Soundaudio[i])) s->volume = Soun[i] * sound;
}

} // namespace game
