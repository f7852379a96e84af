#pragma once
// The oldest level menu: five level panels, locks keyed on "SavedLevel" (which nothing writes
// any more, so every install sees level 1 only) and a loading panel with its bar.

#include <array>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace eng {
struct AsyncLoad;
}

namespace game {

class MyLevelManager : public eng::Behaviour {
public:
    // level2lock ... level5lock and level2 ... level5 at indices 0..3; levAnim1 ... levAnim5
    // and panel1 ... panel5 at 0..4.
    std::array<eng::Handle<eng::GameObject>, 4> levellock;
    std::array<eng::Handle<eng::GameObject>, 4> level;
    std::array<eng::Handle<eng::Behaviour>, 5> levAnim;
    std::array<eng::Handle<eng::GameObject>, 5> panel;
    eng::Handle<eng::GameObject> loadingPanel;
    eng::Handle<eng::Image> loadingBarImage;
    eng::AudioClipPtr ButtonClick;
    bool adcheck = false;

    void start() override;
    void update() override;

    void btnLevel1() { showPanel(1); }
    void btnLevel2() { showPanel(2); }
    void btnLevel3() { showPanel(3); }
    void btnLevel4() { showPanel(4); }
    void btnLevel5() { showPanel(5); }
    void SceneToLoad(std::string_view name);
    void loadLevelFunction(std::string_view name);
    void LoadLevel(std::string_view name);

private:
    void showPanel(int k);
    void unlockUpTo(int highest);
    eng::Coroutine loadWithBar(std::string name);
    std::shared_ptr<eng::AsyncLoad> quickLoad_;
};

} // namespace game
