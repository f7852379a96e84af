/*
 * Turns a behaviour's callbacks into an ordered list of "id.callback" strings, such as "x.awake",
 * so a test can compare a whole lifetime in one assertion. Several recorders may share one Journal
 * and are told apart by id. The recorder holds only a raw pointer, so the Journal must outlive the
 * World, whose teardown still sends onDisable and onDestroy.
 */
#pragma once
// A behaviour that writes every callback it receives into a shared journal.

#include <string>
#include <vector>

#include "engine/core/World.h"

struct Journal {
    std::vector<std::string> entries;
    void add(const std::string& who, const char* what) { entries.push_back(who + "." + what); }
    void clear() { entries.clear(); }
};

class Recorder : public eng::Behaviour {
public:
    Journal* journal = nullptr;
    std::string id = "r";
    bool recordEveryFrame = true;

    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void fixedUpdate() override { frameNote("fixedUpdate"); }
    void update() override { frameNote("update"); }
    void lateUpdate() override { frameNote("lateUpdate"); }
    void onGUI() override { frameNote("onGUI"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }

private:
    void note(const char* what) {
        if (journal) journal->add(id, what);
    }
    // Turned off when only lifetime events matter, so the entries don't depend on how many frames
    // ran.
    void frameNote(const char* what) {
        if (recordEveryFrame) note(what);
    }
};

inline Recorder& addRecorder(eng::GameObject& obj, Journal& j, std::string id,
                             bool everyFrame = true) {
    // Without the scope, awake would run inside addComponent, while journal is still null, and
    // note would drop the entry.
    eng::BuildScope scope(obj.world()); // set fields before awake
    auto& r = obj.addComponent<Recorder>();
    r.journal = &j;
    r.id = std::move(id);
    r.recordEveryFrame = everyFrame;
    return r;
}
