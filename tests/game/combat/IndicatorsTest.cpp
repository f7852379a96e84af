// Edge arrows, markers and the corner radar, on a 1920x1080 screen with a camera at the origin
// looking along +z.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestSupport.h"
#include "game/combat/RadarDisable.h"
#include "game/combat/RadarSystem.h"
#include "game/combat/pointer.h"
#include "game/state/MissionHud.h"

namespace game {
namespace {

using eng::Vec2;
using eng::Vec3;

// Makes a plain white, opaque texture. Its pointer serves as identity: quadsOf finds the quads of
// one picture by it, so each kind of mark needs its own texture.
eng::TexturePtr texture(int w, int h) {
    auto t = std::make_shared<eng::Texture>();
    t->width = w;
    t->height = h;
    t->rgba.assign(static_cast<std::size_t>(w * h * 4), 255);
    return t;
}

// The quads drawn this frame with a texture, as (x, y, w, h) of their corners' bounds.
std::vector<eng::Vec4> quadsOf(eng::UiSystem& ui, const eng::TexturePtr& tex) {
    std::vector<eng::Vec4> out;
    const auto& v = ui.drawList().vertices();
    const auto& idx = ui.drawList().indices();
    for (const auto& b : ui.drawList().batches()) {
        if (b.texture != tex) continue;
        // Six indices, two triangles, make a quad. Taking the bounds of all six works whatever
        // order the corners come in, and for a turned quad it gives the box around it.
        for (std::uint32_t i = b.firstIndex; i + 6 <= b.firstIndex + b.indexCount; i += 6) {
            Vec2 lo(1e9f), hi(-1e9f);
            for (std::uint32_t k = 0; k < 6; ++k) {
                lo = glm::min(lo, v[idx[i + k]].position);
                hi = glm::max(hi, v[idx[i + k]].position);
            }
            out.push_back({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
        }
    }
    return out;
}

// A camera, a canvas and the pointer component, whose arrows are built by a small prefab. In-view
// enemies show up as quads in the draw list, the others as arrows in arrowPool, so tests look at
// both.
struct Indicators : uitest::UiWorld {
    eng::GameObject& camera = world.createObject("camera");
    eng::TexturePtr marker = texture(16, 16);
    pointer* arrows = nullptr;

    Indicators() {
        camera.setTag("MainCamera");
        camera.addComponent<eng::Camera>();
        eng::BuildScope scope(world);
        eng::GameObject& carrier = eng::createUiObject(world, "Pointer", &canvas->transform());
        arrows = &carrier.addComponent<pointer>();
        arrows->PlayerTag = "Player";
        arrows->EnemyTag = "EnemyJet";
        arrows->IndicatorTex = marker;
        arrows->arrowPrefeb = {"arrow", [](eng::World& w) -> eng::GameObject& {
                                   eng::GameObject& g = eng::createUiObject(w, "arrow");
                                   g.addComponent<eng::Image>();
                                   return g;
                               }};
        // These flags are static and may still hold what another test left; an ended mission would
        // hide what the tests look for.
        MissionState::p = false;
        MissionState::MComp = false;
        MissionState::MFail = false;
    }
    eng::GameObject& enemy(Vec3 at) {
        eng::GameObject& g = world.createObject("enemy");
        g.setTag("EnemyJet");
        g.transform().setPosition(at);
        return g;
    }
    std::size_t arrowCount() const {
        // Counts the arrows in the scene rather than in the pool, which shows whether surplus ones
        // really left the canvas.
        return arrows->gameObject().transform().children().size();
    }
    float arrowTurn(std::size_t i) const {
        return eng::math::eulerAngles(arrows->arrowPool[i]->transform().localRotation()).z;
    }
};

TEST_F(Indicators, AnEnemyBehindRightGetsAnArrowOnTheRightEdgePointingRight) {
    enemy({100, 0, -100});
    frame();
    ASSERT_EQ(arrows->arrowPool.size(), 1u);
    const Vec3 at = arrows->arrowPool[0]->transform().localPosition();
    // Arrows sit at 85 % of the half screen, measured from its centre: 816 across and 459 up or
    // down.
    EXPECT_NEAR(at.x, 0.85f * 960, 1e-2f);
    EXPECT_NEAR(at.y, 0, 1e-2f);
    EXPECT_NEAR(arrowTurn(0), 90, 1e-2f); // a picture pointing down turns to point right
    EXPECT_EQ(arrows->arrowPool[0]->color, (eng::Color{1, 0, 0, 1}));
}

TEST_F(Indicators, ArrowPositionsFollowTheEdgeFormula) {
    struct Case {
        const char* what;
        Vec3 enemy;
        Vec2 at;
        float turn;
    } cases[] = {
        {"straight above", {0, 100, 10}, {0, 0.85f * 540}, 180},
        {"far left, ahead", {-100, 0, 10}, {-0.85f * 960, 0}, 270},
        {"straight below, ahead", {0, -100, 10}, {0, -0.85f * 540}, 0},
    };
    for (const Case& c : cases) {
        // The world is shared by the rows, so the enemy of the last row has to go or there would
        // be two arrows.
        for (auto* g : world.findGameObjectsWithTag("EnemyJet")) world.destroy(*g);
        enemy(c.enemy);
        frame();
        ASSERT_EQ(arrows->arrowPool.size(), 1u) << c.what;
        const Vec3 at = arrows->arrowPool[0]->transform().localPosition();
        EXPECT_NEAR(at.x, c.at.x, 0.05f) << c.what;
        EXPECT_NEAR(at.y, c.at.y, 0.05f) << c.what;
        // Both angles are brought into one turn first, so that -90 and 270 compare as equal.
        EXPECT_NEAR(std::fmod(arrowTurn(0) + 360.0f, 360.0f), std::fmod(c.turn, 360.0f), 0.05f)
            << c.what;
    }
}

TEST_F(Indicators, AnEnemyInViewGetsAMarkerAndNoArrow) {
    enemy({0, 0, 100}); // the screen centre
    frame();
    EXPECT_TRUE(arrows->arrowPool.empty());
    const auto drawn = quadsOf(*ui, marker);
    ASSERT_EQ(drawn.size(), 1u);
    // The marker is centred on the enemy's screen point, 54 pixels to each side. Its 108 pixels do
    // not come from the texture, which is 16 wide.
    EXPECT_NEAR(drawn[0].x, 960 - 54, 0.01f);
    EXPECT_NEAR(drawn[0].y, 540 - 54, 0.01f);
    EXPECT_NEAR(drawn[0].z, 108, 0.01f);
    EXPECT_NEAR(arrows->indicatrPos.x, 960, 0.01f);
}

TEST_F(Indicators, ThePoolShrinksToWhatTheFrameNeedsAndNothingShowsOnceTheMissionEnds) {
    // All three are behind the camera, so each one needs an arrow and none gets a marker.
    std::vector<eng::GameObject*> out = {&enemy({0, 0, -50}), &enemy({-80, 0, -20}),
                                         &enemy({80, 0, -20})};
    eng::GameObject& player = enemy({0, 0, -30});
    player.setTag("Player"); // never pointed at
    frame();
    EXPECT_EQ(arrows->arrowPool.size(), 3u);
    world.destroy(*out[0]);
    world.destroy(*out[1]);
    frame();
    frame();
    EXPECT_EQ(arrows->arrowPool.size(), 1u);
    EXPECT_EQ(arrowCount(), 1u);
    MissionState::MFail = true;
    // This one is in the middle of the view and would get a marker, and the enemy left over from
    // before would keep its arrow, if the mission were still on.
    enemy({0, 0, 100});
    frame();
    frame();
    EXPECT_TRUE(arrows->arrowPool.empty());
    EXPECT_TRUE(quadsOf(*ui, marker).empty());
    // Put back because the flag outlives this fixture.
    MissionState::MFail = false;
}

TEST_F(Indicators, AnEnemyExactlyOnTheBorderCountsAsOutOfView) {
    EXPECT_FALSE(pointer::inView({0, 500, 10}, 1920, 1080));
    EXPECT_FALSE(pointer::inView({1920, 500, 10}, 1920, 1080));
    // The first two values are the screen point and the third is the depth. One pixel inside the
    // border is enough to be in view, whereas a negative depth rules out even the screen centre.
    EXPECT_TRUE(pointer::inView({1, 500, 10}, 1920, 1080));
    EXPECT_FALSE(pointer::inView({960, 540, -10}, 1920, 1080));
}

// The radar on a player at the origin: 1920 wide gives a 240 px square at (1660, 20).
struct Radar : uitest::UiWorld {
    eng::GameObject& player = world.createObject("player");
    eng::TexturePtr mark = texture(8, 8);
    RadarSystem* radar = nullptr;

    Radar() {
        player.setTag("Player");
        eng::BuildScope scope(world);
        radar = &player.addComponent<RadarSystem>();
        radar->EnemyTag = {"EnemyJet"};
        radar->Navtexture = {mark};
        // World units per pixel on the radar; a range of 100 pixels therefore reaches 1000 units.
        radar->Scale = 10;
    }
    void enemy(Vec3 at) {
        eng::GameObject& g = world.createObject("enemy");
        g.setTag("EnemyJet");
        g.transform().setPosition(at);
    }
};

TEST_F(Radar, StartsInTheTopRightCornerAndPlacesAMarkAtItsOffset) {
    enemy({50, 0, 100});
    frame();
    // Size, corner and Player are not set by the fixture, so the component has to work them out.
    // The corner leaves 20 pixels free at the top and right: 1920 - 240 - 20 = 1660.
    EXPECT_FLOAT_EQ(radar->Size, 240);
    EXPECT_EQ(radar->inposition, Vec2(1660, 20));
    EXPECT_FLOAT_EQ(radar->Alpha, 0.7f);
    EXPECT_EQ(radar->Player.get(), &player);
    const auto drawn = quadsOf(*ui, mark);
    ASSERT_EQ(drawn.size(), 1u);
    // Centre (1780, 140); 50 right and 100 ahead at 10 units a pixel: (1785, 130).
    EXPECT_NEAR(drawn[0].x, 1785 - 0.4f, 1e-3f);
    EXPECT_NEAR(drawn[0].y, 130 - 0.4f, 1e-3f);
    // Comes to 5.8 * 0.125 = 0.725 pixels.
    EXPECT_NEAR(drawn[0].z, (5 + 0.8f) * 0.125f, 1e-3f);
}

TEST_F(Radar, HidesWhileTimeStandsStill) {
    enemy({50, 0, 100});
    frame();
    ASSERT_EQ(quadsOf(*ui, mark).size(), 1u);
    world.time().timeScale = 0; // a pause panel, an offer or an option page covers the screen
    // Frames go on at a time scale of 0, so the radar must leave itself out of the drawing; it is
    // not enough that time stops.
    frame();
    EXPECT_EQ(quadsOf(*ui, mark).size(), 0u);
    world.time().timeScale = 1;
    frame();
    EXPECT_EQ(quadsOf(*ui, mark).size(), 1u);
}

TEST_F(Radar, LeavesOutWhatIsBeyondItsRangeOrWouldReachTheRim) {
    struct Case {
        const char* what;
        float distance, range;
        bool shown;
    } cases[] = {
        {"exactly at range", 1000, 100, true},
        {"beyond range", 1001, 100, false},
        {"in range, clear of the rim", 1150, 200, true},
        {"in range, its picture on the rim", 1170, 200, false},
    };
    for (const Case& c : cases) {
        for (auto* g : world.findGameObjectsWithTag("EnemyJet")) world.destroy(*g);
        radar->Distance = c.range;
        enemy({0, 0, -c.distance});
        frame();
        EXPECT_EQ(quadsOf(*ui, mark).size(), c.shown ? 1u : 0u) << c.what;
    }
}

TEST_F(Radar, ABadScaleActsAsOneAndTheBeamSweepsEveryPass) {
    // Distances are divided by the scale, so zero cannot be used. The component writes the
    // replacement back into the field, where the check finds it.
    radar->Scale = 0;
    frame();
    EXPECT_FLOAT_EQ(radar->Scale, 1);
    const float before = radar->rotAngle;
    frame();
    EXPECT_FLOAT_EQ(radar->rotAngle - before, 0.75f);
}

TEST_F(Radar, TheSwitchPanelTurnsTheRadarOffWhileItIsShown) {
    eng::GameObject& panel = world.createObject("panel");
    // Switched off before the component is added, so that the later setActive is the first time it
    // is shown.
    panel.setActive(false);
    panel.addComponent<RadarDisable>();
    frame();
    panel.setActive(true);
    // Checked without a frame in between: the switch has to act while the panel is being shown or
    // hidden, not on the next update.
    EXPECT_FALSE(radar->enabled());
    panel.setActive(false);
    EXPECT_TRUE(radar->enabled());
}

} // namespace
} // namespace game
