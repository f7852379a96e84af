#include "content/prefabs/JetModel.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace content {

namespace {

eng::Material materialFor(PartLook look) {
    eng::Material m;
    if (look == PartLook::Glass) {
        // Dark smoked glass with a bright sheen.
        m.color = {0.16f, 0.22f, 0.30f, 0.72f};
        m.blend = eng::BlendMode::Alpha;
        m.shininess = 0.95f;
    } else {
        m.shininess = 0.3f;
    }
    return m;
}

// The meshes of the jets of one kind and livery last built, held weakly: while any of those
// jets is about, the next one takes the same meshes instead of building them again (and the
// renderer draws them together).
struct KeptMeshes {
    JetBlueprint blueprint;                       // without its meshes
    std::vector<std::weak_ptr<eng::Mesh>> meshes; // per slot (see slotsOf); empty: none
};

// Each part's mesh, then its stand-ins', in order.
std::vector<eng::MeshPtr*> slotsOf(JetBlueprint& bp) {
    std::vector<eng::MeshPtr*> out;
    for (JetPart& part : bp.parts) {
        out.push_back(&part.mesh);
        for (eng::MeshRenderer::Lod& lod : part.lods)
            out.push_back(&lod.mesh);
    }
    return out;
}

// The kept meshes put back into a copy of the blueprint; false when one of them is gone.
bool restore(const KeptMeshes& k, const std::vector<bool>& had, JetBlueprint& bp) {
    bp = k.blueprint;
    const std::vector<eng::MeshPtr*> slots = slotsOf(bp);
    if (slots.empty() || slots.size() != k.meshes.size()) return false;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        *slots[i] = k.meshes[i].lock();
        if (had[i] && !*slots[i]) return false;
    }
    return true;
}

JetBlueprint sharedBlueprint(JetKind kind, Livery livery) {
    static std::map<std::pair<JetKind, Livery>, std::pair<KeptMeshes, std::vector<bool>>> kept;
    auto& [k, had] = kept[{kind, livery}];
    JetBlueprint bp;
    if (restore(k, had, bp)) return bp;
    bp = jetBlueprint(kind, livery);
    k.blueprint = bp;
    k.meshes.clear();
    had.clear();
    for (eng::MeshPtr* m : slotsOf(k.blueprint)) {
        k.meshes.emplace_back(*m);
        had.push_back(*m != nullptr);
        m->reset();
    }
    return bp;
}

} // namespace

eng::GameObject& buildJetModel(eng::World& world, JetKind kind, Livery livery) {
    const JetBlueprint bp = sharedBlueprint(kind, livery);
    eng::GameObject& root = world.createObject("Jet");
    std::map<std::string, eng::Transform*, std::less<>> byName;
    for (const JetPart& part : bp.parts) {
        eng::Transform* parent = part.parent.empty() ? &root.transform() : byName.at(part.parent);
        eng::GameObject& go = world.createObject(part.name, parent);
        go.transform().setLocalPosition(part.position);
        go.transform().setLocalEulerAngles(part.euler);
        if (!part.tag.empty()) go.setTag(part.tag);
        if (part.mesh) {
            auto& r = go.addComponent<eng::MeshRenderer>();
            r.mesh = part.mesh;
            r.lods = part.lods;
            r.material = materialFor(part.look);
            r.castShadows = part.look != PartLook::Glass;
        }
        byName[part.name] = &go.transform();
    }
    return root;
}

// Each child is compared before its own children and before its next sibling, so the first match
// wins when names repeat. The root's own name is not tested.
eng::Transform* findPart(eng::Transform& root, std::string_view name) {
    for (eng::Transform* child : root.children()) {
        if (child->gameObject().name() == name) return child;
        if (eng::Transform* t = findPart(*child, name)) return t;
    }
    return nullptr;
}

} // namespace content
