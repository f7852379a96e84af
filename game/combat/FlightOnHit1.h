#pragma once
// The player jet's own contacts: crashing its body into scenery, or putting its wheels down
// off the runway or too fast, costs `Damage`; a slow touchdown sets the jet on its wheels
// (JetFlags::Landed) and plays the tyre screech and smoke once per landing. One collision
// hurts at most once, however many points it touches at.

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {
class AudioSource;
class ParticleSystem;
struct ContactPoint;
} // namespace eng

namespace game {

class FlightOnHit1 : public eng::Behaviour {
public:
    // Tags of objects that hurt the jet's body on contact.
    std::vector<std::string> Tag{"Scene"};
    int Damage = 100;
    std::vector<eng::AudioClipPtr> SoundOnHit;
    // Touched down slowly: rolling on the wheels.
    bool chk = false;
    eng::Handle<eng::ParticleSystem> f1;
    eng::Handle<eng::ParticleSystem> f2;
    // The touchdown effects of this landing have played.
    bool pchk = false;
    eng::Handle<eng::AudioSource> TyreCreekSound;
    // The screech is armed; a jet that starts on the runway stays quiet.
    bool standChk = false;

    // Speeds below this land, above it crash.
    static constexpr float TouchdownSpeed = 300;
    // Above this height the jet counts as airborne again.
    static constexpr float AirborneHeight = 10;

    void start() override;
    void lateUpdate() override;
    void onCollisionEnter(const eng::Collision& collision) override;

    void stchkon();

private:
    // Each returns true when this point of the contact hurts.
    bool bodyTouch(const eng::GameObject& other);
    bool tyreTouch(const eng::ContactPoint& contact);
    void touchdownEffects();
    void takeHit(eng::GameObject* other);
};

} // namespace game
