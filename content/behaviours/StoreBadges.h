#pragma once
// The store's read-outs of the shown jet that the store controller leaves to the screen: an
// owned or locked badge, and the question on the purchase confirmation.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
class StoreController;
}

namespace content {

class OwnershipBadge : public eng::Behaviour {
public:
    eng::Handle<game::StoreController> store;
    eng::Handle<eng::Text> text;
    eng::Handle<eng::Image> lockIcon;
    void update() override;
};

class PurchaseQuestion : public eng::Behaviour {
public:
    eng::Handle<game::StoreController> store;
    eng::Handle<eng::Text> text;
    void onEnable() override;
};

} // namespace content
