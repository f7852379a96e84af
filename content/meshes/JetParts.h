#pragma once
// The jets as data: every part of a model with its mesh and its pivot, before any scene
// object exists. The prefab turns a blueprint into an object tree. Models are about 15 units
// long, nose along +z, +y up, +x to the right; their tyres rest `wheelDrop` below the origin.

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace content {

// Silhouettes that read differently at a glance.
enum class JetKind {
    Delta,     // tailless delta with foreplanes and a single fin; elevons pitch and roll
    SweptWing, // swept wing, all-moving tailplanes, single fin, belly intake
    TwinTail,  // broad body, twin canted fins, twin nozzles
};
inline constexpr JetKind kAllJetKinds[] = {JetKind::Delta, JetKind::SweptWing, JetKind::TwinTail};

enum class Livery {
    GreyCamo,      // two greys in soft blotches
    LightBlueGrey, // plain air-superiority blue-grey
    DesertEnemy,   // sand and brown with dark red accents: the opponents
};
inline constexpr Livery kAllLiveries[] = {Livery::GreyCamo, Livery::LightBlueGrey,
                                          Livery::DesertEnemy};

// How a part's surface is drawn.
enum class PartLook {
    Paint, // vertex-coloured skin
    Glass, // the canopy: tinted, glossy, see-through
};

// One node of the model. Hinged surfaces have their pivot on the hinge line and no rotation,
// so turning them about local x (elevators, ailerons) or local y (rudders) deflects them.
struct JetPart {
    std::string name;
    std::string parent;     // empty: the model's root
    eng::Vec3 position{0};  // local, in the parent's space
    eng::Vec3 euler{0};     // local Euler angles, degrees
    eng::MeshPtr mesh;      // null: an empty pivot or launch point
    PartLook look = PartLook::Paint;
    std::string tag;        // empty: untagged
    std::vector<eng::MeshRenderer::Lod> lods; // coarser stand-ins by distance, nearest first
};

// From this distance on a jet's airframe is drawn as its coarse stand-in (a jet then spans
// under a tenth of a 720-pixel-high screen).
inline constexpr float kFarJetDistance = 150.0f;

struct JetBlueprint {
    JetKind kind{};
    Livery livery{};
    float wheelDrop = 2.0f;      // the tyres' lowest point below the origin
    std::vector<JetPart> parts;  // parents listed before their children
};

JetBlueprint jetBlueprint(JetKind kind, Livery livery);

} // namespace content
