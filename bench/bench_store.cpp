// The settings store: one durable write, as the game does it when the player earns cash.

#include "BenchTargets.h"

#include "engine/store/SqliteSettingsStore.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class TempDir {
  public:
    // mkdtemp() replaces the X's in the string with the name it created. On failure path_ stays
    // empty, which callers must check.
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zr-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempDir() {
        // The error code keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

void BM_SettingsWrite(benchmark::State& state) {
    // Declared before the store, so the store is destroyed before its directory is removed.
    TempDir dir;
    // Reported as it stands when there is no directory, since open() is then not called.
    std::string error = "cannot make a temp directory";
    auto store = dir.path().empty() ? nullptr : eng::SqliteSettingsStore::open(dir.path(), &error);
    if (!store) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::int32_t cash = 0;
    for (auto _ : state)
        store->setInt("cash", cash += 1000);
}
BENCHMARK(BM_SettingsWrite);

std::vector<zrbench::Target> targets(const zrbench::Results& r) {
    auto ns = r.find("BM_SettingsWrite");
    // A missing or failed run counts as infinity, so the target prints as over instead of
    // vanishing.
    return {{"core.settings_write_us", ns == r.end() ? INFINITY : ns->second / 1000.0, 100}};
}

} // namespace

ZR_BENCH_TARGETS(targets);

ZR_BENCH_MAIN()
