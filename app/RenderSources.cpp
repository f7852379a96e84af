/*
 * Builds the callbacks that give the renderer its UI, particle and line data; they capture nothing
 * and search the World they are passed at each call.
 */
#include "app/RenderSources.h"

#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace app {

namespace {
// Inactive or disabled components are skipped.
template <class T, class Visitor> void visitLive(eng::World& world, const Visitor& visit) {
    for (T* c : world.findObjectsOfType<T>())
        if (c->isActiveAndEnabled()) visit(c->data(), c->transform().localToWorldMatrix());
}
} // namespace

eng::FrameSources renderSources() {
    eng::FrameSources s;
    // Null when the World has no UI system.
    s.drawList = [](eng::World& w) -> const eng::DrawList* {
        auto* ui = w.subsystem<eng::UiSystem>();
        return ui ? &ui->drawList() : nullptr;
    };
    s.particles = [](eng::World& w, const eng::ParticleVisitor& v) {
        visitLive<eng::ParticleSystem>(w, v);
    };
    // Lines and trails share one visitor, lines first.
    s.lines = [](eng::World& w, const eng::LineVisitor& v) {
        visitLive<eng::LineRenderer>(w, v);
        visitLive<eng::TrailRenderer>(w, v);
    };
    return s;
}

} // namespace app
