#pragma once
// The JSON report printed at exit with --report.

#include <nlohmann/json.hpp>

#include "engine/core/World.h"

namespace app {

nlohmann::json settingsJson(const eng::SettingsStore& store);
nlohmann::json buildReport(eng::World& world, long frames);

} // namespace app
