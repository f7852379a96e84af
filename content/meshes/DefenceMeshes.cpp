/*
 * Assembles each ground target from coloured boxes and cylinders in a MeshBuilder, with every size
 * written out by hand. Box extents are half sizes about the centre, while a cylinder takes a start
 * point, an axis vector that carries its length, and a radius for each end. Turret parts are
 * modelled about their own origins, so a caller stacks them with headHeight and pivotHeight. The
 * public functions build on first call and keep the result in a local static, so later calls hand
 * back the same meshes.
 */
#include "content/meshes/DefenceMeshes.h"

#include "content/meshes/MeshBuilder.h"

namespace content {

namespace {

const Color kOlive = rgb(92, 98, 66);
const Color kDarkOlive = rgb(64, 68, 46);
const Color kSteel = rgb(58, 60, 64);
const Color kSand = rgb(168, 150, 112);
const Color kConcrete = rgb(170, 168, 160);

eng::MeshPtr shared(MeshBuilder& b) { return b.share(); }

// Barrels pivot at 1.6 + 1.5 = 3.1 above the base's origin. The heights repeat sizes used in the
// geometry, so change both together.
TurretMeshes makeAaGun() {
    TurretMeshes m{};
    m.headHeight = 1.6f;
    m.pivotHeight = 1.5f;
    {
        MeshBuilder b("aa base");
        // A ring of sandbags round a concrete pad.
        b.cylinder({0, 0, 0}, {0, 0.4f, 0}, 4.2f, 4.2f, 16, kConcrete);
        for (int i = 0; i < 12; ++i) {
            // The turn is used twice, to carry the bag round the ring and to keep its long side
            // along the circle. At radius 3.7 the centres lie about 1.92 apart, so bags 2.0 long
            // overlap slightly and leave no gaps.
            const eng::Quat turn = eng::math::euler({0, 30.0f * static_cast<float>(i), 0});
            b.box(turn * Vec3(0, 0.9f, 3.7f), {1.0f, 0.5f, 0.45f}, kSand, turn);
        }
        // Ends at 0.4 + 1.2 = 1.6, which is headHeight, so the turntable rests on it.
        b.cylinder({0, 0.4f, 0}, {0, 1.2f, 0}, 1.3f, 1.1f, 12, kDarkOlive); // pedestal
        m.base = shared(b);
    }
    {
        MeshBuilder b("aa head");
        b.cylinder({0, 0, 0}, {0, 0.3f, 0}, 1.9f, 1.9f, 14, kOlive);             // turntable
        b.box({0, 1.1f, -0.3f}, {1.5f, 0.8f, 1.3f}, kOlive);                    // gun house
        b.box({1.7f, 0.9f, 0}, {0.25f, 0.6f, 0.9f}, kDarkOlive);                // ammunition drums
        b.box({-1.7f, 0.9f, 0}, {0.25f, 0.6f, 0.9f}, kDarkOlive);
        b.box({0, 1.0f, -1.75f}, {0.6f, 0.5f, 0.2f}, kSteel);                   // seat back
        m.head = shared(b);
    }
    {
        MeshBuilder b("aa barrels");
        for (float x : {-0.55f, 0.55f}) {
            b.cylinder({x, 0, -0.4f}, {0, 0, 1.8f}, 0.22f, 0.2f, 8, kSteel);     // breech and jacket
            // Starts where the jacket ends (-0.4 + 1.8 = 1.4) and stops at 5.0, where the flash
            // hider begins.
            b.cylinder({x, 0, 1.4f}, {0, 0, 3.6f}, 0.09f, 0.08f, 8, kSteel);     // barrel
            b.cylinder({x, 0, 5.0f}, {0, 0, 0.35f}, 0.14f, 0.14f, 8, kSteel);    // flash hider
        }
        b.box({0, 0, 0.2f}, {0.9f, 0.25f, 0.5f}, kOlive); // cradle
        m.barrels = shared(b);
    }
    return m;
}

// The cab roof reaches 2.0, just under headHeight, so the turning head passes over it.
TurretMeshes makeSamSite() {
    TurretMeshes m{};
    m.headHeight = 2.1f;
    m.pivotHeight = 1.3f;
    {
        MeshBuilder b("sam base");
        b.box({0, 1.2f, 0}, {1.8f, 0.6f, 3.6f}, kOlive);                        // hull
        for (float x : {-1.9f, 1.9f}) b.box({x, 0.55f, 0}, {0.35f, 0.55f, 3.9f}, kSteel); // tracks
        b.box({0, 1.5f, 3.2f}, {1.5f, 0.5f, 0.6f}, kDarkOlive);                 // cab
        m.base = shared(b);
    }
    {
        MeshBuilder b("sam head");
        b.cylinder({0, 0, 0}, {0, 0.3f, 0}, 1.6f, 1.6f, 14, kDarkOlive);        // turntable
        // The inner faces are at 1.1 - 0.15 = 0.95, the half width of the tube box that elevates
        // between them.
        for (float x : {-1.1f, 1.1f}) b.box({x, 0.9f, 0}, {0.15f, 0.7f, 0.5f}, kOlive); // arms
        // A small dish that tracks with the head.
        b.cylinder({0, 0.3f, -1.1f}, {0, 1.6f, 0}, 0.08f, 0.08f, 6, kSteel);
        b.cylinder({0, 1.9f, -1.2f}, {0, 0, -0.25f}, 0.9f, 0.1f, 12, rgb(190, 192, 186));
        m.head = shared(b);
    }
    {
        MeshBuilder b("sam rails");
        b.box({0, 0, 0.6f}, {0.95f, 0.8f, 2.6f}, kOlive); // the tube box
        // The discs start on the box's front face, 0.6 + 2.6 = 3.2, and stand 0.02 proud so they
        // don't coincide with it.
        for (float x : {-0.45f, 0.45f})
            for (float y : {-0.38f, 0.38f})
                b.cylinder({x, y, 3.2f}, {0, 0, 0.02f}, 0.32f, 0.32f, 10, rgb(30, 30, 32)); // tube mouths
        m.barrels = shared(b);
    }
    return m;
}

} // namespace

const TurretMeshes& aaGunMeshes() {
    // Initialised once, even with concurrent first calls, and the returned reference stays valid
    // until static destruction.
    static const TurretMeshes m = makeAaGun();
    return m;
}

const TurretMeshes& samSiteMeshes() {
    static const TurretMeshes m = makeSamSite();
    return m;
}

eng::MeshPtr commandTowerMesh() {
    static eng::MeshPtr mesh = [] {
        MeshBuilder b("command tower");
        b.box({0, 3, 0}, {9, 3, 7}, kConcrete);                               // bunker
        b.box({0, 6.4f, 0}, {6, 0.4f, 4.5f}, rgb(120, 118, 112));             // roof
        // Each leg leans inwards, from 2.5 off the axis to 2.5 - 1.5 = 1.0 at height 34.8, just
        // inside the control room, whose floor is at 34.4.
        for (float x : {-2.5f, 2.5f})
            for (float z : {-2.5f, 2.5f})
                b.cylinder({x, 6.8f, z}, {-x * 0.6f, 28, -z * 0.6f}, 0.25f, 0.2f, 6, kSteel); // legs
        // The half width shrinks with height to follow the legs: 2.0, 1.6, then 1.2.
        for (float y : {12.0f, 20.0f, 28.0f})
            b.box({0, y, 0}, {2.6f - y * 0.05f, 0.15f, 2.6f - y * 0.05f}, kSteel); // bracing
        b.box({0, 36, 0}, {2.2f, 1.6f, 2.2f}, rgb(200, 60, 48));             // control room
        b.cylinder({0, 37.6f, 0}, {0, 3, 0}, 0.2f, 0.2f, 6, kSteel);
        b.cylinder({0, 41, 0.3f}, {0, 0, 0.6f}, 2.4f, 0.2f, 16, rgb(220, 220, 214)); // dish
        b.cylinder({0, 40.6f, 0}, {0, 6, 0}, 0.08f, 0.05f, 6, rgb(220, 40, 36));    // aerial
        return shared(b);
    }();
    return mesh;
}

eng::MeshPtr supplyCrateMesh() {
    static eng::MeshPtr mesh = [] {
        MeshBuilder b("supply crates");
        const Color wood = rgb(128, 98, 60);
        b.box({0, 0.7f, 0}, {1.6f, 0.7f, 1.0f}, wood);
        // Its underside is 2.0 - 0.6 = 1.4, the top of the lower crate.
        b.box({0.2f, 2.0f, 0.1f}, {1.1f, 0.6f, 0.8f}, shade(wood, 0.85f));
        b.box({0, 0.7f, 1.02f}, {1.62f, 0.08f, 0.02f}, rgb(60, 50, 36)); // strap
        return shared(b);
    }();
    return mesh;
}

eng::MeshPtr weaponRackMesh() {
    static eng::MeshPtr mesh = [] {
        MeshBuilder b("weapon rack");
        for (float x : {-1.8f, 1.8f}) b.box({x, 1.1f, 0}, {0.12f, 1.1f, 0.12f}, kSteel);
        b.box({0, 2.2f, 0}, {1.9f, 0.1f, 0.15f}, kSteel);
        // Rockets stand at x = -1.2, -0.4, 0.4 and 1.2, their tips at 2.0 clearing the crossbar's
        // underside at 2.1.
        for (int i = 0; i < 4; ++i)
            b.cylinder({-1.2f + 0.8f * static_cast<float>(i), 0.2f, 0}, {0, 1.8f, 0}, 0.12f, 0.04f, 8,
                       kOlive); // rockets standing in the rack
        return shared(b);
    }();
    return mesh;
}

eng::MeshPtr bombMesh() {
    static eng::MeshPtr mesh = [] {
        MeshBuilder b("bomb");
        b.cylinder({0, 0, -0.9f}, {0, 0, 1.5f}, 0.22f, 0.22f, 10, kDarkOlive);
        b.cylinder({0, 0, 0.6f}, {0, 0, 0.5f}, 0.22f, 0.0f, 10, kDarkOlive);
        // Two flat plates crossed at right angles make four fins, each showing 0.4 - 0.22 = 0.18
        // beyond the body.
        for (float a : {0.0f, 90.0f})
            b.box({0, 0, -0.85f}, {0.4f, 0.02f, 0.2f}, kSteel, eng::math::euler({0, 0, a}));
        return shared(b);
    }();
    return mesh;
}

} // namespace content
