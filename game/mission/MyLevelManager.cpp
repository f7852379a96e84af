/*
 * Opens menu levels from a stored value at start, switches between five panels and loads scenes in
 * three ways. SceneToLoad switches directly, loadLevelFunction runs a coroutine that fills the
 * bar, and LoadLevel keeps its handle in quickLoad_ for update to poll. Both background loads draw
 * on the same bar image.
 */
#include "game/mission/MyLevelManager.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/frontend/UiSounds.h"
#include "game/state/Keys.h"

namespace game {

void MyLevelManager::start() {
    if (eng::Camera* camera = eng::Camera::main(world()))
        if (auto* music = camera->getComponent<eng::AudioSource>())
            music->volume = settings().getFloat(keys::Music);
    const int saved = settings().getInt(keys::SavedLevel);
    // The stored value is one above the highest level opened: 4 opens levels 2 and 3. Outside 3 to
    // 6 the locks stay as the scene set them.
    if (saved >= 3 && saved <= 6) unlockUpTo(saved - 1);
}

// Opens levels 2 .. highest and lets only the highest one's animation run.
void MyLevelManager::unlockUpTo(int highest) {
    for (int k = 2; k <= highest; ++k) {
        // Level 1 has no lock entry, so level 2 is at index 0.
        const auto i = static_cast<std::size_t>(k - 2);
        if (levellock[i]) levellock[i]->setActive(false);
        if (level[i]) level[i]->setActive(true);
    }
    for (int k = 1; k <= 5; ++k)
        if (eng::Behaviour* anim = levAnim[static_cast<std::size_t>(k - 1)].get())
            anim->setEnabled(k == highest);
}

void MyLevelManager::showPanel(int k) {
    playClick(world(), ButtonClick);
    for (int p = 1; p <= 5; ++p)
        if (panel[static_cast<std::size_t>(p - 1)]) panel[static_cast<std::size_t>(p - 1)]->setActive(p == k);
}

void MyLevelManager::SceneToLoad(std::string_view name) {
    playClick(world(), ButtonClick);
    adcheck = true;
    world().loadScene(name);
}

void MyLevelManager::loadLevelFunction(std::string_view name) {
    startCoroutine(loadWithBar(std::string(name)), "loadLevelFunction");
}

// The name is taken by value because the coroutine can outlive the text behind the caller's view.
eng::Coroutine MyLevelManager::loadWithBar(std::string name) {
    if (loadingPanel) loadingPanel->setActive(true);
    auto load = world().loadSceneAsync(name);
    while (load && !load->isDone) {
        // A progress of 0.45 fills half the bar and 0.9 fills it.
        if (loadingBarImage) loadingBarImage->setFillAmount(load->progress / 0.9f);
        co_await eng::nextFrame();
    }
}

void MyLevelManager::LoadLevel(std::string_view name) {
    if (loadingPanel) loadingPanel->setActive(true);
    quickLoad_ = world().loadSceneAsync(name);
}

void MyLevelManager::update() {
    // This bar reads full at a progress of 0.09, long before the load is done.
    if (quickLoad_ && !quickLoad_->isDone && loadingBarImage)
        loadingBarImage->setFillAmount(quickLoad_->progress / 0.09f);
}

} // namespace game
