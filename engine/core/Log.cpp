/*
 * Sends log lines to a console logger, to an optional file sink and to a capture buffer. The
 * public calls end in Write, which serves the capture first and then the shared logger. The
 * logger, the file sink, the capture and the on/off switch are process-wide state.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace eng {
namespace {

bool g_enabled = true;
std::string* g_capture = nullptr;
spdlog::sink_ptr g_file;

// Built on first use, so lines logged before Init work too. Lines below warn may wait in a buffer
// until a warning or error flushes them.
spdlog::logger& Logger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        auto l = std::make_shared<spdlog::logger>("frostyard", console);
        l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        l->set_level(spdlog::level::info);
        l->flush_on(spdlog::level::warn);
        return l;
    }();
    return *logger;
}

// The capture is filled even while logging is switched off, and it gets the bare message without
// time or level.
void Write(spdlog::level::level_enum level, std::string_view message) {
    if (g_capture) {
        g_capture->append(message);
        g_capture->push_back('\n');
    }
    // The message goes in as an argument, so braces inside it are not read as format fields.
    if (g_enabled) Logger().log(level, "{}", message);
}

}  // namespace

void Log::Init() { Logger(); }

void Log::AddFileSink(const std::string& path) {
    // The old sink must go first: otherwise its file would still be open during the rotation and
    // lines would reach both sinks.
    CloseFileSink();
    try {
        // Rotated at start only: a run's log stays whole in one file, whatever its size.
        constexpr size_t kNoSizeLimit = std::numeric_limits<size_t>::max();
        g_file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, kNoSizeLimit, kKeptLogs, true);
        g_file->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
        Logger().sinks().push_back(g_file);
    } catch (const spdlog::spdlog_ex& e) {
        Error("cannot open the log file {}: {}", path, e.what());
    }
}

void Log::CloseFileSink() {
    if (!g_file) return;
    auto& sinks = Logger().sinks();
    // The logger shares ownership of the sink, so both references have to be dropped before the
    // file closes.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), g_file), sinks.end());
    g_file.reset();
}

void Log::SetEnabled(bool enabled) { g_enabled = enabled; }
bool Log::Enabled() { return g_enabled; }

void Log::Info(std::string_view message) { Write(spdlog::level::info, message); }
void Log::Warn(std::string_view message) { Write(spdlog::level::warn, message); }
void Log::Error(std::string_view message) { Write(spdlog::level::err, message); }

std::string Log::Excerpt(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    // Steps back over UTF-8 continuation bytes: "abcé" is 5 bytes, so with a limit of 4 the cut
    // lands inside "é", moves to 3 and gives "abc…(5 bytes)". The marker comes on top of the
    // limit.
    size_t cut = maxBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
    return fmt::format("{}…({} bytes)", text.substr(0, cut), text.size());
}

// There is one global buffer, so only one Capture may exist at a time.
Log::Capture::Capture() { g_capture = new std::string; }
Log::Capture::~Capture() {
    delete g_capture;
    g_capture = nullptr;
}
const std::string& Log::Capture::Text() const { return *g_capture; }
bool Log::Capture::Contains(std::string_view needle) const { return g_capture->find(needle) != std::string::npos; }
int Log::Capture::Count(std::string_view needle) const {
    int n = 0;
    // Counts matches that do not overlap: "aa" occurs twice in "aaaa". The needle must not be
    // empty, since the search advances by its length.
    for (size_t at = g_capture->find(needle); at != std::string::npos; at = g_capture->find(needle, at + needle.size())) ++n;
    return n;
}
void Log::Capture::Clear() { g_capture->clear(); }

}  // namespace eng
