#include "app/Game.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <random>
#include <thread>

#include <unistd.h>

#include "app/RenderSources.h"
#include "app/Report.h"
#include "app/Systems.h"
#include "app/Window.h"
#include "content/autopilot/Autopilot.h"
#include "content/options/ApplyGraphicsOptions.h"
#include "content/screens/OptionScreens.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/GamepadMappings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Display.h"
#include "engine/platform/SdlEventPump.h"
#include "engine/platform/TestAds.h"
#include "engine/render/Renderer.h"
#include "engine/store/SqliteSettingsStore.h"
#include "engine/ui/Font.h"
#include "game/state/GraphicsOptions.h"

namespace app {

namespace {
std::atomic<bool> g_stop{false};
// Taken as the program is loaded, before main: the start of the first-frame time.
const auto g_processStart = std::chrono::steady_clock::now();
extern "C" void onSignal(int) { g_stop = true; }

double msSinceStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                     g_processStart)
        .count();
}
// With --verbose, what start-up has done so far and when (milliseconds since the program was
// loaded), so a slow start says where the time went.
// Resident size in MiB where the system tells it (Linux, Android), else 0.
double residentMib() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    unsigned long size = 0, resident = 0;
    const bool read = std::fscanf(f, "%lu %lu", &size, &resident) == 2;
    std::fclose(f);
    const double page = static_cast<double>(sysconf(_SC_PAGESIZE));
    return read ? static_cast<double>(resident) * page / (1024.0 * 1024.0) : 0;
}

void startupMark(const char* what) {
    char line[128];
    std::snprintf(line, sizeof line, "start-up: %s at %.1f ms, %.1f MiB resident", what,
                  msSinceStart(), residentMib());
    eng::log::debug(line);
}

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

// Why the screenshot could not be written at exit, or empty when it can: tried now, so a bad
// path is told before the first frame rather than after the last. Leaves an existing file as
// it was and removes the trial file it made.
std::string screenshotProblem(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return "it is a directory";
    const bool existed = std::filesystem::exists(path, ec);
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return std::strerror(errno);
    std::fclose(f);
    if (!existed) std::filesystem::remove(path, ec);
    return {};
}

// Changes the store had to keep (another game held its lock, the disk was full) are tried
// again a few times a second, not every frame: each try may wait a few milliseconds.
class KeptChangesRetry {
public:
    explicit KeptChangesRetry(eng::SqliteSettingsStore& store) : store_(store) {}
    void operator()() {
        if (!store_.savingDelayed()) return;
        const auto now = std::chrono::steady_clock::now();
        if (now < next_) return;
        next_ = now + std::chrono::milliseconds(250);
        store_.retryKeptChanges();
    }

private:
    eng::SqliteSettingsStore& store_;
    std::chrono::steady_clock::time_point next_{};
};

// The frame loop: a fixed real step for deterministic runs, else the wall clock, at most as
// many frames a second as the display's cap allows.
// `firstFrameMs` is set once the first frame has been drawn and presented.
long runFrames(eng::World& world, const Options& o, KeptChangesRetry retryKept, double& firstFrameMs) {
    using clock = std::chrono::steady_clock;
    const eng::Display* display = eng::Display::of(world);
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
        retryKept();
        if (++frames == 1) {
            firstFrameMs = msSinceStart();
            startupMark("first frame presented");
        }
        const double budget = display ? display->frameBudgetSeconds() : 0.0;
        if (!o.fixedDt && budget > 0)
            std::this_thread::sleep_until(last + std::chrono::microseconds(std::lround(budget * 1e6)));
    }
    return frames;
}
// A windowed run's event pump goes first, so events reach the systems before anything else
// in the frame; the window listens for resizes and F11.
eng::SdlEventPump& addEventPump(eng::World& world, Window& window) {
    auto& pump = world.addSubsystem(std::make_unique<eng::SdlEventPump>());
    pump.addListener(window);
    return pump;
}

