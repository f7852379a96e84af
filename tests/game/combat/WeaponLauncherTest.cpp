/*
 * Exercises the launcher from trigger to screen: firing rhythm, reloading, launch points, spread,
 * what a projectile is handed, lock-on and the marks drawn for it. The tests set the launcher's
 * public fields, then alternate Shoot() with frames, because cooldown, reload and lock time
 * advance only as the world runs. The fixture's marker prefab records each copy and its launch
 * time, and that is how shots are counted and timed. Lock tests place tagged boxes around the
 * shooter at the origin, which faces +z, and check shortly before and after the two-second lock
 * time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "WeaponFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiSystem.h"

using namespace eng;
using combattest::Range;

namespace {

using LauncherTest = Range;

TEST_F(LauncherTest, HeldTriggerFiresALittleMoreThanTwoIntervalsApart) {
    // A hundred rounds outlast two seconds of firing, so no reload can break the rhythm being
    // measured.
    launcher.Ammo = launcher.AmmoMax = 100;
    hold(2.0);
    ASSERT_GE(shotTimes.size(), 8u);
    EXPECT_LE(shotTimes.size(), 10u);
    for (std::size_t i = 1; i < shotTimes.size(); ++i) {
        const double gap = shotTimes[i] - shotTimes[i - 1];
        EXPECT_GT(gap, 0.2);
        // Shots fall on whole frames: a gap of 13 frames is 0.217 s and fits, while 14 frames
        // would be 0.233 s and too slow.
        EXPECT_LT(gap, 0.2 + 1.5 / 60);
    }
    EXPECT_EQ(launcher.Ammo, 100 - static_cast<int>(shotTimes.size()));
}

struct ReloadCase {
    const char* name;
    bool finite, infinity;
    int ammoAfterReload; // once the reload time has passed
};

class ReloadTest : public Range, public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(ReloadTest, EmptyLauncherReloadsAsConfigured) {
    const ReloadCase& c = GetParam();
    launcher.FiniteAmmo = c.finite;
    launcher.InfinityAmmo = c.infinity;
    launcher.Ammo = 2;
    launcher.AmmoMax = 5;
    launcher.FireRate = 0.05f;
    // The frame comes before Shoot() so that the loop ends right on the second shot, with no frame
    // after it. The count can then be seen at 0 before the launcher reacts to being empty.
    while (shots.size() < 2) {
        frame();
        launcher.Shoot();
    }
    // Endless ammunition still leaves the count at 0 after a shot ...
    EXPECT_EQ(launcher.Ammo, 0);
    frame(); // ... so the next frame starts a reload
    EXPECT_TRUE(launcher.Reloading);
    frame();
    // One frame into the reload the value is still just below 1, so it runs down as the reload
    // goes on.
    EXPECT_GT(launcher.ReloadingProcess, 0.8f);
    EXPECT_LT(launcher.ReloadingProcess, 1.0f);
    // A running reload stops a normal launcher, not one with endless ammunition.
    const std::size_t before = shots.size();
    // The two 0.05 s intervals between shots add up to 0.1 s, so 0.3 s of trigger is ample for a
    // launcher that is free to fire.
    hold(0.3);
    EXPECT_EQ(shots.size() > before, c.infinity);
    run(1.0);
    EXPECT_EQ(launcher.Ammo, c.ammoAfterReload);
    // With finite ammunition the count stays at 0, and the test makes no claim about the reload
    // flag there.
    if (!c.finite) {
        EXPECT_FALSE(launcher.Reloading);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, ReloadTest,
                         ::testing::Values(ReloadCase{"refill", false, false, 5},
                                           ReloadCase{"finite", true, false, 0},
                                           ReloadCase{"infinity", false, true, 5}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(LauncherTest, LaunchPointsTakeTurnsAndTheFlashHangsOnTheNextOne) {
    GameObject& left = world.createObject("left", &shooter.transform());
    GameObject& right = world.createObject("right", &shooter.transform());
    left.transform().setLocalPosition({-2, 0, 0});
    right.transform().setLocalPosition({2, 0, 0});
    launcher.MissileOuter = {&left, &right};
    launcher.Muzzle = {"flash", [](World& w) -> GameObject& { return w.createObject("flash"); }};
    launcher.Ammo = 10;

    const float xs[] = {-2, 2, -2};
    for (float x : xs) {
        const std::size_t before = shots.size();
        // The trigger is pulled until one more copy appears, which waits out the cooldown without
        // fixing its length here.
        while (shots.size() == before) {
            launcher.Shoot();
            frame();
        }
        // The marker has no body or mover, so after the frame it is still at its launch point.
        EXPECT_FLOAT_EQ(shots.back()->transform().position().x, x);
        Transform* flashParent = (x < 0 ? right : left).transform().find("flash");
        EXPECT_NE(flashParent, nullptr);
    }
    // Three shots move the index from 0 to 1, back to 0 and to 1 again.
    EXPECT_EQ(launcher.currentOuter, 1);
}

TEST_F(LauncherTest, SpreadTiltsEachProjectileWithinItsHundredths) {
    shooter.transform().setEulerAngles({0, 90, 0}); // facing +x
    launcher.Ammo = 100;
    launcher.NumBullet = 20;
    launcher.Spread = 5;
    // Twelve frames are too short for a second shot, so the 20 copies all come from one pull of
    // the trigger.
    hold(0.2);
    ASSERT_EQ(shots.size(), 20u);
    float smallest = 1;
    for (auto& s : shots) {
        const Vec3 f = s->transform().forward();
        // forward + up to 0.05 per axis, normalised
        const float c = glm::dot(f, Vec3(1, 0, 0));
        EXPECT_GT(c, std::cos(glm::radians(4.1f)));
        smallest = std::min(smallest, c);
    }
    // A cosine of 0.99999 is a tilt of about 0.26 degrees, so at least one copy must lean further
    // than that.
    EXPECT_LT(smallest, 0.99999f); // they do spread

    launcher.Spread = 0;
    // Clearing the list keeps the spread copies out of the next check, which needs a shot fired
    // with Spread at 0.
    shots.clear();
    hold(0.3);
    ASSERT_FALSE(shots.empty());
    EXPECT_NEAR(glm::dot(shots.back()->transform().forward(), Vec3(1, 0, 0)), 1.0f, 1e-5f);
}

TEST_F(LauncherTest, ProjectileGetsTheShooterAndTheLockedTarget) {
    launcher.Missile = {"missile", [](World& w) -> GameObject& {
                            GameObject& g = w.createObject("missile");
                            g.addComponent<game::MoverMissile>();
                            g.addComponent<game::Damage>();
                            return g;
                        }};
    GameObject& enemy = target("enemy", {0, 0, 100});
    launcher.Seeker = true;
    run(2.1); // lock time passes
    ASSERT_EQ(launcher.target.get(), &enemy);
    launcher.Shoot();
    // The prefab is a factory, so no template named "missile" stands in the world and the one
    // found is the launched copy. No frame has run since Shoot(), so the target and owners must
    // have been set during that call.
    GameObject* m = world.find("missile");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getComponent<game::MoverMissile>()->Target.get(), &enemy);
    EXPECT_EQ(m->getComponent<game::MoverMissile>()->Owner.get(), &shooter);
    EXPECT_EQ(m->getComponent<game::Damage>()->Owner.get(), &shooter);
}

// ---- Lock-on ----------------------------------------------------------------------------------

struct LockCase {
    const char* name;
    Vec3 at;
    bool locks;
};

class LockTest : public Range, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockTest, LocksOnlyInsideTheConeAndRangeAfterTheLockTime) {
    launcher.Seeker = true;
    GameObject& enemy = target("enemy", GetParam().at);
    run(1.9);
    EXPECT_FALSE(launcher.target); // the lock time has not passed yet
    run(0.3);
    EXPECT_EQ(launcher.target.get() == &enemy, GetParam().locks);
}

// The outer cases isolate one rule each: the one outside the cone is 128 away and the one behind
// 50, both closer than the 150 that still locks, so the angle alone rules them out. The one at 200
// is dead ahead and fails by distance.
INSTANTIATE_TEST_SUITE_P(
    Places, LockTest,
    ::testing::Values(LockCase{"ahead", {0, 0, 150}, true},
                      LockCase{"insideTheCone", {60, 0, 100}, true},   // cos 0.857
                      LockCase{"outsideTheCone", {80, 0, 100}, false}, // cos 0.781
                      LockCase{"beyondRange", {0, 0, 200}, false},
                      LockCase{"behind", {0, 0, -50}, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(LauncherTest, LockIsLostOutsideTheConeAndNeedsTheLockTimeAgain) {
    launcher.Seeker = true;
    GameObject& enemy = target("enemy", {0, 0, 100});
    run(2.2);
    ASSERT_EQ(launcher.target.get(), &enemy);

    // From here the cosine is about 0.1, far outside the cone.
    enemy.transform().setPosition({100, 0, 10});
    frame();
    EXPECT_FALSE(launcher.target);
    // Losing the lock restarts the lock clock at the current time; the cast is there because the
    // field is a float and the world's time a double.
    EXPECT_FLOAT_EQ(launcher.timetolockcount, static_cast<float>(world.time().time));

    enemy.transform().setPosition({0, 0, 100});
    // More than 3.7 s have gone by since the start, so a lock at this point would mean the wait
    // was not restarted by the loss. Another 0.7 s makes 2.2 s and passes it.
    run(1.5);
    EXPECT_FALSE(launcher.target);
    run(0.7);
    EXPECT_EQ(launcher.target.get(), &enemy);

    launcher.Unlock();
    EXPECT_FALSE(launcher.target);
}

// A turret keeps fighting with enemies in front of it: it still reloads, and the lock it holds
// is checked every frame, whoever else stands in the cone.
TEST_F(LauncherTest, ASeekingLauncherReloadsAndChecksItsLockWhileTargetsStayInItsCone) {
    launcher.Seeker = true;
    // A single round makes the one shot below empty the launcher.
    launcher.Ammo = 1;
    launcher.AmmoMax = 3;
    launcher.ReloadTime = 1;
    GameObject& first = target("first", {0, 0, 100});
    GameObject& second = target("second", {10, 0, 120});
    run(2.2);
    ASSERT_EQ(launcher.target.get(), &first);

    launcher.Shoot();
    frame();
    EXPECT_TRUE(launcher.Reloading) << "empty with both targets still ahead";
    EXPECT_FALSE(launcher.target) << "a reload drops the lock";
    run(1.1);
    EXPECT_FALSE(launcher.Reloading);
    EXPECT_EQ(launcher.Ammo, 3);

    run(1.0); // the lock time since the reload's unlock has passed
    ASSERT_EQ(launcher.target.get(), &first);
    first.transform().setPosition({100, 0, 10}); // out of the cone; the second stays in it
    // Unlike the lone enemy in the test before, the second target holds the lock just one frame
    // after the first is lost, with no new wait.
    frame();
    EXPECT_NE(launcher.target.get(), &first);
    EXPECT_EQ(launcher.target.get(), &second);
}

// ---- Lock-on marks ------------------------------------------------------------------------------

class LockMarksTest : public Range {
protected:
    LockMarksTest() {
        // The fonts directory is set before the UI system is created. ZR_SOURCE_DIR must be a
        // string literal, since it is joined to the path by the compiler.
        Font::setDirectory(ZR_SOURCE_DIR "/content/fonts");
        ui = &world.addSubsystem(std::make_unique<UiSystem>());
        GameObject& cam = world.createObject("camera");
        cam.setTag("MainCamera");
        cam.addComponent<Camera>();
        launcher.Seeker = true;
        launcher.TargetLockedTexture = texture("locked", 64);
        launcher.TargetLockOnTexture = texture("lockon", 32);
    }
    static TexturePtr texture(const char* name, int size) {
        auto t = std::make_shared<Texture>();
        t->name = name;
        t->width = t->height = size;
        // Four bytes per pixel, all at full value, give an opaque white square.
        t->rgba.assign(static_cast<std::size_t>(size * size * 4), 255);
        return t;
    }
    // Top-left corner of every quad drawn with `tex` in the last frame.
    std::vector<Vec2> marks(const TexturePtr& tex) const {
        std::vector<Vec2> out;
        const DrawList& dl = ui->drawList();
        // Batches are matched by texture pointer, not by name. Each quad takes six indices, two
        // triangles, and the first of them points to its top-left corner.
        for (const UiBatch& b : dl.batches())
            if (b.texture == tex)
                for (std::uint32_t i = 0; i < b.indexCount; i += 6)
                    out.push_back(dl.vertices()[dl.indices()[b.firstIndex + i]].position);
        return out;
    }
    // A pointer and not a reference, because a reference would have to be bound before the
    // constructor body sets the fonts directory.
    UiSystem* ui = nullptr;
};

TEST_F(LockMarksTest, LockedTargetAndCandidatesAreMarkedAtTheirScreenPoints) {
    target("bandit", {0, 0, 100});
    // At a cosine of about 0.93 the wingman is also inside the cone, so it counts as a candidate
    // while the bandit holds the lock.
    target("wingman", {0, 40, 100});
    run(2.2);
    ASSERT_NE(launcher.target.get(), nullptr);
    frame();
    // The first one found is locked, dead ahead at the screen centre.
    const auto locked = marks(launcher.TargetLockedTexture);
    ASSERT_EQ(locked.size(), 1u);
    // The centre of the screen is (960, 540), and a 64 pixel mark centred there starts 32 to the
    // left and 32 above.
    EXPECT_NEAR(locked[0].x, 960 - 32, 0.5f);
    EXPECT_NEAR(locked[0].y, 540 - 32, 0.5f);
    const auto candidates = marks(launcher.TargetLockOnTexture);
    ASSERT_EQ(candidates.size(), 1u);
    // A 32 pixel mark on the centre would start at 524, so a smaller y puts the wingman higher.
    EXPECT_LT(candidates[0].y, 540 - 16); // above the centre: GUI y runs down
    // ... with its name and distance written beside it.
    int textBatches = 0;
    // Any textured batch that uses neither mark is taken to be text, as glyphs are drawn from a
    // texture of their own.
    for (const UiBatch& b : ui->drawList().batches())
        if (b.texture && b.texture != launcher.TargetLockedTexture &&
            b.texture != launcher.TargetLockOnTexture)
            ++textBatches;
    EXPECT_GT(textBatches, 0);
}

TEST_F(LockMarksTest, EmptyLauncherShowsItsLockAsACandidateAndAFrozenGameShowsNothing) {
    target("bandit", {0, 0, 100});
    run(2.2);
    // Emptied by hand, so the mark changes without a shot being fired.
    launcher.Ammo = 0;
    frame();
    EXPECT_TRUE(marks(launcher.TargetLockedTexture).empty());
    EXPECT_EQ(marks(launcher.TargetLockOnTexture).size(), 1u);

    world.time().timeScale = 0;
    frame();
    // The whole draw list must be empty, so the labels have to go along with the marks.
    EXPECT_TRUE(ui->drawList().vertices().empty());
}

} // namespace
