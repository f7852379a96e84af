#include "content/sounds/RadioVoices.h"

#include <fstream>
#include <map>

#include "engine/core/ContentDirectory.h"
#include "engine/core/Log.h"

namespace content {

namespace {

// Empty when the game has no content folder: nothing is then looked up relative to the
// working directory.
std::filesystem::path defaultDirectory() {
    const std::filesystem::path& content = eng::contentDirectory();
    return content.empty() ? content : content / "sounds" / "radio";
}

struct Radio {
    std::filesystem::path dir = defaultDirectory();
    bool loaded = false;
    std::map<std::string, std::string, std::less<>> lines;
    std::map<std::string, eng::AudioClipPtr, std::less<>> clips;
};

Radio& radio() {
    static Radio r;
    return r;
}

// lines.tsv: a header row, then "clip<TAB>text" per call.
void loadLines(Radio& r) {
    r.loaded = true;
    std::ifstream in;
    if (!r.dir.empty()) in.open(r.dir / "lines.tsv");
    if (!in) {
        eng::log::error("cannot read radio lines " + (r.dir / "lines.tsv").string());
        return;
    }
    std::string row;
    std::getline(in, row);
    while (std::getline(in, row)) {
        if (!row.empty() && row.back() == '\r') row.pop_back();
        const auto tab = row.find('\t');
        if (tab == std::string::npos) continue;
        r.lines.emplace(row.substr(0, tab), row.substr(tab + 1));
    }
}

Radio& loadedRadio() {
    Radio& r = radio();
    if (!r.loaded) loadLines(r);
    return r;
}

} // namespace

std::filesystem::path radioDirectory() {
    return radio().dir;
}

void setRadioDirectory(std::filesystem::path dir) {
    Radio& r = radio();
    r = Radio{};
    r.dir = std::move(dir);
}

std::string radioLine(std::string_view clipName) {
    Radio& r = loadedRadio();
    auto it = r.lines.find(clipName);
    return it == r.lines.end() ? std::string() : it->second;
}

eng::AudioClipPtr radioClip(std::string_view clipName) {
    Radio& r = loadedRadio();
    // Only calls of the table have files; the name never reaches the file system otherwise.
    if (!r.lines.contains(clipName)) return nullptr;
    auto it = r.clips.find(clipName);
    if (it == r.clips.end())
        it = r.clips
                 .emplace(std::string(clipName),
                          eng::loadWav(r.dir / (std::string(clipName) + ".wav")))
                 .first;
    return it->second;
}

void dropRadioClips() {
    radio().clips.clear();
}

} // namespace content
