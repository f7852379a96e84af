#pragma once
// The front end's scenes: the splash (build index 0), the loading screen (1), the main menu
// "menu2", the jet store "store", the level selection "MissionsNew" and the briefing
// "mission2", and the classic missions' selection "Missions".

namespace eng {
class World;
}

namespace content {

void buildSplashScreen(eng::World& world);
void buildLoadingScreen(eng::World& world);
void buildMainMenu(eng::World& world);
void buildJetStore(eng::World& world);
void buildLevelSelection(eng::World& world);
void buildBriefing(eng::World& world);
void buildClassicMissions(eng::World& world);

} // namespace content
