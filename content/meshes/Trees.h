#pragma once
// Low-poly trees, one mesh per kind, drawn many times: every tree of a kind shares the mesh
// and the material so the renderer can instance them.

#include "content/meshes/MeshBuilder.h"

namespace content {

enum class TreeKind { Conifer, Broadleaf, Poplar };
inline constexpr TreeKind kAllTreeKinds[] = {TreeKind::Conifer, TreeKind::Broadleaf, TreeKind::Poplar};

// Stands on y = 0, about 10-12 units tall.
eng::Mesh buildTreeMesh(TreeKind kind);

} // namespace content
