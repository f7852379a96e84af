/*
 * Passes each log line to every installed sink, in order of installation and on the calling
 * thread. The sinks sit in one program-wide list under numeric ids; LogCapture is a sink tied to
 * an object's lifetime.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace eng {

namespace {
struct Sinks {
    std::vector<std::pair<int, log::Sink>> list;
    int nextId = 1;
};
// Built on first use, so logging also works from the constructors of other static objects.
Sinks& sinks() {
    static Sinks s;
    return s;
}
} // namespace

namespace log {

void write(LogLevel level, std::string_view text) {
    LogLine line{level, std::string(text)};
    // Copy: a sink may remove itself while we loop.
    auto list = sinks().list;
    // Sinks added during this loop are not in the copy and start with the next line.
    for (auto& [id, sink] : list) sink(line);
}

void debug(std::string_view text) { write(LogLevel::Debug, text); }
void warning(std::string_view text) { write(LogLevel::Warning, text); }
void error(std::string_view text) { write(LogLevel::Error, text); }

int addSink(Sink sink) {
    // Ids count up from 1 and are not reused after a removal.
    int id = sinks().nextId++;
    sinks().list.emplace_back(id, std::move(sink));
    return id;
}

// An unknown id removes nothing.
void removeSink(int id) {
    auto& l = sinks().list;
    l.erase(std::remove_if(l.begin(), l.end(), [id](auto& e) { return e.first == id; }), l.end());
}

const char* levelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

} // namespace log

LogCapture::LogCapture() {
    // The sink holds this, so the capture must stay at one address until its destructor removes
    // the sink.
    id_ = log::addSink([this](const LogLine& l) { lines_.push_back(l); });
}

LogCapture::~LogCapture() { log::removeSink(id_); }

std::vector<std::string> LogCapture::texts() const {
    std::vector<std::string> out;
    for (auto& l : lines_) out.push_back(l.text);
    return out;
}

std::vector<std::string> LogCapture::texts(LogLevel level) const {
    std::vector<std::string> out;
    for (auto& l : lines_)
        if (l.level == level) out.push_back(l.text);
    return out;
}

bool LogCapture::contains(std::string_view text) const { return count(text) > 0; }

// Compares whole lines: "fire" does not count "fired".
int LogCapture::count(std::string_view text) const {
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](auto& l) { return l.text == text; }));
}

} // namespace eng
