#pragma once
// Shows the words of the call the radio is speaking, and nothing while it is quiet, at the size
// the player chose; the player may also turn the words off.

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {
class AudioSource;
class Text;
} // namespace eng

namespace content {

class RadioSubtitle : public eng::Behaviour {
public:
    eng::Handle<eng::AudioSource> radio;
    eng::Handle<eng::Text> line;
    // Each call's clip with its words; matched by clip, so any clip the scene gives the radio
    // that is not a call simply shows nothing.
    std::vector<std::pair<eng::AudioClipPtr, std::string>> lines;
    int fontSize = 38;        // at the usual size
    float lineHeight = 60.0f; // of the line's box at the usual size

    void start() override;
    void lateUpdate() override;
    // The player's choice: shown or not, and the size as a share of the usual.
    void show(bool shown, float size);
    bool shown() const { return shown_; }

private:
    std::string wordsOf(const eng::AudioClipPtr& clip) const;
    bool shown_ = true;
};

} // namespace content
