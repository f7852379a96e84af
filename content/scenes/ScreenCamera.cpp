/*
 * Creates the main camera object with its clear colour, listener, music source and music
 * controller, and returns the camera so a screen can adjust it.
 */
#include "content/scenes/ScreenCamera.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/frontend/MusicController.h"

namespace content {

eng::Camera& screenCamera(eng::World& world) {
    eng::GameObject& go = world.createObject("Main Camera");
    go.setTag("MainCamera");
    auto& camera = go.addComponent<eng::Camera>();
    camera.clearFlags = eng::CameraClear::SolidColor;
    camera.background = {0.02f, 0.04f, 0.08f, 1.0f};
    go.addComponent<eng::AudioListener>();
    auto& music = go.addComponent<eng::AudioSource>();
    music.loop = true;
    // The source does not start by itself; something has to play it.
    music.playOnAwake = false;
    go.addComponent<game::MusicController>();
    return camera;
}

} // namespace content
