#pragma once
// In every level: shows the player's jet that was last picked in the store ("helinum").

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {
class SettingsStore;
}

namespace game {

class heliselector : public eng::Behaviour {
public:
    std::vector<eng::Handle<eng::GameObject>> helis;
    int i = 0;

    // The stored pick for a list of `count` jets. A damaged value outside the list flies the
    // first jet rather than none.
    static int selectedIndex(const eng::SettingsStore& store, int count);

    void awake() override;
};

} // namespace game
