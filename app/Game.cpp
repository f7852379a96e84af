#include "app/Game.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ostream>
#include <random>
#include <thread>

#include "app/Report.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/SqliteSettingsStore.h"

namespace app {

namespace {
std::atomic<bool> g_stop{false};
extern "C" void onSignal(int) { g_stop = true; }

// Prints warnings and errors always, debug lines with --verbose.
class ConsoleLog {
public:
    ConsoleLog(std::ostream& err, bool verbose) {
        id_ = eng::log::addSink([&err, verbose](const eng::LogLine& l) {
            if (l.level == eng::LogLevel::Debug && !verbose) return;
            err << "zerathon: " << eng::log::levelName(l.level) << ": " << l.text << "\n";
        });
    }
    ~ConsoleLog() { eng::log::removeSink(id_); }
    ConsoleLog(const ConsoleLog&) = delete;
    ConsoleLog& operator=(const ConsoleLog&) = delete;

private:
    int id_;
};

const eng::SceneInfo* firstScene(const Options& o, const eng::SceneRegistry& scenes) {
    return o.scene.empty() ? scenes.byIndex(0) : scenes.find(o.scene);
}

std::uint64_t pickSeed(const Options& o) {
    if (o.seed) return *o.seed;
    return std::random_device{}() ^ static_cast<std::uint64_t>(
                                         std::chrono::steady_clock::now().time_since_epoch().count());
}

// The frame loop: a fixed real step for deterministic runs, else the wall clock at ~60 Hz.
long runFrames(eng::World& world, const Options& o) {
    using clock = std::chrono::steady_clock;
    const auto frameBudget = std::chrono::microseconds(16667);
    auto last = clock::now();
    long frames = 0;
    while (!g_stop && !world.quitRequested() && !(o.frames && frames >= *o.frames)) {
        double step;
        if (o.fixedDt) {
            step = *o.fixedDt;
        } else {
            auto now = clock::now();
            step = std::chrono::duration<double>(now - last).count();
            last = now;
        }
        world.frame(step);
        ++frames;
        if (!o.fixedDt) std::this_thread::sleep_until(last + frameBudget);
    }
    return frames;
}
} // namespace

std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::string(xdg) + "/zerathon";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/zerathon";
    return {};
}

int runGame(const Options& o, const eng::SceneRegistry& scenes, std::ostream& out,
            std::ostream& err) {
    if (o.listScenes) {
        for (auto& s : scenes.scenes()) out << s.buildIndex << '\t' << s.name << '\n';
        return 0;
    }
    // Check everything the player typed before anything is written.
    const eng::SceneInfo* scene = firstScene(o, scenes);
    if (!scene) {
        err << "zerathon: no scene named \"" << o.scene << "\" (see --list-scenes)\n";
        return 2;
    }
    ConsoleLog console(err, o.verbose);
    const std::string dataDir = o.dataDir.empty() ? defaultDataDir() : o.dataDir;
    if (dataDir.empty()) {
        err << "zerathon: error: no data directory: set HOME or XDG_DATA_HOME, or pass --data-dir\n";
        return 1;
    }
    std::string error;
    auto store = eng::SqliteSettingsStore::open(dataDir, &error);
    if (!store) {
        err << "zerathon: error: " << error << "\n";
        return 1;
    }
    if (!o.headless)
        eng::log::warning("no game window in this build yet; running headless");

    g_stop = false;
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    eng::WorldOptions wo;
    wo.seed = pickSeed(o);
    wo.settings = store.get();
    eng::World world(scenes, wo);
    world.loadSceneNow(*world.scenes().byIndex(scene->buildIndex));
    const long frames = runFrames(world, o);
    if (o.report) out << buildReport(world, frames).dump() << std::endl;
    return 0;
}

} // namespace app
