#pragma once
// An animation state machine: named parameters (bool, int, float, trigger) drive transitions
// between states, and the current state plays its motion on the animator's object tree.
// The controller (parameters, states, transitions) is content data shared by every copy.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Motion.h"
#include "engine/core/Behaviour.h"

namespace eng {

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0; // bools and triggers: 0 false, otherwise true
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Equals, NotEqual, Greater, Less };
    std::string parameter;
    Mode mode = Mode::If;
    float threshold = 0;

    static AnimatorCondition isTrue(std::string p) { return {std::move(p), Mode::If, 0}; }
    static AnimatorCondition isFalse(std::string p) { return {std::move(p), Mode::IfNot, 0}; }
    static AnimatorCondition equals(std::string p, float v) {
        return {std::move(p), Mode::Equals, v};
    }
    static AnimatorCondition notEqual(std::string p, float v) {
        return {std::move(p), Mode::NotEqual, v};
    }
    static AnimatorCondition greater(std::string p, float v) {
        return {std::move(p), Mode::Greater, v};
    }
    static AnimatorCondition less(std::string p, float v) { return {std::move(p), Mode::Less, v}; }
};

struct AnimatorTransition {
    std::string from; // "" = from any state (never back into the current one)
    std::string to;
    std::vector<AnimatorCondition> conditions; // all must hold
    // Wait until the source state has played this far (normalised time) before leaving.
    bool hasExitTime = false;
    float exitTime = 1.0f;
};

struct AnimatorState {
    std::string name;
    Motion motion;      // no tracks: the state holds the rest pose
    float speed = 1.0f; // multiplies the animator's time step
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions; // tried in order, the first that fires wins
    std::string defaultState;                    // "" = the first state

    const AnimatorState* state(std::string_view name) const;
};

class Animator : public Behaviour {
public:
    enum class UpdateMode {
        Normal,       // game time: frozen while the time scale is 0
        UnscaledTime, // real time: menus animate while the game is paused
    };

    std::shared_ptr<const AnimatorController> controller;
    UpdateMode updateMode = UpdateMode::Normal;
    float speed = 1.0f;

    // Parameters. An unknown name (or one of another type) writes nothing and reads as 0/false,
    // with a warning, so a content mismatch shows up in the log instead of in the game.
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool hasParameter(std::string_view name) const;

    // Current state.
    const std::string& currentState() const;
    bool isInState(std::string_view name) const { return currentState() == name; }
    // Time in the current state over its motion's duration; counts past 1 on a looping motion.
    float normalizedTime() const;
    // Jumps to a state at once, whatever the parameters say.
    void play(std::string_view stateName, float normalizedTime = 0);

    void update() override;

private:
    void ensureReady();
    int parameterIndex(std::string_view name, AnimatorParameterType type) const;
    bool holds(const AnimatorCondition& c) const;
    void takeTransitions();
    void enter(int stateIndex, float normalizedStart);
    void sampleCurrent();
    const AnimatorState* current() const;

    const AnimatorController* readyFor_ = nullptr;
    std::vector<float> values_;
    int state_ = -1;
    float stateTime_ = 0;
    MotionBinder binder_;
};

} // namespace eng
