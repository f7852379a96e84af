#pragma once
// What the two tile level selections share: a press on a tile points the pointer and the
// tracker at it, shows whether it is open, and two seconds later `load` either briefs the
// level of the tile pressed last or refuses with a buzz and a vibration.

#include <span>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "game/state/Scenes.h"

namespace game {

class TileSelector : public eng::Behaviour {
public:
    static constexpr float LoadDelay = 2.0f;

    eng::Handle<eng::GameObject> Pointer;
    eng::Handle<eng::GameObject> Tracker;
    eng::Handle<eng::Button> Play;
    eng::Handle<eng::GameObject> LockIM;
    eng::Sprite Unlocked;
    eng::Sprite Locked;
    eng::Handle<eng::AudioSource> ad;
    eng::AudioClipPtr click;
    eng::AudioClipPtr clickb;

    // The player pressed `tile` (its object name is its number).
    void press(eng::GameObject& tile);
    // The press on the object this selector sits on.
    void OnMouseDown();
    void load();

protected:
    virtual std::span<const LevelTile> tiles() const = 0;
    // The name of the tile pressed last, shared by every selector of the class.
    virtual std::string& lastTile() const = 0;
    // Whether the lock display shows a tile as open.
    virtual bool showsOpen(std::string_view tileName, int unlockedLevel) const;
    // A tile's level is about to be briefed.
    virtual void selected(const LevelTile&) {}

    void findFollowers();
    void pointAt(eng::GameObject* tile);
    void showOpen(bool open);
};

} // namespace game
