// The settings store opened on a file of any bytes: it is used, or set aside and replaced,
// and every key it holds reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/store/SqliteSettingsStore.h"

namespace {

// A fresh directory under the system temp dir, removed with the object.
class ScratchDir {
public:
    ScratchDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "zerathon-fuzz-XXXXXX").string();
        path_ = mkdtemp(tmpl.data());
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ScratchDir dir;
    {
        std::ofstream out(dir.path() / eng::SqliteSettingsStore::kFileName, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::string error;
    auto store = eng::SqliteSettingsStore::open(dir.path(), &error);
    if (!store) return 0;
    for (const auto& entry : store->entries()) {
        store->hasKey(entry.first);
        store->getInt(entry.first, 7);
        store->getFloat(entry.first, 7.0f);
        store->getString(entry.first, "x");
    }
    store->setInt("fuzz", 1);
    return 0;
}
