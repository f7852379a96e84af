#pragma once
// The store's view mode: a button toggles it, and while it is on the navigation and play
// buttons step aside so the jet can be looked at.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace game {

class ShowCase : public eng::Behaviour {
public:
    bool sc = false;
    eng::Handle<eng::GameObject> Nextb;
    eng::Handle<eng::GameObject> Previousb;
    eng::Handle<eng::GameObject> Play;

    void changeView();
    void update() override;
};

} // namespace game
