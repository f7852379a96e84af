/*
 * Joins the title and the link into one text and passes it to the device; without a device the
 * share does nothing.
 */
#include "game/frontend/SocialNetworks.h"

#include "engine/platform/Device.h"

namespace game::SocialNetworks {

std::string shareText(std::string_view title, std::string_view url) {
    std::string text(title);
    text += '\n';
    text += url;
    return text;
}

void ShareURL(eng::World& world, std::string_view title, std::string_view url) {
    if (eng::Device* device = eng::Device::of(world)) device->shareText(shareText(title, url));
}

} // namespace game::SocialNetworks
