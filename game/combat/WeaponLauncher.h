#pragma once
// Every weapon of the game — gun, missile pods, guided missiles, turrets, bomb racks — is a
// launcher: it keeps the ammunition, decides whether a shot may go, spawns the projectile from
// the next launch point with a little spread, hands it the shooter and the locked target, and
// reloads when it runs dry. A seeking launcher also locks on to targets in front of it and
// marks them on the HUD.

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "game/combat/WeaponBase.h"

namespace eng {
class AudioSource;
class Camera;
} // namespace eng

namespace game {

class WeaponLauncher : public WeaponBase {
public:
    bool FiniteAmmo = false; // an empty launcher is never refilled
    std::string WeaponName;
    eng::TexturePtr Icon;
    std::vector<eng::Handle<eng::GameObject>> MissileOuter; // launch points, in turn
    eng::Prefab Missile;
    float FireRate = 0.1f;
    float Spread = 1.0f; // hundredths of deviation per axis
    float ForceShoot = 8000.0f;
    int NumBullet = 1;
    int Ammo = 10;
    int AmmoMax = 10;
    bool InfinityAmmo = false;
    float ReloadTime = 1.0f;
    bool ShowHUD = true;
    eng::TexturePtr TargetLockOnTexture;
    eng::TexturePtr TargetLockedTexture;
    float DistanceLock = 200.0f;
    float TimeToLock = 2.0f;
    float AimDirection = 0.8f; // cosine of the lock cone
    bool Seeker = false;
    eng::Prefab Shell;
    float ShellLifeTime = 4.0f;
    std::vector<eng::Handle<eng::GameObject>> ShellOuter;
    int ShellOutForce = 300;
    eng::Prefab Muzzle;
    float MuzzleLifeTime = 2.0f;
    std::vector<eng::AudioClipPtr> SoundGun;
    eng::AudioClipPtr SoundReloading;
    eng::AudioClipPtr SoundReloaded;

    float timetolockcount = 0; // game time of the last unlock
    float nextFireTime = 0;
    eng::Handle<eng::GameObject> target; // the locked target
    eng::Vec3 torqueTemp{0.0f};
    float reloadTimeTemp = 0;
    eng::Handle<eng::AudioSource> audio;
    bool Reloading = false;
    float ReloadingProcess = 0; // 1 when a reload begins, 0 when it ends
    int currentOuter = 0;       // launch point of the next shot (the HUD shows it)
    int shotsFired = 0;         // every shot so far (the pad shakes for missiles)

    void Shoot();
    void Unlock();

    void start() override;
    void update() override;
    void onGUI() override;

private:
    struct Pose {
        eng::Vec3 position;
        eng::Quat rotation;
    };
    Pose spawnPoseAndAdvance();
    void spawnMuzzle(const Pose& pose);
    void spawnProjectile(const Pose& pose);
    void ejectShell();
    void spinRecoil(float dt);
    // Locks on to the first target in the cone once the lock time allows.
    void acquireLock();
    void checkLock();
    void runReload();
    void play(const eng::AudioClipPtr& clip);
    bool soundOn() const;
    bool inLockCone(const eng::GameObject& obj) const;
    void drawMark(const eng::Camera& cam, const eng::GameObject& obj, bool locked);
};

} // namespace game
