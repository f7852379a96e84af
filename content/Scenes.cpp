#include "content/Scenes.h"

#include "content/scenes/CombatTest.h"
#include "content/scenes/FlightTest.h"
#include "content/scenes/Levels.h"
#include "content/scenes/RenderCheck.h"
#include "content/scenes/Sandbox.h"
#include "content/scenes/Startup.h"

namespace content {

eng::SceneRegistry buildScenes() {
    eng::SceneRegistry r;
    r.add("Startup", buildStartup); // build index 0: the first scene the game opens
    r.add("sandbox", buildSandbox);
    r.add("RenderCheck", buildRenderCheck);
    r.add("flighttest", buildFlightTest);
    r.add("combattest", buildCombatTest);
    addLevels(r);
    return r;
}

} // namespace content
