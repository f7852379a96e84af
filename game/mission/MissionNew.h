#pragma once
// The earlier tile selection, with the runway test as tile 1: no locks, highlights or events;
// it starts with the pointer on the highest open tile.

#include "engine/core/ClassStatic.h"
#include "game/mission/TileSelector.h"

namespace game {

class MissionNew : public TileSelector {
public:
    static inline eng::ClassStatic<std::string> temp{};

    void start() override;

protected:
    std::span<const LevelTile> tiles() const override { return RunwayLevelSelectionTiles; }
    std::string& lastTile() const override { return temp.get(); }
    bool showsOpen(std::string_view tileName, int unlockedLevel) const override;
};

} // namespace game
