/*
 * Polls Escape every frame and, on the frame it goes down, loads the scene named in `scene`.
 */
#include "content/behaviours/BackKeyLoads.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace content {

void BackKeyLoads::update() {
    const eng::Input* input = eng::Input::of(world());
    if (input && input->getKeyDown(eng::KeyCode::Escape)) world().loadScene(scene);
}

} // namespace content
