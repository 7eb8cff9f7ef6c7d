/*
 * Exercises header-date parsing, timestamp conversion and the current-time reading against fixed
 * expected values. A guard sets the process-wide TZ variable for the length of a test body,
 * because dates without a zone and calendar dates depend on it. Conversions report failure through
 * an empty optional, and the parsing tests pair that result with a log captured afresh for each
 * input, so a refusal must also leave its message. Results are compared as whole Unix seconds.
 */
#include "game/framework/SelfTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace {

using namespace std::chrono;

// Runs the test body in a fixed time zone and restores the previous one.
class ZoneGuard {
public:
    // POSIX zone strings count west of Greenwich as positive, so "CST-8" is eight hours ahead of
    // UTC. TZ belongs to the whole process, so no other thread may read the environment meanwhile.
    explicit ZoneGuard(const char* zone) {
        // The old value is copied into a string before setenv, which may invalidate the pointer
        // getenv returned.
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", zone, 1);
        // The C library picks up the changed variable only once tzset has run.
        tzset();
    }
    ~ZoneGuard() {
        // An unset TZ and an empty one mean different things, so a variable that was absent is
        // removed again.
        if (previous_) setenv("TZ", previous_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

// The cast truncates toward zero, dropping any fraction: 1700000000.5 s gives 1700000000.
int64_t Stamp(SelfTime::DateTime t) { return duration_cast<seconds>(t.time_since_epoch()).count(); }

constexpr int64_t k1994Nov15At081231Utc = 784887151;

}  // namespace

TEST(SelfTime, HttpDateForms) {
    ZoneGuard zone("CST-8");  // UTC+8, no daylight saving
    struct Case {
        const char* header;
        std::optional<int64_t> stamp;
    };
    // Every successful row names the same instant. For example, 10:12:31 at +02:00, 18:12:31 at
    // +1000 and 03:12:31 at -0500 all come to 08:12:31 UTC, as does a local 16:12:31 in the
    // guarded zone.
    const Case cases[] = {
        {"Tue, 15 Nov 1994 08:12:31 GMT", k1994Nov15At081231Utc},
        {"tue, 15 nov 1994 08:12:31 gmt", k1994Nov15At081231Utc},
        {"  Tue, 15 Nov 1994 08:12:31 GMT\r\n", k1994Nov15At081231Utc},
        {"Tue, 15 Nov 1994 08:12:31 +0000", k1994Nov15At081231Utc},
        {"Tue, 15 Nov 1994 08:12:31 GMT+0000", k1994Nov15At081231Utc},
        {"Tue, 15 Nov 1994 10:12:31 +02:00", k1994Nov15At081231Utc},
        {"Tue, 15 Nov 1994 09:12:31 +0100", k1994Nov15At081231Utc},
        // No zone: the general parser, read as local time (UTC+8 here).
        {"Tue Nov 15 16:12:31 1994", k1994Nov15At081231Utc},
        {"1994-11-15 16:12:31", k1994Nov15At081231Utc},
        {"1994/11/15T16:12:31", k1994Nov15At081231Utc},
        // Offsets that hold no "+0" go to the general parser, which still honours them.
        {"Tue, 15 Nov 1994 18:12:31 +1000", k1994Nov15At081231Utc},
        {"Tue, 15 Nov 1994 03:12:31 -0500", k1994Nov15At081231Utc},
        // Failures are failures, not the smallest date.
        {"", std::nullopt},
        {"not a date", std::nullopt},
        {"Wed, 15 Nov 1994 08:12:31 GMT", std::nullopt},  // 15 Nov 1994 was a Tuesday
        {"Tue, 31 Nov 1994 08:12:31 GMT", std::nullopt},
        {"Tue, 15 Nov 1994 24:12:31 GMT", std::nullopt},
        {"Tuesday, 15-Nov-94 08:12:31 GMT", std::nullopt},
        {"Tue, 15 Nov 1994 08:12:31 GMT extra", std::nullopt},
        {"Tue, 15 Nov 1994 08:12:31 +0000 PST", std::nullopt},
    };
    for (const auto& c : cases) {
        eng::Log::Capture log;
        const auto parsed = SelfTime::FormattingGMT(c.header);
        // A mismatch here ends the whole test, so below this line both optionals are either filled
        // or empty.
        ASSERT_EQ(parsed.has_value(), c.stamp.has_value()) << c.header;
        if (parsed) {
            EXPECT_EQ(Stamp(*parsed), *c.stamp) << c.header;
        }
        // The error must be logged exactly when no stamp is expected; a successful parse that logs
        // it fails too.
        EXPECT_EQ(log.Contains("时间转换错误..."), !c.stamp) << c.header;
    }
}

TEST(SelfTime, LocalDateUsesTheDeviceZone) {
    ZoneGuard zone("CST-8");
    const auto instant = SelfTime::instance().GetDateTimeByTimeStamp(int64_t{1700000000});  // 2023-11-14 22:13:20 UTC
    ASSERT_TRUE(instant);
    // Eight hours on from 22:13:20 UTC is 06:13:20 the next morning, so a date taken in UTC would
    // give the 14th and fail.
    EXPECT_EQ(SelfTime::LocalDate(*instant), year{2023} / November / day{15});
    EXPECT_EQ(Stamp(SelfTime::instance().GetDateTimeByTimeStamp(duration<double, std::milli>(1700000000500.0)).value()),
              1700000000);
}

// A date-time counts nanoseconds in 64 bits: 1677-09-21 00:12:44 to 2262-04-11 23:47:16 UTC.
TEST(SelfTime, DatesBeyondWhatADateTimeHoldsAreRefused) {
    // With a zero offset, the row that carries no zone is read as UTC like the others.
    ZoneGuard zone("UTC0");
    struct Header {
        const char* text;
        bool holds;
    };
    // The upper limit is 2^63 - 1 ns, about 9223372036.85 s, so second 9223372036 (23:47:16) fits
    // and the following one does not.
    const Header headers[] = {
        {"Fri, 11 Apr 2262 23:47:16 GMT", true},
        {"Fri, 11 Apr 2262 23:47:17 GMT", false},
        {"Tue, 29 Feb 2400 23:59:59 GMT", false},
        {"Fri, 31 Dec 9999 23:59:59 +0000", false},
        {"Wed, 22 Sep 1677 00:00:00 GMT", true},
        {"Mon, 20 Sep 1677 00:00:00 GMT", false},
        {"0001-01-01 00:00:00", false},
    };
    for (const Header& h : headers) {
        SCOPED_TRACE(h.text);
        eng::Log::Capture log;
        EXPECT_EQ(SelfTime::FormattingGMT(h.text).has_value(), h.holds);
        EXPECT_EQ(log.Contains("超出可表示的范围"), !h.holds);
    }

    const SelfTime& time = SelfTime::instance();
    // The first two values lie one second outside the range; the extremes would overflow if
    // multiplied by 10^9 before being checked.
    for (const int64_t stamp : {int64_t{9223372037}, int64_t{-9223372037}, INT64_MAX, INT64_MIN}) {
        SCOPED_TRACE(stamp);
        eng::Log::Capture log;
        EXPECT_FALSE(time.GetDateTimeByTimeStamp(stamp));
        EXPECT_TRUE(log.Contains("时间戳超出可表示的范围"));
    }
    EXPECT_EQ(Stamp(time.GetDateTimeByTimeStamp(int64_t{9223372036}).value()), 9223372036);
    EXPECT_EQ(Stamp(time.GetDateTimeByTimeStamp(int64_t{-9223372036}).value()), -9223372036);
    // 9.3e15 ms is 9.3e12 s, about a thousand times the limit. NaN compares false with everything,
    // so a check that only rejects values above or below the limits would let it through.
    for (const double ms : {9.3e15, -9.3e15, 1e300, std::numeric_limits<double>::infinity(), std::nan("")}) {
        SCOPED_TRACE(ms);
        EXPECT_FALSE(time.GetDateTimeByTimeStamp(duration<double, std::milli>(ms)));
    }
    // This call returns a plain number, so a date out of range shows up as 0.
    EXPECT_EQ(time.GetTo24TimeStamp(year{9999} / January / day{1}), 0);
}

TEST(SelfTime, TimeStampIsNow) {
    const int64_t before = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    const int64_t stamp = SelfTime::GetTimeStamp();
    const int64_t after = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    EXPECT_GE(stamp, before);
    // The two clock readings bracket the call, and the extra second leaves room for a stamp that
    // is rounded up.
    EXPECT_LE(stamp, after + 1);
}
