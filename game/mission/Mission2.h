#pragma once
// The briefing scene "mission2": a rectangle banner while the briefing is typed; then the
// canopy closes, the loading panel comes up, an interstitial is asked for, the banner goes and
// the stored level loads in the background while the bar fills.

#include <memory>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace eng {
struct AsyncLoad;
}

namespace game {

class Mission2 : public eng::Behaviour {
public:
    static constexpr float PanelDelay = 2.5f;
    static constexpr float AdDelay = 1.0f;
    static constexpr float LoadDelay = 3.0f;

    eng::Handle<eng::GameObject> loadingCanvas;
    eng::Handle<eng::Animator> Canopy;
    bool chk = false;
    std::shared_ptr<eng::AsyncLoad> asyncvar;
    eng::Handle<eng::Image> bar;
    eng::AudioClipPtr ButtonClick;
    eng::AudioClipPtr CanopyDownSound;
    bool chk1 = false;

    void awake() override;
    void start() override;
    void update() override;

    void canopyDown();
    eng::Coroutine StartLoadingGamePlay();
    void Load();
    void LoadLevel(std::string_view name);
};

} // namespace game
