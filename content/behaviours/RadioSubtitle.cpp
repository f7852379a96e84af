/*
 * Looks up the radio's current clip in `lines` every frame and writes its words to the text, or an
 * empty string if the radio is quiet, the words are off or the clip is not listed.
 */
#include "content/behaviours/RadioSubtitle.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/state/GraphicsOptions.h"

namespace content {

void RadioSubtitle::start() {
    const game::AccessOptions o = game::readAccessOptions(world().settings());
    show(o.subtitles, o.subtitleSize);
}

void RadioSubtitle::show(bool shown, float size) {
    shown_ = shown;
    if (!line) return;
    // Both sizes are worked out from the usual ones, not the current ones, so repeated calls do
    // not compound.
    line->fontSize = static_cast<int>(std::lround(static_cast<float>(fontSize) * size));
    if (auto* box = line->getComponent<eng::RectTransform>()) box->sizeDelta.y = lineHeight * size;
    if (!shown_) line->text.clear();
}

void RadioSubtitle::lateUpdate() {
    if (!line) return;
    line->text = shown_ && radio && radio->isPlaying() ? wordsOf(radio->clip()) : std::string();
}

std::string RadioSubtitle::wordsOf(const eng::AudioClipPtr& clip) const {
    for (const auto& [c, words] : lines)
        if (clip && c == clip) return words;
    return {};
}

} // namespace content
