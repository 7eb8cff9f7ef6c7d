#pragma once
#include <fmt/format.h>
#include <string>
#include <string_view>

namespace eng {

// The engine's log: a console sink and, once a data folder is known, a file sink.
// Logging can be switched off as a whole (the game's start-up switch does so).
class Log {
public:
    static void Init();
    static void AddFileSink(const std::string& path);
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
