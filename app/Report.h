#pragma once
// The JSON report printed at exit with --report.

#include <nlohmann/json.hpp>

#include "engine/core/World.h"

namespace app {

nlohmann::json settingsJson(const eng::SettingsStore& store);
// The player's jet: position, speed, flags and hit points; null when there is none.
nlohmann::json playerJson(eng::World& world);
// The running level: its outcome ("complete", "failed" or null while undecided), the seconds
// left and the enemies left; null outside a level.
nlohmann::json missionJson(eng::World& world);
// realSeconds: the wall-clock time the run took; the World's own real time follows --fixed-dt.
nlohmann::json buildReport(eng::World& world, long frames, double realSeconds);

} // namespace app
