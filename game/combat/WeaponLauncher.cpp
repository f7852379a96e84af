#include "game/combat/WeaponLauncher.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Gui.h"
#include "game/combat/DamageBase.h"
#include "game/state/Keys.h"

namespace game {

void WeaponLauncher::start() {
    if (!Owner) Owner = &gameObject().transform().root().gameObject();
    if (!audio) {
        auto* src = getComponent<eng::AudioSource>();
        if (!src) {
            src = &gameObject().addComponent<eng::AudioSource>();
            src->playOnAwake = false;
        }
        audio = src;
    }
}

// ---- Firing ---------------------------------------------------------------------------------

void WeaponLauncher::Shoot() {
    if (InfinityAmmo) Ammo = 1;
    else if (Ammo < 1) return;
    // The shot time is recorded here and the interval added again at the end, so two shots are
    // always more than two intervals apart.
    if (now() <= nextFireTime + FireRate) return;
    torqueTemp = TorqueSpeedAxis;
    nextFireTime = now();
    Ammo -= 1;
    ++shotsFired;

    const Pose pose = spawnPoseAndAdvance();
    if (Muzzle) spawnMuzzle(pose);
    if (Missile)
        for (int i = 0; i < NumBullet; ++i) spawnProjectile(pose);
    if (Shell) ejectShell();
    if (!SoundGun.empty())
        play(SoundGun[static_cast<std::size_t>(
            random().rangeExclusive(0, static_cast<int>(SoundGun.size())))]);
    nextFireTime += FireRate;
}

void WeaponLauncher::Unlock() {
    timetolockcount = now();
    target.reset();
}

WeaponLauncher::Pose WeaponLauncher::spawnPoseAndAdvance() {
    const eng::Transform& self = gameObject().transform();
    Pose pose{self.position(), self.rotation()};
    if (MissileOuter.empty()) return pose;
    if (currentOuter < 0 || currentOuter >= static_cast<int>(MissileOuter.size())) currentOuter = 0;
    if (auto& point = MissileOuter[static_cast<std::size_t>(currentOuter)])
        pose = {point->transform().position(), point->transform().rotation()};
    currentOuter = (currentOuter + 1) % static_cast<int>(MissileOuter.size());
    return pose;
}

// The flash hangs on the launch point the next shot will use.
void WeaponLauncher::spawnMuzzle(const Pose& pose) {
    eng::World& w = gameObject().world();
    eng::Transform* parent = &gameObject().transform();
    if (!MissileOuter.empty())
        if (auto& point = MissileOuter[static_cast<std::size_t>(currentOuter)])
            parent = &point->transform();
    eng::GameObject& flash = w.instantiate(Muzzle, pose.position, pose.rotation);
    flash.transform().setParent(parent);
    w.destroy(flash, MuzzleLifeTime);
}

void WeaponLauncher::spawnProjectile(const Pose& pose) {
    eng::World& w = gameObject().world();
    eng::Random& rnd = random();
    const eng::Vec3 jitter{rnd.range(-Spread, Spread), rnd.range(-Spread, Spread),
                           rnd.range(-Spread, Spread)};
    const eng::Vec3 direction = gameObject().transform().forward() + jitter / 100.0f;

    eng::GameObject& shot = w.instantiate(Missile, pose.position, pose.rotation);
    if (auto* dmg = shot.getComponent<DamageBase>()) dmg->Owner = Owner;
    if (auto* mover = shot.getComponent<WeaponBase>()) {
        mover->Owner = Owner;
        mover->Target = target;
    }
    shot.transform().setForward(direction);

    if (!RigidbodyProjectile) return;
    if (auto* body = shot.getComponent<eng::RigidBody>()) {
        if (Owner)
            if (auto* ownerBody = Owner->getComponent<eng::RigidBody>())
                body->setVelocity(ownerBody->velocity());
        body->addForce(direction * ForceShoot);
    }
}

void WeaponLauncher::ejectShell() {
    eng::World& w = gameObject().world();
    eng::Random& rnd = random();
    const eng::Transform* point = &gameObject().transform();
    // Fewer ejection ports than launch points: the launcher itself ejects for the others.
    if (currentOuter >= 0 && currentOuter < static_cast<int>(ShellOuter.size()))
        if (auto& port = ShellOuter[static_cast<std::size_t>(currentOuter)])
            point = &port->transform();
    const eng::Quat spin = eng::math::euler(
        {rnd.range(0.0f, 360.0f), rnd.range(0.0f, 360.0f), rnd.range(0.0f, 360.0f)});
    eng::GameObject& shell = w.instantiate(Shell, point->position(), spin);
    w.destroy(shell, ShellLifeTime);
    if (auto* body = shell.getComponent<eng::RigidBody>())
        body->addForce(point->forward() * static_cast<float>(ShellOutForce));
}

// ---- Every frame ----------------------------------------------------------------------------

void WeaponLauncher::update() {
    const float dt = time().deltaTime;
    spinRecoil(dt);
    // The search stops at the first target in the cone; the lock check and the reload still run
    // every frame, so a turret facing its enemies reloads and lets go of one that slipped away.
    if (Seeker) acquireLock();
    checkLock();
    runReload();
}

void WeaponLauncher::spinRecoil(float dt) {
    if (!TorqueObject) return;
    TorqueObject->transform().rotate(torqueTemp * dt);
    torqueTemp = eng::math::lerp(torqueTemp, eng::Vec3(0.0f), std::clamp(dt, 0.0f, 1.0f));
}

bool WeaponLauncher::inLockCone(const eng::GameObject& obj) const {
    const eng::Transform& t = gameObject().transform();
    const eng::Vec3 p = obj.transform().position();
    return aimCosine(t.forward(), t.position(), p) >= AimDirection &&
           glm::distance(p, t.position()) < DistanceLock;
}

void WeaponLauncher::acquireLock() {
    eng::World& w = gameObject().world();
    for (const std::string& tag : TargetTag)
        for (eng::GameObject* obj : w.findGameObjectsWithTag(tag))
            if (inLockCone(*obj)) {
                // A fresh lock only once the lock time has passed since the last unlock.
                if (now() > timetolockcount + TimeToLock) target = obj;
                return;
            }
}

void WeaponLauncher::checkLock() {
    if (!target) return;
    const eng::Transform& t = gameObject().transform();
    const eng::Vec3 p = target->transform().position();
    if (glm::distance(p, t.position()) > DistanceLock ||
        aimCosine(t.forward(), t.position(), p) <= AimDirection)
        Unlock();
}

void WeaponLauncher::runReload() {
    if (!Reloading) {
        if (Ammo > 0) return;
        Unlock();
        Reloading = true;
        reloadTimeTemp = now();
        play(SoundReloading);
        return;
    }
    ReloadingProcess = (reloadTimeTemp + ReloadTime - now()) / ReloadTime;
    if (now() >= reloadTimeTemp + ReloadTime) {
        Reloading = false;
        play(SoundReloaded);
        if (!FiniteAmmo) Ammo = AmmoMax;
    }
}

// The sound setting is kept as a float; an int read of it gives the default, so in practice
// launchers are heard whatever the volume bar says.
bool WeaponLauncher::soundOn() const { return settings().getInt(keys::Sound, 1) == 1; }

void WeaponLauncher::play(const eng::AudioClipPtr& clip) {
    if (clip && audio && soundOn()) audio->playOneShot(clip);
}

// ---- Lock-on marks ----------------------------------------------------------------------------

// Marks show only with a camera drawing and time running; the camera is looked up once a pass.
// They go over the whole screen, so a corner view drawn last does not place them.
void WeaponLauncher::onGUI() {
    if (!Seeker || !ShowHUD || time().timeScale == 0.0f) return;
    eng::Camera* cam = eng::Camera::screenView(gameObject().world());
    if (!cam) return;
    if (target) drawMark(*cam, *target, true);
    eng::World& w = gameObject().world();
    for (const std::string& tag : TargetTag)
        for (eng::GameObject* obj : w.findGameObjectsWithTag(tag))
            if (obj != target.get() && inLockCone(*obj)) drawMark(*cam, *obj, false);
}

namespace {
// The distance label beside a locked target. It is sized as the HUD is (laid out for a screen
// 1920 wide) and sits on the side of the mark that faces the screen's centre, so it stays clear
// of the read-outs along the screen's edges.
struct LockLabel {
    eng::Vec4 rect;
    eng::GuiStyle style;
};
LockLabel lockLabel(float x, float y, int screenWidth, int screenHeight) {
    const float scale = static_cast<float>(screenWidth) / 1920.0f;
    const float width = 320 * scale, height = 44 * scale, gap = 60 * scale;
    const bool rightHalf = x > static_cast<float>(screenWidth) / 2;
    LockLabel l;
    l.style = eng::GuiStyle::label();
    l.style.fontSize = std::max(1, eng::math::truncToInt(30 * scale + 0.5f));
    l.style.alignment = rightHalf ? eng::TextAnchor::MiddleRight : eng::TextAnchor::MiddleLeft;
    const float left = rightHalf ? x - gap - width : x + gap;
    const float top = std::clamp(y - height / 2, 0.0f,
                                 std::max(0.0f, static_cast<float>(screenHeight) - height));
    l.rect = {left, top, width, height};
    return l;
}
} // namespace

void WeaponLauncher::drawMark(const eng::Camera& cam, const eng::GameObject& obj, bool locked) {
    eng::World& w = gameObject().world();
    const eng::Transform& ct = cam.gameObject().transform();
    const eng::Vec3 p = obj.transform().position();
    if (aimCosine(ct.forward(), ct.position(), p) <= 0.5f) return;

    const eng::Vec3 screen = cam.worldToScreenPoint(p);
    const float x = screen.x;
    const float y = static_cast<float>(w.screenHeight()) - screen.y; // GUI counts from the top
    auto centred = [&](const eng::TexturePtr& tex) {
        if (!tex) return;
        const float tw = static_cast<float>(tex->width), th = static_cast<float>(tex->height);
        eng::Gui::drawTexture({x - tw / 2, y - th / 2, tw, th}, tex);
    };
    if (locked && Ammo >= 1) {
        centred(TargetLockedTexture);
        const int metres =
            eng::math::floorToInt(glm::distance(p, gameObject().transform().position()));
        const LockLabel label = lockLabel(x, y, w.screenWidth(), w.screenHeight());
        eng::Gui::label(label.rect, obj.name() + " " + std::to_string(metres) + "m.", label.style);
    } else {
        centred(TargetLockOnTexture);
    }
}

} // namespace game
