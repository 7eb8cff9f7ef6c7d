#pragma once
#include <fmt/format.h>
#include <string>
#include <string_view>

namespace eng {

// The engine's log: a console sink and, once a data folder is known, a file sink.
// Logging can be switched off as a whole (the game's start-up switch does so).
class Log {
public:
    // The logs of the runs before the current one that are kept beside its file.
    static constexpr size_t kKeptLogs = 3;

    static void Init();
    // Writes the log to `path` too, after moving the earlier logs aside: the previous run's
    // file becomes "name.1.log", that one "name.2.log" and so on, and the oldest beyond
    // kKeptLogs goes; so the log of a run that crashed survives the next start. A later
    // call replaces the file.
    static void AddFileSink(const std::string& path);
    static void CloseFileSink();
    static void SetEnabled(bool enabled);
    static bool Enabled();

    static void Info(std::string_view message);
    static void Warn(std::string_view message);
    static void Error(std::string_view message);

    template <typename... A>
    static void Info(fmt::format_string<A...> f, A&&... a) { Info(std::string_view(fmt::format(f, std::forward<A>(a)...))); }
    template <typename... A>
    static void Warn(fmt::format_string<A...> f, A&&... a) { Warn(std::string_view(fmt::format(f, std::forward<A>(a)...))); }
    template <typename... A>
    static void Error(fmt::format_string<A...> f, A&&... a) { Error(std::string_view(fmt::format(f, std::forward<A>(a)...))); }

    // At most `maxBytes` of the text (cut between two characters), marked and sized when it
    // was cut: what a log line quotes of an outside text that may be long.
    static std::string Excerpt(std::string_view text, size_t maxBytes = 80);

    // Tests read back what was logged.
    struct Capture {
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        const std::string& Text() const;
        bool Contains(std::string_view needle) const;
        int Count(std::string_view needle) const;
        void Clear();
    };
};

}  // namespace eng
