/*
 * Turns a jet kind and a livery into a list of named, positioned parts with vertex-coloured
 * meshes. The kind picks a Design, a table of dimensions, and the livery is bound into Paint
 * functions that colour vertices by where they lie. What stays still is merged into one body mesh,
 * built at near and at far detail, while moving parts get meshes of their own around their pivots.
 * Paint runs during lofting, before a mesh is placed, so zone limits are compared with coordinates
 * in that mesh's own space. Many dimensions depend on each other, such as hinge lines on wing
 * chords and leg lengths on pivot heights, and must change together.
 */
#include "content/meshes/JetParts.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "content/meshes/Loft.h"
#include "content/meshes/MeshBuilder.h"
#include "content/meshes/Noise.h"

namespace content {

namespace {

using eng::Mat4;

// ---- Paint ---------------------------------------------------------------------------------

enum class Surface { Skin, Fin, Wing, Radome, Nozzle, Intake, Gear, Tyre, Missile, Glass };

// Filled by position in scheme(), so a change in field order has to be carried into the livery
// lists there.
struct Scheme {
    Color base, blotch, belly, accent;
    // Lowers the noise threshold in painter(): 0.45 gives 0.62 - 0.45 * 0.25 = 0.5075, so more of
    // the surface takes the blotch colour than at 0.
    float blotchShare; // 0: plain
    bool accentFins, accentNose, accentWingTips;
};

Scheme scheme(Livery l) {
    switch (l) {
    case Livery::GreyCamo:
        return {rgb(122, 128, 136), rgb(88, 94, 102), rgb(150, 156, 164), rgb(64, 68, 74), 0.45f,
                true, false, false};
    // Base and blotch are the same colour, which makes the finish plain whichever side of the
    // threshold the noise falls.
    case Livery::LightBlueGrey:
        return {rgb(128, 144, 162), rgb(128, 144, 162), rgb(160, 172, 186), rgb(54, 60, 70), 0.0f,
                false, false, false};
    case Livery::DesertEnemy:
        return {rgb(200, 172, 122), rgb(146, 106, 66), rgb(214, 198, 160), rgb(140, 28, 26), 0.5f,
                true, true, true};
    }
    return {};
}

// Where accents go, per silhouette.
struct Zones {
    // Tested before the fin is moved onto the body. On the delta the fin is 3.1 tall and the limit
    // is 2.6, so the top 0.5 is accented.
    float finTipFrom;   // fin-local height above which fin tips are accented
    float wingTipFrom;  // |x| beyond which wing tips are accented
    float radomeFrom;   // z ahead of which the nose cone is dark
    float antiGlare[2]; // z range of the dark panel ahead of the canopy
};

// The returned function holds its own copies of the scheme and zones, so it does not depend on the
// Design staying alive. Its tests run in order and the first match wins.
Paint painter(Livery livery, Surface s, const Zones& z) {
    const Scheme sc = scheme(livery);
    return [sc, s, z, livery](const Vec3& p) -> Color {
        switch (s) {
        case Surface::Nozzle: return rgb(58, 54, 52);
        case Surface::Intake: return rgb(26, 28, 30);
        case Surface::Gear: return rgb(186, 188, 190);
        case Surface::Tyre: return rgb(28, 28, 30);
        // Only the tip vertex at z = 1.3 passes, as the next ring of the missile sits at 0.95. The
        // dark colour therefore fades out along the nose cone.
        case Surface::Missile: return p.z > 1.0f ? rgb(70, 72, 76) : rgb(228, 228, 222);
        case Surface::Glass: return {1, 1, 1, 1};
        case Surface::Radome: return rgb(70, 74, 80);
        default: break;
        }
        if (s == Surface::Fin && sc.accentFins && p.y > z.finTipFrom) return sc.accent;
        if (s == Surface::Wing && sc.accentWingTips && std::abs(p.x) > z.wingTipFrom) return sc.accent;
        if (s == Surface::Skin) {
            if (p.z > z.radomeFrom) return rgb(70, 74, 80);
            // With radomeFrom at 6.7 the band runs from z = 5.8 to 6.2. It must be tested before
            // the anti-glare panel, which reaches 6.1 on the delta and would otherwise cover part
            // of the band.
            if (sc.accentNose && p.z > z.radomeFrom - 0.9f && p.z < z.radomeFrom - 0.5f) return sc.accent;
            // The height limit keeps the panel on the upper surface, since the z range alone would
            // ring the whole nose.
            if (p.z > z.antiGlare[0] && p.z < z.antiGlare[1] && p.y > 0.22f) return rgb(52, 56, 62);
            if (p.y < -0.3f) return sc.belly;
        }
        // Height is mixed into the first coordinate so that upright fins, where x hardly varies,
        // still show blotches instead of streaks along their height. The livery shifts the seed,
        // giving each scheme its own pattern.
        const float n = noise::fbm(static_cast<std::uint32_t>(livery) + 11u, p.x / 1.1f + p.y * 0.5f,
                                   p.z / 1.1f, 3);
        return n > 0.62f - sc.blotchShare * 0.25f ? sc.blotch : sc.base;
    };
}

// ---- Shapes --------------------------------------------------------------------------------

struct Panel { // a flying surface between two spanwise stations
    AerofoilStation root, tip;
};

struct Flap { // a hinged strip behind the hinge line, described on the right-hand side
    // x0 and x1 are the inner and outer ends of the strip. Its chord runs aft from hingeZ.
    float x0, x1, hingeZ, y, chord;
};

struct FinDesign {
    float x = 0, cant = 0, baseY = 0; // cant > 0 leans the top outward
    float rootLE, rootChord, height, tipChord; // trailing edge stays vertical at the hinge
    // The first two are heights above the fin root, so the rudder may cover just part of the
    // trailing edge.
    float rudderFrom, rudderTo, rudderChord;
};

struct Design {
    // Sections run from nose to tail. A first section of zero size closes the nose to a point,
    // while a last one with size gets a flat cap.
    std::vector<BodySection> fuselage;
    std::vector<BodySection> canopy; // in canopy-local space, placed at canopyAt
    Vec3 canopyAt;
    Panel wing;
    Flap aileron;
    bool elevons; // true: the pitch surfaces are inboard elevons, no tailplanes
    Flap elevon;
    // Read only when elevons is false, as is tailplane. In the same way canard is read only when
    // canards is true.
    Vec3 tailPivot;   // right tailplane pivot
    Panel tailplane;  // in pivot-local space
    bool canards;
    Panel canard;
    std::vector<FinDesign> fins;
    std::vector<float> nozzleX;
    float nozzleZ, nozzleR;
    std::vector<std::pair<Vec3, Vec3>> intakes; // centre, half size (right side; mirrored)
    Vec3 frontGear, mainGear;
    Vec3 missile, gun;
    Zones zones;
};

Design deltaDesign() {
    // Value-initialised, so the tailplane fields this shape does not set stay zero.
    Design d{};
    d.fuselage = {{7.5f, 0, 0, 0, 0.0f},         {7.0f, .18f, .18f, .16f, .02f},
                  {6.0f, .42f, .42f, .38f, .05f}, {4.8f, .62f, .6f, .55f, .05f},
                  {3.2f, .78f, .7f, .66f, .02f, 2.5f}, {1.0f, .86f, .72f, .72f, 0, 3},
                  {-2.0f, .86f, .7f, .72f, 0, 3}, {-5.0f, .74f, .62f, .64f, 0, 2.6f},
                  {-6.8f, .6f, .56f, .56f, 0, 2}, {-7.1f, .56f, .53f, .53f, 0, 2}};
    d.canopyAt = {0, 0.58f, 3.8f};
    d.canopy = {{1.7f, 0, 0, 0, 0}, {1.2f, .28f, .26f, .04f}, {0.3f, .4f, .42f, .04f},
                {-0.7f, .36f, .36f, .04f}, {-1.5f, .2f, .16f, .04f}, {-1.9f, 0, 0, 0, -0.02f}};
    // Root and tip share the trailing edge z = -5.6 (2.2 - 7.8 and -4.5 - 1.1), which is also the
    // hinge line of the elevon and aileron below. Changing one leading edge or chord alone would
    // pull the wing away from its flaps.
    d.wing = {{{.7f, -.2f, 2.2f}, 7.8f, .05f}, {{4.7f, -.3f, -4.5f}, 1.1f, .04f}};
    d.elevons = true;
    d.elevon = {0.9f, 2.6f, -5.6f, -.24f, .9f};
    d.aileron = {2.7f, 4.4f, -5.6f, -.28f, .9f};
    d.canards = true;
    d.canard = {{{.55f, .15f, 4.4f}, 1.4f, .05f}, {{2.0f, .18f, 3.4f}, .5f, .04f}};
    // The hinge lies at z = -2.6 - 3.7 = -6.3, and the rudder takes heights 0.3 to 2.0 of the 3.1
    // tall fin.
    d.fins = {{0, 0, .5f, -2.6f, 3.7f, 3.1f, 1.1f, .3f, 2.0f, .7f}};
    d.nozzleX = {0};
    // Matches the z of the last fuselage section, so the nozzle starts on the body's rear cap. Its
    // radius of 0.52 fits inside that section's half width of 0.56.
    d.nozzleZ = -7.1f;
    d.nozzleR = .52f;
    // The mouth reaches from x = 0.67 to 1.23, across the fuselage side at about 0.8, so the inner
    // part of the duct is sunk into the body and leaves no gap.
    d.intakes = {{{.95f, -.05f, 1.9f}, {.28f, .4f, 1.3f}}};
    d.frontGear = {0, -.5f, 4.6f};
    d.mainGear = {1.3f, -.5f, -2.0f};
    d.missile = {3.0f, -.55f, -3.0f};
    d.gun = {.55f, .25f, 3.8f};
    d.zones = {2.6f, 4.2f, 6.7f, {4.9f, 6.1f}};
    return d;
}

Design sweptDesign() {
    // The value-initialised elevons and canards flags stay false here, which selects tailplanes
    // and leaves out the foreplanes.
    Design d{};
    d.fuselage = {{7.5f, 0, 0, 0, -.05f},        {7.0f, .16f, .16f, .15f, -.05f},
                  {5.8f, .4f, .38f, .38f, 0},     {4.4f, .56f, .55f, .5f, .05f},
                  {2.6f, .68f, .64f, .62f, .02f, 2.4f}, {0.0f, .74f, .66f, .66f, 0, 2.6f},
                  {-3.0f, .72f, .62f, .64f, 0, 2.4f}, {-5.6f, .6f, .55f, .55f, 0, 2},
                  {-6.9f, .5f, .48f, .48f, 0, 2}};
    d.canopyAt = {0, 0.52f, 3.7f};
    d.canopy = {{1.6f, 0, 0, 0, 0}, {1.1f, .27f, .28f, .04f}, {0.2f, .36f, .46f, .04f},
                {-0.8f, .34f, .4f, .04f}, {-1.6f, .22f, .22f, .04f}, {-2.2f, 0, 0, 0, -0.02f}};
    d.wing = {{{.65f, -.1f, 1.6f}, 3.7f, .06f}, {{4.7f, -.05f, -1.2f}, .9f, .045f}};
    d.aileron = {2.6f, 4.4f, -2.1f, -.09f, .7f};
    d.tailPivot = {.6f, -.05f, -6.0f};
    // The root chord runs from z = 0.9 to -1.1 around the pivot at the origin, so the whole
    // surface turns about a line near its middle.
    d.tailplane = {{{0, 0, .9f}, 2.0f, .05f}, {{2.4f, 0, -.5f}, .8f, .04f}};
    d.fins = {{0, 0, .5f, -3.0f, 3.2f, 3.0f, 1.0f, .2f, 2.0f, .65f}};
    d.nozzleX = {0};
    d.nozzleZ = -6.9f;
    d.nozzleR = .48f;
    // Centred on x = 0, so bodyMesh adds it once, without a mirrored copy.
    d.intakes = {{{0, -.7f, 2.4f}, {.5f, .28f, 1.2f}}};
    d.frontGear = {0, -.5f, 4.4f};
    d.mainGear = {1.1f, -.55f, -1.4f};
    d.missile = {3.6f, -.42f, -.8f};
    d.gun = {.5f, .2f, 3.6f};
    d.zones = {2.5f, 4.2f, 6.7f, {4.7f, 5.9f}};
    return d;
}

Design twinDesign() {
    Design d{};
    d.fuselage = {{7.5f, 0, 0, 0, 0},            {7.0f, .2f, .2f, .18f, 0},
                  {5.8f, .5f, .48f, .44f, .05f},  {4.2f, .72f, .62f, .55f, .05f, 2.4f},
                  {2.4f, 1.05f, .62f, .6f, 0, 3.2f}, {0.0f, 1.25f, .6f, .62f, 0, 3.6f},
                  {-3.2f, 1.25f, .56f, .6f, 0, 3.6f}, {-5.6f, 1.1f, .5f, .52f, 0, 3.2f},
                  {-6.6f, 1.0f, .45f, .45f, 0, 3}};
    d.canopyAt = {0, 0.55f, 3.9f};
    d.canopy = {{1.5f, 0, 0, 0, 0}, {1.0f, .3f, .28f, .04f}, {0.1f, .42f, .44f, .04f},
                {-0.9f, .4f, .38f, .04f}, {-1.7f, .24f, .2f, .04f}, {-2.3f, 0, 0, 0, -0.02f}};
    d.wing = {{{1.2f, 0, 1.2f}, 4.1f, .05f}, {{5.8f, -.05f, -1.9f}, 1.0f, .04f}};
    d.aileron = {3.3f, 5.4f, -2.9f, -.03f, .7f};
    d.tailPivot = {1.3f, -.05f, -6.3f};
    d.tailplane = {{{0, 0, 1.0f}, 2.2f, .05f}, {{2.6f, 0, -.5f}, .9f, .04f}};
    // Both fins carry the same positive cant. The sign of x decides which way each one leans.
    d.fins = {{-1.0f, 14, .35f, -2.6f, 3.3f, 3.0f, 1.1f, .4f, 2.1f, .65f},
              {1.0f, 14, .35f, -2.6f, 3.3f, 3.0f, 1.1f, .4f, 2.1f, .65f}};
    // Each nozzle of radius 0.45 reaches x = 0.55 + 0.45 = 1.0, the half width of the last
    // fuselage section, so neither sticks out past the body's side.
    d.nozzleX = {-.55f, .55f};
    d.nozzleZ = -6.6f;
    d.nozzleR = .45f;
    d.intakes = {{{1.45f, -.1f, 2.05f}, {.35f, .45f, 1.55f}}};
    d.frontGear = {0, -.5f, 4.7f};
    d.mainGear = {1.5f, -.55f, -1.6f};
    d.missile = {3.2f, -.42f, -1.4f};
    d.gun = {.75f, .25f, 3.4f};
    d.zones = {2.4f, 5.3f, 6.7f, {4.9f, 6.1f}};
    return d;
}

Design design(JetKind k) {
    switch (k) {
    case JetKind::Delta: return deltaDesign();
    case JetKind::SweptWing: return sweptDesign();
    case JetKind::TwinTail: return twinDesign();
    }
    // Reached only by a value outside the enum.
    return deltaDesign();
}

// How finely the fixed airframe is cut: near, and for the stand-in drawn far away, where a
// jet covers a few dozen pixels and its facets and paint zones no longer show.
struct Detail {
    int fuselageSides;
    int intakeSides;
    int nozzleSides;
    int missileSides;
    int chordPoints;
    LoftSpacing spacing;
};
// The empty braces take LoftSpacing's defaults, a ring every 0.45 along bodies and every 0.6 along
// spans at most.
constexpr Detail kNearDetail{20, 12, 16, 10, 7, {}};
// Body rings may be 1.8 apart, four times the near spacing. The span step stays at 0.6, so the
// savings on wings and fins come from fewer chord points: 11 points per ring instead of 15.
constexpr Detail kFarDetail{8, 6, 8, 6, 5, {1.8f, 0.6f}};

eng::Mesh panel(const Panel& p, const Paint& paint, const Detail& detail = kNearDetail) {
    return loftAerofoil({p.root, p.tip}, {0, 0, -1}, {0, 1, 0}, paint, detail.chordPoints,
                        detail.spacing);
}

// A hinged strip in its own space: hinge along local x through the origin, trailing aft.
eng::Mesh flapMesh(const Flap& f, const Paint& paint) {
    // The strip is centred on its own origin, so flapPivot() must return the midpoint of the same
    // span for the flap to land in place.
    const float half = (f.x1 - f.x0) * 0.5f;
    // The leading edge sits at z = 0 and serves as the hinge. The +x end, which is the outer one
    // on the right-hand side, has a chord 10 % shorter.
    return loftAerofoil({{{-half, 0, 0}, f.chord, .07f}, {{half, 0, 0}, f.chord * 0.9f, .07f}},
                        {0, 0, -1}, {0, 1, 0}, paint);
}

// For the delta's aileron this gives x = (2.7 + 4.4) / 2 = 3.55 at z = -5.6.
Vec3 flapPivot(const Flap& f) { return {(f.x0 + f.x1) * 0.5f, f.y, f.hingeZ}; }

// A fin in its own space: root at the origin, standing along +y, thickness along x.
eng::Mesh finMesh(const FinDesign& f, const Paint& paint, const Detail& detail) {
    // The tip's leading edge is worked back from this line, which keeps the trailing edge upright:
    // on the delta -6.3 at the root and -5.2 - 1.1 = -6.3 at the tip.
    const float te = f.rootLE - f.rootChord;
    return loftAerofoil({{{0, 0, f.rootLE}, f.rootChord, .06f}, {{0, f.height, te + f.tipChord}, f.tipChord, .05f}},
                        {0, 0, -1}, {1, 0, 0}, paint, detail.chordPoints, detail.spacing);
}

eng::Mesh rudderMesh(const FinDesign& f, const Paint& paint) {
    // Centred on y = 0 like the flaps. The accent test sees these local heights, at most about
    // 0.9, so rudders never reach the fin tip colour.
    const float half = (f.rudderTo - f.rudderFrom) * 0.5f;
    return loftAerofoil({{{0, -half, 0}, f.rudderChord, .08f}, {{0, half, 0}, f.rudderChord * 0.85f, .08f}},
                        {0, 0, -1}, {1, 0, 0}, paint);
}

Mat4 finFrame(const FinDesign& f) {
    // Lean the top outward: a right-hand fin rolls towards +x.
    const float lean = f.x >= 0 ? -f.cant : f.cant;
    // Rotation comes first, about the fin's root, and then the move. The z offset is zero because
    // rootLE is already a model-space z.
    return glm::translate(Mat4(1.0f), Vec3(f.x, f.baseY, 0)) * glm::mat4_cast(eng::math::euler(0, 0, lean));
}

eng::Mesh missileMesh(const Paint& paint, const Detail& detail) {
    MeshBuilder b("missile");
    // The zero-size first section closes the nose to a point; the tail end is flat.
    b.append(loftBody({{1.3f, 0, 0, 0}, {0.95f, .1f, .1f, .1f}, {-1.3f, .1f, .1f, .1f}},
                      detail.missileSides, paint, detail.spacing));
    // Sampled at z = 0, behind the dark nose, to get the light body colour.
    const Color fin = paint({0, 0, 0});
    for (int i = 0; i < 4; ++i) {
        const auto r = eng::math::euler(0, 0, 45.0f + 90.0f * static_cast<float>(i));
        // The fin's centre is turned along with its box, giving an X of four. Each spans 0.07 to
        // 0.27 from the axis, so its root is buried in the body of radius 0.1.
        b.box(r * Vec3(0, .17f, -1.05f), {.012f, .1f, .2f}, fin, r);
    }
    // Pylon up to the wing.
    b.box({0, .2f, -0.1f}, {.04f, .1f, .7f}, rgb(150, 154, 158));
    return b.take();
}

// Everything that never moves, in one mesh: fuselage, wings, fixed fins, foreplanes, intakes,
// nozzles and the missiles on their rails.
eng::Mesh bodyMesh(const Design& d, Livery livery, const Detail& detail) {
    const Zones& z = d.zones;
    MeshBuilder b("jet body");
    b.append(loftBody(d.fuselage, detail.fuselageSides, painter(livery, Surface::Skin, z), detail.spacing));
    // Painted once and mirrored, so both wings carry the same blotches in mirror image.
    const eng::Mesh wing = panel(d.wing, painter(livery, Surface::Wing, z), detail);
    b.append(wing);
    b.append(mirroredX(wing));
    if (d.canards) {
        // Foreplanes are small enough to keep their full section: a coarser one leaves slivers
        // at the tip that face the wrong way.
        const eng::Mesh c = panel(d.canard, painter(livery, Surface::Wing, z));
        b.append(c);
        b.append(mirroredX(c));
    }
    // Only the fixed fins are merged here. Their rudders are separate parts placed by
    // jetBlueprint, which must use the same offsets and lean as finFrame().
    for (const auto& f : d.fins) b.append(finMesh(f, painter(livery, Surface::Fin, z), detail), finFrame(f));
    const Paint dark = painter(livery, Surface::Intake, z);
    for (const auto& intake : d.intakes) {
        const Vec3& centre = intake.first;
        const Vec3& half = intake.second;
        // A slab-sided duct, its open mouth dark, narrowing as it merges into the body. Built
        // about its own centre, then moved into place.
        const Paint skin = painter(livery, Surface::Skin, z);
        // The skin colour is looked up at the duct's final place so that its zones and blotches
        // match the fuselage around it. The dark test uses local z, which catches the front ring
        // and the cap over the mouth.
        const Paint duct = [&](const Vec3& p) { return p.z > half.z - 0.05f ? dark(p) : skin(p + centre); };
        const eng::Mesh m = loftBody({{half.z, half.x, half.y, half.y, 0, 5.0f},
                                      {-half.z, half.x * 0.7f, half.y * 0.8f, half.y * 0.8f, 0, 4.0f}},
                                     detail.intakeSides, duct, detail.spacing);
        const Mat4 at = glm::translate(Mat4(1.0f), centre);
        b.append(m, at);
        // The duct is moved to the right first and then reflected. In the opposite order it would
        // be moved back onto the right side. append() corrects the winding for the reflection.
        if (centre.x != 0) b.append(m, glm::scale(Mat4(1.0f), Vec3(-1, 1, 1)) * at);
    }
    const Paint metal = painter(livery, Surface::Nozzle, z);
    for (float x : d.nozzleX) {
        b.cylinder({x, 0, d.nozzleZ}, {0, 0, -0.45f}, d.nozzleR, d.nozzleR * 0.88f, detail.nozzleSides, metal({}));
        // This dark disc ends at nozzleZ - 0.46, just 0.01 behind the nozzle's own end cap at
        // -0.45. Ending it any further forward would hide it inside the nozzle.
        b.cylinder({x, 0, d.nozzleZ - 0.44f}, {0, 0, -0.02f}, d.nozzleR * 0.7f, d.nozzleR * 0.7f,
                   detail.nozzleSides * 3 / 4, rgb(24, 20, 18));
    }
    const eng::Mesh missile = missileMesh(painter(livery, Surface::Missile, z), detail);
    const Mat4 at = glm::translate(Mat4(1.0f), d.missile);
    b.append(missile, at);
    b.append(missile, glm::scale(Mat4(1.0f), Vec3(-1, 1, 1)) * at);
    return b.take();
}

// Takes the mesh by value, so a caller that passes a named mesh keeps its original for mirroring.
eng::MeshPtr share(eng::Mesh m, std::string name) {
    m.name = std::move(name);
    return std::make_shared<eng::Mesh>(std::move(m));
}

// The gear leg from its pivot down to the axle.
eng::Mesh strutMesh(float length) {
    MeshBuilder b("gear strut");
    b.cylinder({0, 0, 0}, {0, -length, 0}, .07f, .06f, 8, rgb(186, 188, 190));
    // A flat brace just behind the leg, covering 10 % to 80 % of its length. Both ends scale with
    // the leg.
    b.box({0, -length * 0.45f, -.12f}, {.03f, length * 0.35f, .1f}, rgb(170, 172, 176));
    return b.take();
}

eng::Mesh tyreMesh(float radius, float width) {
    MeshBuilder b("tyre");
    b.cylinder({-width / 2, 0, 0}, {width, 0, 0}, radius, radius, 16, rgb(28, 28, 30));
    // The hub stands 0.01 proud of the tyre on each side, since otherwise the tyre's end caps
    // would cover it.
    b.cylinder({-width / 2 - 0.01f, 0, 0}, {width + 0.02f, 0, 0}, radius * 0.45f, radius * 0.45f, 10, rgb(160, 162, 166));
    return b.take();
}

} // namespace

// The order of add() calls is the order of the parts, and a child names its parent by string, so
// the parent has to be added first.
JetBlueprint jetBlueprint(JetKind kind, Livery livery) {
    const Design d = design(kind);
    const Zones& z = d.zones;
    JetBlueprint bp;
    bp.kind = kind;
    bp.livery = livery;
    bp.wheelDrop = 2.0f;
    // The returned reference points into the vector and lasts only until the next add(), so it is
    // used at once in the same statement.
    auto add = [&](std::string name, std::string parent, Vec3 pos, eng::MeshPtr mesh = nullptr,
                   Vec3 euler = Vec3(0)) -> JetPart& {
        bp.parts.push_back({std::move(name), std::move(parent), pos, euler, std::move(mesh), PartLook::Paint, {}, {}});
        return bp.parts.back();
    };

    add("Body", "", {0, 0, 0}, share(bodyMesh(d, livery, kNearDetail), "jet body"))
        .lods = {{kFarJetDistance, share(bodyMesh(d, livery, kFarDetail), "jet body far")}};
    // The section list starts and ends at zero size, so the glass closes to a point fore and aft
    // and needs no caps.
    add("Canopy", "", d.canopyAt, share(loftBody(d.canopy, 16, painter(livery, Surface::Glass, z)), "canopy"))
        .look = PartLook::Glass;

    // Pitch surfaces: inboard elevons on a delta, all-moving tailplanes otherwise.
    const Paint skin = painter(livery, Surface::Skin, z);
    // Both branches use the same two part names, so the names do not depend on the kind of jet.
    if (d.elevons) {
        const eng::Mesh e = flapMesh(d.elevon, skin);
        add("Stabilizer_R", "", flapPivot(d.elevon), share(e, "elevon R"));
        // The mesh is mirrored about its own hinge centre and the pivot about the body's centre
        // line. Both are needed for the tapered end to point outboard on the left.
        add("Stabilizer_L", "", flapPivot(d.elevon) * Vec3(-1, 1, 1), share(mirroredX(e), "elevon L"));
    } else {
        const eng::Mesh t = panel(d.tailplane, skin);
        add("Stabilizer_R", "", d.tailPivot, share(t, "tailplane R"));
        add("Stabilizer_L", "", d.tailPivot * Vec3(-1, 1, 1), share(mirroredX(t), "tailplane L"));
    }
    const eng::Mesh aileron = flapMesh(d.aileron, skin);
    add("Aileron_R", "", flapPivot(d.aileron), share(aileron, "aileron R"));
    add("Aileron_L", "", flapPivot(d.aileron) * Vec3(-1, 1, 1), share(mirroredX(aileron), "aileron L"));

    // Rudders hang in their fin's (possibly canted) frame, so local y is the hinge.
    const Paint finPaint = painter(livery, Surface::Fin, z);
    for (const auto& f : d.fins) {
        const bool single = d.fins.size() == 1;
        const std::string side = f.x < 0 ? "_L" : "_R";
        const std::string fin = single ? "Fin" : "Fin" + side;
        const float lean = f.x >= 0 ? -f.cant : f.cant;
        // An empty pivot, because the fixed fin is already drawn in the body mesh. It repeats the
        // lean of finFrame() so that the rudder lines up with it.
        add(fin, "", {f.x, f.baseY, 0}, nullptr, {0, 0, lean});
        const float te = f.rootLE - f.rootChord;
        // The rudder mesh is centred on its span, so it is placed at the middle height: (0.3 +
        // 2.0) / 2 = 1.15 on the delta, at the fin's trailing edge.
        add(single ? "Rudder" : "Rudder" + side, fin, {0, (f.rudderFrom + f.rudderTo) * 0.5f, te},
            share(rudderMesh(f, finPaint), "rudder"));
    }

    // Landing gear: legs from the belly, tyres at the axles, all resting wheelDrop down.
    const float frontR = .35f, mainR = .45f;
    const eng::MeshPtr frontTyre = share(tyreMesh(frontR, .24f), "tyre front");
    const eng::MeshPtr mainTyre = share(tyreMesh(mainR, .3f), "tyre main");
    // On the delta this is 2.0 - 0.5 - 0.35 = 1.15, which puts the axle at y = -1.65 and the
    // bottom of the tyre at -2.0.
    const float frontLeg = bp.wheelDrop + d.frontGear.y - frontR; // pivot to axle
    const float mainLeg = bp.wheelDrop + d.mainGear.y - mainR;
    add("Gear_Front", "", d.frontGear, share(strutMesh(frontLeg), "gear front"));
    add("Tyre_Front", "Gear_Front", {0, -frontLeg, 0}, frontTyre).tag = "Tires";
    // One mesh serves both sides, as do the main tyres, because the shapes are symmetric in x.
    const eng::MeshPtr mainStrut = share(strutMesh(mainLeg), "gear main");
    add("Gear_L", "", d.mainGear * Vec3(-1, 1, 1), mainStrut);
    add("Tyre_L", "Gear_L", {0, -mainLeg, 0}, mainTyre).tag = "Tires";
    add("Gear_R", "", d.mainGear, mainStrut);
    add("Tyre_R", "Gear_R", {0, -mainLeg, 0}, mainTyre).tag = "Tires";

    // Launch and effect points.
    add("Exhaust", "", {0, 0, d.nozzleZ - 0.5f});
    add("Gun", "", d.gun);
    // These empty points share their positions with the missiles merged into the body mesh.
    add("Missile_L", "", d.missile * Vec3(-1, 1, 1));
    add("Missile_R", "", d.missile);
    return bp;
}

} // namespace content
