/*
 * Turns a store index into a jet model: a constant table pairs each index with a silhouette and a
 * livery, and the pair goes to buildJetModel. Enemy jets bypass the table and take the desert
 * livery with whichever silhouette the caller names.
 */
#include "content/prefabs/JetCatalogue.h"

#include <algorithm>
#include <array>

#include "content/prefabs/JetModel.h"

namespace content {

namespace {
using K = JetKind;
using L = Livery;
// Cheap jets first; the line alternates silhouettes so neighbours in the store look different.
constexpr std::array<JetVariant, 11> kCatalogue{{
    {K::Delta, L::LightBlueGrey},
    {K::Delta, L::GreyCamo},
    {K::SweptWing, L::LightBlueGrey},
    {K::SweptWing, L::GreyCamo},
    {K::TwinTail, L::GreyCamo},
    {K::TwinTail, L::LightBlueGrey},
    {K::SweptWing, L::GreyCamo},
    {K::TwinTail, L::LightBlueGrey},
    {K::Delta, L::GreyCamo},
    {K::TwinTail, L::GreyCamo},
    {K::Delta, L::LightBlueGrey},
}};
} // namespace

// The span views static storage, so it stays valid after the call.
std::span<const JetVariant> jetCatalogue() { return kCatalogue; }

eng::GameObject& buildJetVariant(eng::World& world, int index) {
    // With eleven entries, -1 gives entry 0 and 20 gives entry 10. The clamp works on ints because
    // a negative index cast to size_t first would become huge.
    const auto i = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(kCatalogue.size()) - 1));
    return buildJetModel(world, kCatalogue[i].kind, kCatalogue[i].livery);
}

eng::GameObject& buildEnemyJet(eng::World& world, JetKind kind) {
    return buildJetModel(world, kind, Livery::DesertEnemy);
}

} // namespace content
