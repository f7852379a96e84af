/*
 * Refills each panel that is active in the hierarchy on every frame, from the stored settings and
 * the level's HUD controller. Cash is shown as the difference from the balance noted in start.
 */
#include "content/behaviours/PanelStats.h"

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/mission/LevelHudController.h"
#include "game/state/Keys.h"
#include "game/state/Scenes.h"

namespace content {

int PanelStats::filledStars(float starValue) {
    // Written as a negation so that NaN fills no stars either.
    if (!(starValue > 0)) return 0;
    // Every third begun fills a star: 0.5 gives ceil(1.4999) = 2. The small subtraction keeps
    // rounding error at exactly one or two thirds from adding a star.
    return std::min(3, static_cast<int>(std::ceil(starValue * 3 - 1e-4f)));
}

std::string PanelStats::cashLine(int earned) {
    return "CASH EARNED  " + std::to_string(earned);
}

void PanelStats::start() { cashAtStart = settings().getInt(game::keys::Cash); }

void PanelStats::update() {
    for (const Panel& p : panels)
        if (const auto* go = p.panel.get(); go && go->activeInHierarchy()) fill(p);
}

float PanelStats::starValue(Shows shows) const {
    if (shows == Shows::Failed) return 0;
    // A completed level with a star key shows what was stored at the moment of completion.
    if (shows == Shows::Complete)
    {
        const std::string scene = world().activeSceneName();
        // A level without a star key falls through to the older levels, and failing those to the
        // HUD's live value.
        if (const auto level = game::findLevel(scene); level && level->starKey)
            return settings().getFloat(*level->starKey);
        if (const auto older = game::findOlderLevel(scene))
            return settings().getFloat(older->starKey);
    }
    const auto* hud = getComponent<game::LevelHudController>();
    return hud ? hud->starValue() : 0.0f;
}

void PanelStats::fill(const Panel& p) const {
    const int filled = filledStars(starValue(p.shows));
    for (int i = 0; i < 3; ++i)
        if (auto* star = p.stars[static_cast<std::size_t>(i)].get()) star->setEnabled(i < filled);
    if (auto* text = p.cash.get())
        text->text = cashLine(settings().getInt(game::keys::Cash) - cashAtStart);
}

} // namespace content
