#pragma once
// The older briefing controller, without ads: a control closes the canopy and five seconds
// later the stored level loads; a bar's x scale shows the progress.

#include <memory>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {
struct AsyncLoad;
}

namespace game {

class Mission : public eng::Behaviour {
public:
    static constexpr float LoadDelay = 5.0f;

    eng::Handle<eng::Animator> Canopy;
    bool chk = false;
    std::shared_ptr<eng::AsyncLoad> asyncvar;
    eng::Handle<eng::GameObject> bar;
    eng::AudioClipPtr ButtonClick;
    eng::AudioClipPtr CanopyDownSound;

    void update() override;
    void canopyDown();
    void Load();
    void LoadLevel(std::string_view name);
};

} // namespace game
