#include "content/prefabs/PlayerWeapons.h"

#include "content/prefabs/JetModel.h"
#include "content/prefabs/Weapons.h"
#include "content/sounds/SoundKit.h"
#include "game/combat/WeaponLauncher.h"

namespace content {

namespace {

// A launcher object under `parent` (the part it fires from, or the jet when the model lacks
// it), facing along the jet's nose.
eng::GameObject& mount(eng::World& world, eng::Transform& parent, const char* name,
                       const char* tag) {
    eng::GameObject& go = world.createObject(name, &parent);
    go.setTag(tag);
    return go;
}

eng::Transform& partOr(eng::GameObject& model, const char* name, eng::Transform& fallback) {
    eng::Transform* t = findPart(model.transform(), name);
    return t ? *t : fallback;
}

game::WeaponLauncher& addGun(eng::World& world, eng::GameObject& root, eng::GameObject& model,
                             const eng::Prefab& bullet) {
    eng::GameObject& go = mount(world, partOr(model, "Gun", root.transform()), "Gun Launcher", "gunl");
    auto& gun = go.addComponent<game::WeaponLauncher>();
    gun.WeaponName = "Cannon";
    gun.Missile = bullet;
    gun.TargetTag = {"EnemyJet"};
    gun.FireRate = 0.04f; // a round a little more than every 0.08 s
    gun.Spread = 0.6f;
    gun.Ammo = gun.AmmoMax = 500;
    gun.ReloadTime = 2.0f;
    gun.SoundGun = {soundKit().gunShot};
    return gun;
}

game::WeaponLauncher& addMissilePods(eng::World& world, eng::GameObject& root,
                                     eng::GameObject& model, const eng::Prefab& missile) {
    eng::GameObject& go = mount(world, root.transform(), "Missile Launcher", "missilel");
    auto& pods = go.addComponent<game::WeaponLauncher>();
    pods.WeaponName = "Seeker missiles";
    pods.Missile = missile;
    pods.TargetTag = {"EnemyJet"};
    pods.Seeker = true;
    pods.DistanceLock = 900.0f;
    pods.TimeToLock = 1.0f;
    pods.AimDirection = 0.85f;
    pods.FireRate = 0.4f;
    pods.Spread = 0.0f;
    pods.Ammo = pods.AmmoMax = 4;
    pods.FiniteAmmo = true; // the missile offer refills the pods
    pods.SoundGun = {soundKit().missileLaunch};
    for (const char* side : {"Missile_L", "Missile_R"})
        if (eng::Transform* point = findPart(model.transform(), side))
            pods.MissileOuter.emplace_back(&point->gameObject());
    return pods;
}

// The guided missile: a long-reaching seeker that the HUD's own button fires, one at a time.
// The HUD sets its load as the level starts.
game::WeaponLauncher& addGuidedLauncher(eng::World& world, eng::GameObject& root,
                                        const eng::Prefab& missile) {
    eng::GameObject& go = mount(world, root.transform(), "Guided Launcher", "guided");
    auto& guided = go.addComponent<game::WeaponLauncher>();
    guided.WeaponName = "Guided missile";
    guided.Missile = missile;
    guided.TargetTag = {"EnemyJet"};
    guided.Seeker = true;
    guided.DistanceLock = 2000.0f;
    guided.TimeToLock = 0.5f;
    guided.AimDirection = 0.7f;
    guided.FireRate = 0.5f;
    guided.Spread = 0.0f;
    guided.Ammo = guided.AmmoMax = 0;
    guided.FiniteAmmo = true; // only the offer refills it
    guided.SoundGun = {soundKit().missileLaunch};
    return guided;
}

} // namespace

PlayerWeapons addPlayerWeapons(eng::World& world, eng::GameObject& root, eng::GameObject& model,
                               const PlayerWeaponTemplates& templates) {
    const eng::Prefab bullet = templates.bullet ? templates.bullet : gunBulletPrefab(true);
    const eng::Prefab missile = templates.missile ? templates.missile : missilePrefab(true);
    return {&addGun(world, root, model, bullet), &addMissilePods(world, root, model, missile),
            &addGuidedLauncher(world, root, missile)};
}

} // namespace content
