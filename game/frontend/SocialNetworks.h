#pragma once
// Sharing the game: the title, a line break and the link, handed to the device's share
// function as one text (on a desktop it lands on the clipboard).

#include <string>
#include <string_view>

namespace eng {
class World;
}

namespace game::SocialNetworks {

std::string shareText(std::string_view title, std::string_view url);
void ShareURL(eng::World& world, std::string_view title, std::string_view url);

} // namespace game::SocialNetworks
