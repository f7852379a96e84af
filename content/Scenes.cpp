#include "content/Scenes.h"

#include "content/scenes/CombatTest.h"
#include "content/scenes/FlightTest.h"
#include "content/scenes/Levels.h"
#include "content/scenes/RailLevels.h"
#include "content/scenes/RenderCheck.h"
#include "content/scenes/Sandbox.h"
#include "content/scenes/FrontEndScenes.h"

namespace content {

eng::SceneRegistry buildScenes() {
    eng::SceneRegistry r;
    // The front end: the game opens at build index 0, the splash, which goes on to index 1.
    r.add("splash", buildSplashScreen);
    r.add("loading", buildLoadingScreen);
    r.add("menu2", buildMainMenu);
    r.add("store", buildJetStore);
    r.add("MissionsNew", buildLevelSelection);
    r.add("Missions", buildClassicMissions);
    r.add("mission2", buildBriefing);
    r.add("sandbox", buildSandbox);
    r.add("RenderCheck", buildRenderCheck);
    r.add("flighttest", buildFlightTest);
    r.add("combattest", buildCombatTest);
    addLevels(r);
    addRailLevels(r);
    return r;
}

} // namespace content
