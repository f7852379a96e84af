#pragma once
// What the jet store sells, in store order: the texts shown for each jet, its price and the key
// that marks it owned. Entry 0 is every player's first jet: no key, no price.

#include <array>
#include <optional>
#include <string_view>

#include "game/state/Keys.h"

namespace eng {
class SettingsStore;
}

namespace game {

struct StoreJet {
    std::string_view name;
    std::optional<std::string_view> ownershipKey;
    int price;
    std::string_view priceText;
    std::string_view description;
};

inline constexpr std::array<StoreJet, 11> StoreJets = {{
    {"RAFALE", {}, 0, "",
     "The Dassault Rafale is a French twin-engine\n\n, canard delta wing,multirole fighter aircraft"},
    {"MIRAGE", keys::JetOwnership[0], 5500, "PRICE : $5500",
     "The Dassault Mirage 2000 is a French multirole,\n\n single-engine fourth-generation jet fighter"},
    {"\tTYPHOON", keys::JetOwnership[1], 9000, "PRICE : $9000",
     "The Eurofighter Typhoon is a twin-engine, canard-delta \n\n wing, multirole fighter."},
    {"MIG21", keys::JetOwnership[2], 12500, "PRICE : $12500",
     "The Mikoyan-Gurevich MiG-21\n\n is a supersonic jet fighter aircraft "},
    {"MIG25", keys::JetOwnership[3], 16000, "PRICE : $16000",
     "The Mikoyan-Gurevich MiG-25 is a supersonic interceptor and \n\nreconnaissance aircraft "},
    {"MIG29", keys::JetOwnership[4], 24000, "PRICE : $24000",
     "The Mikoyan MiG-29 is a twin-engine jet fighter \n\naircraft designed in the Soviet Union "},
    {"F16", keys::JetOwnership[5], 42000, "PRICE : $42000",
     "The General Dynamics F-16 Fighting Falcon is a \n\nsingle-engine multirole fighter aircraft."},
    {"F15", keys::JetOwnership[6], 65000, "PRICE : $65000",
     "The McDonnell Douglas F-15 Eagle is an American \n\ntwin-engine, all-weather tactical fighter "
     "aircraft"},
    {"F35", keys::JetOwnership[7], 88000, "PRICE : $88000",
     "The Lockheed Martin F-35 Lightning II is a family \n\nof single-seat, single-engine fighter"},
    {"F22", keys::JetOwnership[8], 105000, "PRICE : $105000",
     "The Lockheed Martin F-22 Raptor is a fifth-generation \n\nsingle-seat, twin-engine, "
     "all-weather stealth tactical aircraft"},
    {"SU35", keys::JetOwnership[9], 125000, "PRICE : $125000",
     " SU-35 is a single-seat, twin-engine, supermaneuverable\n\n multirole fighters"},
}};

// Owned: entry 0 always, the others once their key reads 1.
bool jetOwned(const eng::SettingsStore& store, int index);

} // namespace game
