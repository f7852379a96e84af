#pragma once
// What the behaviours of a level share while it is played: whether it is paused, complete or
// failed, a handle to the running HUD controller, and the pause switch.
//
// The pause switch is the time scale: 0 freezes everything that counts game time (movement,
// easing, countdowns, cool-downs, delayed calls); real-time waits keep running. The flags are
// for what must not happen once an outcome is declared, even while the game still runs during
// the few seconds before its panel shows.

#include "engine/core/Behaviour.h"
#include "engine/core/ClassStatic.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace game {

// One record for the whole program, carried by both HUD controllers. Only the HUD controllers
// write it; each level's HUD clears it as it starts, so nothing leaks from the level before.
struct MissionState {
    static inline eng::ClassStatic<bool> p{false};     // paused by the pause menu
    static inline eng::ClassStatic<bool> MComp{false}; // declared complete
    static inline eng::ClassStatic<bool> MFail{false}; // declared failed

    static bool outcomeDeclared() { return MComp || MFail; }
    // A HUD's start-up: the game runs and no outcome is declared.
    static void startLevel(eng::Time& time);
};

inline void freezeGame(eng::Time& time) {
    time.timeScale = 0.0f;
}
inline void resumeGame(eng::Time& time) {
    time.timeScale = 1.0f;
}
inline bool gameFrozen(const eng::Time& time) {
    return time.timeScale == 0.0f;
}

// What the rest of the game may ask of the current levels' HUD controller (gui1), without
// knowing it. `Instance` names the one created last; it is set as the controller is created
// and never cleared, and reads empty once that controller is gone. A derived controller that
// overrides awake() must call MissionHud::awake().
class MissionHud : public eng::Behaviour, public MissionState {
  public:
    static inline eng::ClassStatic<eng::Handle<MissionHud>> Instance{};

    void awake() override;

    // Shows the complete panel.
    virtual void dialg() = 0;
    // Records the level's star value and raises the unlocked level.
    virtual void unlockNextLevel() = 0;
    // Leaves for the next level's briefing.
    virtual void next() = 0;
};

} // namespace game
