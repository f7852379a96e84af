// The per-frame passes call only behaviours that do something there, in creation order, and a
// behaviour left out of one pass still gets the others.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Recorder.h"

using namespace eng;
using testing::ElementsAre;

namespace {

// Updates only: every other per-frame hook is Behaviour's own.
struct UpdateOnly : Behaviour {
    Journal* journal = nullptr;
    std::string id;
    void update() override { journal->add(id, "update"); }
};

// Writes down whose GUI call each one prepares.
struct GuiWatcher : Subsystem {
    std::vector<Behaviour*> prepared;
    void beforeGUI(World&, Behaviour& b) override { prepared.push_back(&b); }
};

} // namespace

TEST(FrameHooks, PassesSkipBehavioursWithNothingToDoAndKeepTheOrderOfTheRest) {
    Journal j;
    World world;
    auto& watcher = world.addSubsystem(std::make_unique<GuiWatcher>());
    auto& first = world.createObject("first").addComponent<UpdateOnly>();
    first.journal = &j;
    first.id = "first";
    Recorder& middle = addRecorder(world.createObject("middle"), j, "middle");
    auto& last = world.createObject("last").addComponent<UpdateOnly>();
    last.journal = &j;
    last.id = "last";
    world.frame(0.02);
    j.clear();
    watcher.prepared.clear();

    for (int frame = 0; frame < 3; ++frame) {
        world.frame(0.02);
        EXPECT_THAT(j.entries, ElementsAre("middle.fixedUpdate", "first.update", "middle.update",
                                           "last.update", "middle.lateUpdate", "middle.onGUI"));
        // Only the behaviour with a GUI call is prepared for one.
        EXPECT_THAT(watcher.prepared, ElementsAre(&middle));
        j.clear();
        watcher.prepared.clear();
    }

    // Switched off and on again, each keeps its place; one added later comes after them all.
    first.setEnabled(false);
    world.frame(0.02);
    first.setEnabled(true);
    auto& late = world.createObject("late").addComponent<UpdateOnly>();
    late.journal = &j;
    late.id = "late";
    world.frame(0.02);
    j.clear();
    world.frame(0.02);
    EXPECT_THAT(j.entries, ElementsAre("middle.fixedUpdate", "first.update", "middle.update",
                                       "last.update", "late.update", "middle.lateUpdate",
                                       "middle.onGUI"));
}
