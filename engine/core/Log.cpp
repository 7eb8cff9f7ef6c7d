#include "engine/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>

namespace eng {
namespace {

bool g_enabled = true;
std::string* g_capture = nullptr;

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

void Write(spdlog::level::level_enum level, std::string_view message) {
    if (g_capture) {
        g_capture->append(message);
        g_capture->push_back('\n');
    }
    if (g_enabled) Logger().log(level, "{}", message);
}

}  // namespace

void Log::Init() { Logger(); }

void Log::AddFileSink(const std::string& path) {
    try {
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true);
        sink->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
        Logger().sinks().push_back(sink);
    } catch (const spdlog::spdlog_ex& e) {
        Error("cannot open the log file {}: {}", path, e.what());
    }
}

void Log::SetEnabled(bool enabled) { g_enabled = enabled; }
bool Log::Enabled() { return g_enabled; }

void Log::Info(std::string_view message) { Write(spdlog::level::info, message); }
void Log::Warn(std::string_view message) { Write(spdlog::level::warn, message); }
void Log::Error(std::string_view message) { Write(spdlog::level::err, message); }

Log::Capture::Capture() { g_capture = new std::string; }
Log::Capture::~Capture() {
    delete g_capture;
    g_capture = nullptr;
}
const std::string& Log::Capture::Text() const { return *g_capture; }
bool Log::Capture::Contains(std::string_view needle) const { return g_capture->find(needle) != std::string::npos; }
int Log::Capture::Count(std::string_view needle) const {
    int n = 0;
    for (size_t at = g_capture->find(needle); at != std::string::npos; at = g_capture->find(needle, at + needle.size())) ++n;
    return n;
}
void Log::Capture::Clear() { g_capture->clear(); }

}  // namespace eng
