/*
 * Gathers the state of the World into one JSON object for the end of a run. buildReport calls the
 * other builders, which read the World as it stands at that moment, so it has to run while the
 * World is still alive. A missing player or level becomes a JSON null, so those keys are present
 * in any case.
 */
#include "app/Report.h"

#include <charconv>
#include <cstdlib>
#include <string>

#include "game/combat/DamageManager.h"
#include "game/flight/JetController.h"
#include "game/mission/Timer.h"
#include "game/mission/LevelHudController.h"

namespace app {

namespace {
// 32-bit floats print as their shortest decimal form: 0.6, not 0.6000000238418579.
double shortest(float f) {
    // to_chars writes no terminator, and strtod needs one. The shortest form of a float is far
    // below 32 characters, which leaves room for it.
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    *res.ptr = '\0';
    return std::strtod(buf, nullptr);
}

struct ValueToJson {
    nlohmann::json operator()(std::int32_t v) const { return v; }
    nlohmann::json operator()(float v) const { return shortest(v); }
    nlohmann::json operator()(const std::string& v) const { return v; }
};
} // namespace

// Starts as an empty object, so a store without entries prints {} and not null.
nlohmann::json settingsJson(const eng::SettingsStore& store) {
    nlohmann::json out = nlohmann::json::object();
    for (auto& [key, value] : store.entries()) out[key] = std::visit(ValueToJson{}, value);
    return out;
}

// Keys that come from a component are left out when the player lacks it: hp needs a DamageManager,
// sp, Landed and gearUp a JetController.
nlohmann::json playerJson(eng::World& world) {
    eng::GameObject* player = world.findWithTag("Player");
    if (!player) return nullptr;
    const eng::Vec3 p = player->transform().position();
    nlohmann::json j{{"x", p.x}, {"y", p.y}, {"z", p.z}};
    if (auto* jet = player->getComponent<game::JetController>()) {
        j["sp"] = jet->sp;
        j["Landed"] = static_cast<bool>(game::JetFlags::Landed);
        j["gearUp"] = jet->LandngGearup;
    }
    if (auto* damage = player->getComponent<game::DamageManager>()) j["hp"] = damage->HP;
    return j;
}

nlohmann::json missionJson(eng::World& world) {
    const auto* hud = world.findObjectOfType<game::LevelHudController>();
    if (!hud) return nullptr;
    // The runway test's finish shows the complete panel without declaring the outcome.
    const auto* mc = hud->MC.get();
    // Failure is tested first, so it wins if both flags are set.
    nlohmann::json outcome = nullptr;
    if (game::MissionState::MFail)
        outcome = "failed";
    else if (game::MissionState::MComp || (mc && mc->activeSelf()))
        outcome = "complete";
    // The timer is looked up on the HUD's own object; without one, remaining reads 0.
    const auto* timer = hud->getComponent<game::Timer>();
    return {{"outcome", outcome},
            {"remaining", timer ? timer->RemainingTime : 0.0f},
            {"enemies", world.findGameObjectsWithTag("EnemyJet").size()}};
}

nlohmann::json buildReport(eng::World& world, long frames, double realSeconds) {
    nlohmann::json r;
    r["scene"] = world.activeSceneName();
    r["frames"] = frames;
    r["gameTime"] = world.time().time;
    r["realTime"] = realSeconds;
    r["settings"] = settingsJson(world.settings());
    r["player"] = playerJson(world);
    r["mission"] = missionJson(world);
    return r;
}

} // namespace app
