#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

// Unix time stamps, local dates and the HTTP date header. A date-time is an instant; "local"
// readings (the calendar day, the end of a day) use the device's time zone.
class SelfTime {
public:
    using DateTime = std::chrono::system_clock::time_point;

    static SelfTime& instance();

    // Now, in whole seconds since 1970-01-01 00:00:00 UTC (rounded, halves to even).
    static int64_t GetTimeStamp();
    // The instant `seconds` after 1970-01-01 00:00:00 UTC; nullopt (and an error line) when it
    // lies outside what a DateTime holds (about the years 1678 to 2261).
    std::optional<DateTime> GetDateTimeByTimeStamp(int64_t seconds) const;
    std::optional<DateTime> GetDateTimeByTimeStamp(std::chrono::duration<double, std::milli> milliseconds) const;
    // The instant an HTTP date header names; nullopt (and an error line) when it does not parse
    // or names a date outside what a DateTime holds.
    static std::optional<DateTime> FormattingGMT(std::string_view header);
    // Whole seconds from now until 23:59:59 (local) of that day, truncated toward zero; 0 for a
    // day outside what a DateTime holds.
    int64_t GetTo24TimeStamp(std::chrono::year_month_day day) const;
    // The same for the UTC calendar day of the stamp; logs the result.
    int64_t GetTo24TimeStampByTimeStamp(int64_t seconds) const;

    // The local calendar day of an instant.
    static std::chrono::year_month_day LocalDate(DateTime time);

private:
    SelfTime() = default;
};
