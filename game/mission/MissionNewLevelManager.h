#pragma once
// The level selection "MissionsNew": seven tiles, locked above the stored unlock, the highest
// open one highlighted. A press on an open tile briefs its level two seconds later; a press on
// a locked tile shows the lock and then refuses. The back key and the back button return to
// the store.

#include "engine/core/ClassStatic.h"
#include "game/mission/TileSelector.h"

namespace game {

class MissionNewLevelManager : public TileSelector {
public:
    static inline eng::ClassStatic<std::string> temp{};

    eng::Handle<eng::GameObject> level2Lock, level3Lock, level4Lock, level5Lock, level6Lock,
        level7Lock;
    eng::Handle<eng::GameObject> levAnim1, levAnim2, levAnim3, levAnim4, levAnim5, levAnim6,
        levAnim7;

    void start() override;
    void update() override;
    void back();

protected:
    std::span<const LevelTile> tiles() const override { return LevelSelectionTiles; }
    std::string& lastTile() const override { return temp.get(); }
    void selected(const LevelTile& tile) override;

private:
    // The lock overlay of tile k (2..7) and the highlight of tile k (1..7).
    eng::Handle<eng::GameObject>& lockOf(int k);
    eng::Handle<eng::GameObject>& highlightOf(int k);
};

} // namespace game
