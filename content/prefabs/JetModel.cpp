/*
 * Builds a jet as a tree of scene objects from a blueprint's flat list of parts, and finds parts
 * in that tree by name. Other code reaches gear, rudders or launch points through the search, so
 * part names act as the link between blueprint and behaviour.
 */
#include "content/prefabs/JetModel.h"

#include <map>
#include <string>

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

} // namespace

eng::GameObject& buildJetModel(eng::World& world, JetKind kind, Livery livery) {
    const JetBlueprint bp = jetBlueprint(kind, livery);
    eng::GameObject& root = world.createObject("Jet");
    std::map<std::string, eng::Transform*, std::less<>> byName;
    for (const JetPart& part : bp.parts) {
        // An empty parent name hangs the part on the root. Otherwise the parent must come earlier
        // in the list, because at() throws for a name not yet built.
        eng::Transform* parent = part.parent.empty() ? &root.transform() : byName.at(part.parent);
        eng::GameObject& go = world.createObject(part.name, parent);
        go.transform().setLocalPosition(part.position);
        go.transform().setLocalEulerAngles(part.euler);
        if (!part.tag.empty()) go.setTag(part.tag);
        // A part without a mesh still becomes an object, so it can serve as a pivot or a mounting
        // point.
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
