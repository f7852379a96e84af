/*
 * Builds the event names that carry a level number, joining fixed text, the number and, for level
 * moments, an ending. For example, userSelectedLevel(7) gives "user_selected_level_7".
 */
#include "game/ads/AnalyticsEvents.h"

#include "game/state/Scenes.h"

namespace game::events {

namespace {
std::string_view suffix(LevelMoment moment) {
    switch (moment) {
    case LevelMoment::Started:
        return "_started";
    case LevelMoment::Paused:
        return "_paused";
    case LevelMoment::Failed:
        return "_failed";
    case LevelMoment::Completed:
        return "_completed";
    }
    // Reached only by a value outside the enumerators; the name then gets no ending.
    return {};
}
} // namespace

std::string levelEvent(std::string_view scene, LevelMoment moment) {
    return "level_" + levelNumberText(scene) + std::string(suffix(moment));
}

std::string userSelectedLevel(int level) {
    return "user_selected_level_" + std::to_string(level);
}

} // namespace game::events
