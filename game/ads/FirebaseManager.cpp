/*
 * Registers the newest receiver in Instance and drops the events given to it.
 */
#include "game/ads/FirebaseManager.h"

namespace game {

void FirebaseManager::awake() {
    Instance = eng::Handle<FirebaseManager>(this);
}

void FirebaseManager::logEvent(std::string_view /*msg*/) {}

} // namespace game
