#pragma once
// Meshes of the ground defences and the targets around them. Each turret comes in three
// parts that move apart: a fixed base, a head that turns about the vertical axis at the
// origin, and the barrels or rails that elevate about a horizontal axis at the origin,
// pointing along +z.

#include "engine/render/Mesh.h"

namespace content {

struct TurretMeshes {
    eng::MeshPtr base;
    eng::MeshPtr head;
    eng::MeshPtr barrels;
    float headHeight;  // where the head sits on the base
    float pivotHeight; // where the barrels pivot above the head's origin
};

// An anti-aircraft gun: a sandbagged emplacement, a turret and twin long barrels.
const TurretMeshes& aaGunMeshes();
// A missile site: a tracked chassis, a turntable and a box of four missile tubes.
const TurretMeshes& samSiteMeshes();
// The command and control tower: a concrete block, a lattice mast and radar dish.
eng::MeshPtr commandTowerMesh();
// A stack of supply crates and a rack of weapons, the targets of bombs and rockets.
eng::MeshPtr supplyCrateMesh();
eng::MeshPtr weaponRackMesh();
// A finned bomb along +z.
eng::MeshPtr bombMesh();

} // namespace content