// The renderer goes last, so it draws what the other systems produced this frame.
eng::Renderer& addRenderer(eng::World& world, Window& window) {
    auto& renderer = world.addSubsystem(std::make_unique<eng::Renderer>(window));
    renderer.setSources(renderSources());
    // A phone short of memory gets the GL copies back; the next frame uploads what it draws.
    if (eng::Device* device = eng::Device::of(world))
        device->addCacheDropper([&renderer] { renderer.dropCaches(); });
    return renderer;
}
// What a windowed run's display choices do to its window; F11 flips the stored fullscreen
// choice, which is then applied with the rest.
void connectDisplay(eng::World& world, eng::Display& display, Window& window) {
    display.apply = [&window](const eng::Display::Modes& now, const eng::Display::Modes&) {
        window.setFullscreen(now.fullscreen);
        window.setVsync(now.vsync);
    };
    window.onFullscreenKey = [&world, &display] {
        world.settings().setInt(game::keys::Fullscreen, display.modes().fullscreen ? 0 : 1);
        content::applyGraphicsOptions(world);
    };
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
    const auto started = std::chrono::steady_clock::now();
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
    if (!o.screenshot.empty()) {
        if (std::string why = screenshotProblem(o.screenshot); !why.empty()) {
            err << "zerathon: error: cannot write the screenshot \"" << o.screenshot
                << "\": " << why << "\n";
            return 1;
        }
    }
    ConsoleLog console(err, o.verbose);
    startupMark("command line read");
    // The window comes first: without a display nothing is written.
    std::unique_ptr<Window> window;
    if (!o.headless) {
        const ScreenSize size = o.size.value_or(ScreenSize{1280, 720});
        std::string why;
        window = Window::open(size.width, size.height, o.gl, why);
        if (!window) {
            err << "zerathon: error: " << why << "\n";
            return 1;
        }
    }
    if (window) startupMark("window and GL context open");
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
    startupMark("settings store open");
    g_stop = false;
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    eng::WorldOptions wo;
    wo.seed = pickSeed(o);
    wo.settings = store.get();
    if (window) {
        window->drawableSize(wo.screenWidth, wo.screenHeight);
    } else if (o.size) {
        wo.screenWidth = o.size->width;
        wo.screenHeight = o.size->height;
    }
    // Declared after the window, so the renderer goes before its GL context does.
    eng::World world(scenes, wo);
    // The pump first, so events come before everything else in the frame; the renderer last.
    eng::SdlEventPump* pump = window ? &addEventPump(world, *window) : nullptr;
    installEngineSystems(world, pump);
    world.addSubsystem(std::make_unique<eng::TestAds>(
        world, eng::parseTestAdsMode(o.ads).value_or(eng::TestAdsMode::Test), wo.seed));
    eng::Renderer* renderer = window ? &addRenderer(world, *window) : nullptr;
    if (renderer) renderer->keepLastFrame(!o.screenshot.empty());
    auto& display = world.addSubsystem(std::make_unique<eng::Display>());
    if (window) connectDisplay(world, display, *window);
    // The render-scale flag is the player's choice from now on, as if made on the options page.
    if (o.renderScale) store->setFloat(game::keys::RenderScale, *o.renderScale);
    content::applyGraphicsOptions(world);
    startupMark("systems installed");
    // Both fonts are read before the first scene, so a damaged installation says so at once.
    for (auto style : {eng::FontStyle::Normal, eng::FontStyle::Bold}) eng::Font::get(style);
    startupMark("fonts read");
    world.loadSceneNow(*world.scenes().byIndex(scene->buildIndex));
    startupMark("first scene built");
    // Pads: SDL's own mappings and the player's file beside settings.db; a notice as they come
    // and go.
    if (window) eng::startGamepads(std::filesystem::path(dataDir) / "gamecontrollerdb.txt");
    content::buildGamepadNotice(world);
    if (!o.autopilot.empty()) content::startAutopilot(world, o.autopilot);

    const auto loopStarted = std::chrono::steady_clock::now();
    double firstFrameMs = 0;
    const long frames = runFrames(world, o, KeptChangesRetry(*store), firstFrameMs);
    const auto ended = std::chrono::steady_clock::now();
    const double loopSeconds = std::chrono::duration<double>(ended - loopStarted).count();

    int code = 0;
    if (renderer && !o.screenshot.empty() && !renderer->saveScreenshot(o.screenshot)) code = 1;
    if (o.report) {
        auto report =
            buildReport(world, frames, std::chrono::duration<double>(ended - started).count());
        report["fps"] = loopSeconds > 0 ? static_cast<double>(frames) / loopSeconds : 0.0;
        report["firstFrameMs"] = firstFrameMs;
        if (renderer) {
            report["drawCalls"] = renderer->stats().drawCalls;
            report["triangles"] = renderer->stats().triangles;
            report["instances"] = renderer->stats().instances;
            report["renderScale"] = renderer->renderScale();
            report["gl"] = eng::Renderer::glVersion();
        }
        // A stored string need not be UTF-8 (a file edited by hand); the report replaces what
        // is not, rather than failing.
        out << report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
    }
    return code;
}

} // namespace app
