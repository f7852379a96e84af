/*
 * Turns a driver's name into a component on a new object in the given world. autopilotKnown()
 * answers from the name list without creating anything, while startAutopilot() walks its own chain
 * of comparisons and sets options on the component it made. Several names share OptionsAutopilot
 * and differ only in its fields.
 */
#include "content/autopilot/Autopilot.h"

#include <array>

#include "content/autopilot/AttackAutopilot.h"
#include "content/autopilot/CampaignAutopilot.h"
#include "content/autopilot/DiveAutopilot.h"
#include "content/autopilot/MissionAutopilot.h"
#include "content/autopilot/OptionsAutopilot.h"
#include "content/autopilot/RailAutopilot.h"
#include "content/autopilot/StrafeAutopilot.h"
#include "content/autopilot/PauseAutopilot.h"
#include "content/autopilot/TakeoffAutopilot.h"
#include "engine/core/World.h"

namespace content {

namespace {
// Keep this in step with the chain in startAutopilot(): CampaignAutopilot asks
// autopilotKnown("mission") before starting that driver, and quits the game when the answer is
// false.
constexpr std::array kNames{std::string_view("takeoff"), std::string_view("attack"),
                            std::string_view("mission"), std::string_view("dive"),
                            std::string_view("campaign"), std::string_view("rail"),
                            std::string_view("pause"), std::string_view("options"),
                            std::string_view("remap"), std::string_view("graphics"),
                            std::string_view("graphics-more"), std::string_view("graphics-last"),
                            std::string_view("strafe")};
} // namespace

bool autopilotKnown(std::string_view name) {
    for (auto n : kNames)
        if (n == name) return true;
    return false;
}

bool startAutopilot(eng::World& world, std::string_view name) {
    if (name == "takeoff") {
        world.createObject("Autopilot").addComponent<TakeoffAutopilot>();
        return true;
    }
    if (name == "campaign") {
        // This driver keeps its object across scene loads, which its awake() asks for, and starts
        // the mission driver by name in each level.
        world.createObject("Campaign").addComponent<CampaignAutopilot>();
        return true;
    }
    if (name == "attack") {
        world.createObject("Autopilot").addComponent<AttackAutopilot>();
        return true;
    }
    if (name == "strafe") {
        world.createObject("Autopilot").addComponent<StrafeAutopilot>();
        return true;
    }
    if (name == "pause") {
        world.createObject("Autopilot").addComponent<PauseAutopilot>();
        return true;
    }
    if (name == "options" || name == "remap") {
        // The field can be set after the component is added because run() reads it only after its
        // first two-second wait.
        world.createObject("Autopilot").addComponent<OptionsAutopilot>().remap = name == "remap";
        return true;
    }
    if (name.starts_with("graphics")) {
        auto& look = world.createObject("Autopilot").addComponent<OptionsAutopilot>();
        look.page = "Graphics";
        // The number of presses on More: "graphics" stays at the first rows, "graphics-more"
        // presses once and "graphics-last" twice.
        look.more = name == "graphics-more" ? 1 : name == "graphics-last" ? 2 : 0;
        return true;
    }
    if (name == "mission") {
        world.createObject("Autopilot").addComponent<MissionAutopilot>();
        return true;
    }
    if (name == "dive") {
        world.createObject("Autopilot").addComponent<DiveAutopilot>();
        return true;
    }
    if (name == "rail") {
        world.createObject("Autopilot").addComponent<RailAutopilot>();
        return true;
    }
    return false;
}

} // namespace content
