/*
 * Counts frames in update() and calls spawnCopy() when the count reaches the limit while fewer
 * than enemyCount tagged objects exist. A copy counts toward that number only if it carries the
 * Enemy tag itself.
 */
#include "game/combat/Spawner.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace game {

namespace {
constexpr int kDefaultFrames = 10;
constexpr float kDropHeight = 20;
} // namespace

void Spawner::start() {
    if (auto* marker = getComponent<eng::MeshRenderer>()) marker->enabled = false;
}

void Spawner::update() {
    const auto alive = static_cast<float>(world().findGameObjectsWithTag("Enemy").size());
    timeSpawn += 1;
    const int limit = timeSpawnMax > 0 ? timeSpawnMax : kDefaultFrames;
    // The frame count keeps growing while enough enemies exist, so after a long full spell the
    // next loss is replaced at once.
    if (enemyCount > alive && timeSpawn >= static_cast<float>(limit)) spawnCopy();
}

void Spawner::spawnCopy() {
    timeSpawn = 0;
    if (!Objectman) return;
    // The upper end is excluded: radiun 10 gives whole offsets from -10 to 9.
    const int a = random().rangeExclusive(-radiun, radiun);
    const int b = random().rangeExclusive(-radiun, radiun);
    const eng::Vec3 at = transform().position() +
                         eng::Vec3(static_cast<float>(a), kDropHeight, static_cast<float>(b));
    eng::GameObject& copy = world().instantiate(Objectman, at, eng::math::identity());
    const int s = random().rangeInclusive(5, 19);
    const float x0 = copy.transform().localScale().x;
    copy.transform().setLocalScale({static_cast<float>(s), x0, x0});
}

} // namespace game
