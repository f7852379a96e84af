#pragma once
// A World with an Input, stepped in frames of a tenth of a second so ramps read as round numbers.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/input/Input.h"

class InputTest : public ::testing::Test {
  protected:
    static constexpr double step = 0.1;
    static constexpr int width = 800;
    static constexpr int height = 600;

    InputTest()
        : world({}, options()), input(world.addSubsystem(std::make_unique<eng::Input>(world))) {}

    static eng::WorldOptions options() {
        eng::WorldOptions o;
        o.screenWidth = width;
        o.screenHeight = height;
        return o;
    }
    void frame() { world.frame(step); }

    eng::World world;
    eng::Input& input;
};
