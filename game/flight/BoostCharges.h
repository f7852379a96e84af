#pragma once
// What both boost controllers share: the gauge, the charges counted in "boosts" (the loaded
// one included, paid for when it is used up), the button, and the offer that pops up when no
// charge is left. The two controllers differ only in what a boosting frame does.

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

class BoostCharges : public eng::Behaviour {
public:
    float BoostTime = 5; // seconds left in the current charge when boosting last stopped
    float elapsed = 0;
    float t = 0; // game time the press began or the charge was loaded
    float RemainingTime = 0;
    bool boost = false;
    eng::Handle<eng::GameObject> Player;
    int Forwarddeviation = 0, forwardLimit = 0;
    eng::Handle<eng::Image> BoosterImage;
    float tt = 5; // length of a full charge
    int BoosterCount = 0;
    eng::Handle<eng::GameObject> BoosterBundle, topBar;
    eng::Handle<eng::AudioSource> BoosterSound;

    void start() override;
    void update() override;

    void BoostStart();
    void BoostStop();
    void showBoosterBundle();
    void HideBoosterBundle();

protected:
    // One frame of boosting with charge left.
    virtual void boostFrame() = 0;
    // Every frame that is not a boosting one, after the charge step.
    virtual void idleFrame() {}
    virtual void pressed() {}
    // The offer closed with charges in stock: how the next charge is loaded.
    virtual void reloadAfterOffer() = 0;

    void setGauge(float fill);

private:
    void chargeStep();
    float now() const;
};

} // namespace game
