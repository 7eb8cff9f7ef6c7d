/*
 * Turns date texts and numeric stamps into instants and measures the seconds left in a day. The
 * parsers read a text through a Cursor into a WallTime, which has no zone; AsUtc, with or without
 * a numeric offset, or AsLocal then fixes the instant, and ToDateTime checks that it fits the
 * finer clock type. FormattingGMT picks the parser from marks in the text. Failed conversions come
 * back as nullopt, except in GetTo24TimeStamp, which gives 0.
 */
#include "game/framework/SelfTime.h"

#include <array>
#include <cctype>
#include <cmath>
#include <ctime>
#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace {

using namespace std::chrono;

constexpr std::array<std::string_view, 7> kDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A calendar date and a time of day as written, before any zone is applied.
struct WallTime {
    year_month_day date;
    seconds timeOfDay{0};
    std::optional<unsigned> weekday;  // 0 = Sunday, when the text names one
};

// Letters are compared without regard to case. The casts to unsigned char are needed because
// tolower is undefined for negative values, which the bytes of non-ASCII text can have.
bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// Reads a date text from left to right; every step fails without moving on a mismatch.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}
    bool AtEnd() const { return text_.empty(); }

    bool Literal(std::string_view expected) {
        // substr stops at the end of the text, so a text shorter than `expected` differs in length
        // and fails here, before remove_prefix could cut too much.
        if (!SameLetters(text_.substr(0, expected.size()), expected)) return false;
        text_.remove_prefix(expected.size());
        return true;
    }
    bool Spaces() {
        if (text_.empty() || text_.front() != ' ') return false;
        while (!text_.empty() && text_.front() == ' ') text_.remove_prefix(1);
        return true;
    }
    // Between `least` and `most` decimal digits.
    std::optional<int> Digits(size_t least, size_t most) {
        size_t n = 0;
        int value = 0;
        while (n < most && n < text_.size() && std::isdigit(static_cast<unsigned char>(text_[n])))
            value = value * 10 + (text_[n++] - '0');
        // Nothing has been consumed yet when this fails. Digits beyond `most` stay for the next
        // step: Digits(2, 2) on "123" gives 12 and leaves "3". Callers ask for at most four
        // digits, so `value` can't overflow.
        if (n < least) return std::nullopt;
        text_.remove_prefix(n);
        return value;
    }
    // The index of the three-letter name that comes next.
    template <size_t N>
    std::optional<unsigned> Name(const std::array<std::string_view, N>& names) {
        for (size_t i = 0; i < N; ++i)
            if (Literal(names[i])) return static_cast<unsigned>(i);
        return std::nullopt;
    }
    std::optional<char> OneOf(std::string_view chars) {
        if (text_.empty() || chars.find(text_.front()) == std::string_view::npos) return std::nullopt;
        const char c = text_.front();
        text_.remove_prefix(1);
        return c;
    }

private:
    std::string_view text_;
};

std::optional<WallTime> MakeWallTime(int y, unsigned mon, int d, int h, int mi, int s, std::optional<unsigned> wd) {
    const year_month_day date{year{y}, month{mon}, day{static_cast<unsigned>(d)}};
    // ok() refuses days the month lacks, such as 30 February. Only upper bounds are tested for the
    // time because Digits yields no negative numbers; a leap second written as 60 is refused.
    if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    // A weekday in the text must agree with the date: 1 January 2024 was a Monday, so "Mon" (1)
    // passes and "Tue" (2) fails.
    if (wd && weekday{sys_days{date}}.c_encoding() != *wd) return std::nullopt;
    return WallTime{date, hours{h} + minutes{mi} + seconds{s}, wd};
}

// "HH:mm:ss"
bool TimeOfDay(Cursor& c, int& h, int& mi, int& s) {
    const auto hh = c.Digits(2, 2);
    if (!hh || !c.Literal(":")) return false;
    const auto mm = c.Digits(2, 2);
    if (!mm || !c.Literal(":")) return false;
    const auto ss = c.Digits(2, 2);
    if (!ss) return false;
    // Written only after all three parts were read, so a failure leaves the caller's values
    // untouched.
    h = *hh, mi = *mm, s = *ss;
    return true;
}

// "ddd, dd MMM yyyy HH:mm:ss " - the common head of both HTTP forms.
std::optional<WallTime> HttpDateHead(Cursor& c) {
    const auto wd = c.Name(kDayNames);
    if (!wd || !c.Literal(", ")) return std::nullopt;
    const auto d = c.Digits(2, 2);
    if (!d || !c.Literal(" ")) return std::nullopt;
    const auto mon = c.Name(kMonthNames);
    if (!mon || !c.Literal(" ")) return std::nullopt;
    const auto y = c.Digits(4, 4);
    int h = 0, mi = 0, s = 0;
    // The space after the time belongs to the head, so the cursor stands right at the zone when
    // ParseWithOffset or ParseGmt goes on.
    if (!y || !c.Literal(" ") || !TimeOfDay(c, h, mi, s) || !c.Literal(" ")) return std::nullopt;
    // Name counts from 0 and chrono months from 1, so "Jan" at index 0 becomes month 1.
    return MakeWallTime(*y, *mon + 1, *d, h, mi, s, *wd);
}

// "+hh:mm", "+hhmm" or "+h:mm", as seconds east of UTC.
std::optional<seconds> ZoneOffset(Cursor& c) {
    const auto sign = c.OneOf("+-");
    if (!sign) return std::nullopt;
    const auto h = c.Digits(1, 2);
    if (!h) return std::nullopt;
    // The colon is optional, so the result is ignored. One-digit hours work only with it: "+8:00"
    // is read as 8 and 00, but in "+800" the hour takes "80" and too few digits remain for the
    // minutes.
    c.Literal(":");
    const auto m = c.Digits(2, 2);
    if (!m || *h > 14 || *m > 59) return std::nullopt;
    const seconds offset = hours{*h} + minutes{*m};
    return *sign == '-' ? -offset : offset;
}

sys_seconds AsUtc(const WallTime& wall) { return sys_days{wall.date} + wall.timeOfDay; }

// The wall time read in the device's time zone.
std::optional<sys_seconds> AsLocal(const WallTime& wall) {
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0, so 2024 is stored as 124 and January as 0.
    tm.tm_year = static_cast<int>(wall.date.year()) - 1900;
    tm.tm_mon = static_cast<int>(static_cast<unsigned>(wall.date.month())) - 1;
    tm.tm_mday = static_cast<int>(static_cast<unsigned>(wall.date.day()));
    const hh_mm_ss<seconds> t{wall.timeOfDay};
    tm.tm_hour = static_cast<int>(t.hours().count());
    tm.tm_min = static_cast<int>(t.minutes().count());
    tm.tm_sec = static_cast<int>(t.seconds().count());
    // A negative value makes mktime work out from the zone's rules whether daylight saving holds
    // on that date; a fixed 0 would shift summer times in zones that have it.
    tm.tm_isdst = -1;
    const std::time_t stamp = std::mktime(&tm);
    // mktime reports failure as -1, which is also the stamp of the last second before 1970 UTC, so
    // that second yields nullopt as well.
    if (stamp == static_cast<std::time_t>(-1)) return std::nullopt;
    return sys_seconds{seconds{stamp}};
}

// "ddd, dd MMM yyyy HH:mm:ss zzz"
std::optional<sys_seconds> ParseWithOffset(std::string_view text) {
    Cursor c(text);
    const auto wall = HttpDateHead(c);
    if (!wall) return std::nullopt;
    const auto offset = ZoneOffset(c);
    if (!offset || !c.AtEnd()) return std::nullopt;
    // An offset counts seconds east of UTC, so it is subtracted: 12:00:00 +08:00 becomes 04:00:00
    // UTC.
    return AsUtc(*wall) - *offset;
}

// "ddd, dd MMM yyyy HH:mm:ss 'GMT'"
std::optional<sys_seconds> ParseGmt(std::string_view text) {
    Cursor c(text);
    const auto wall = HttpDateHead(c);
    if (!wall || !c.Literal("GMT") || !c.AtEnd()) return std::nullopt;
    return AsUtc(*wall);
}

// "ddd MMM d HH:mm:ss yyyy" (the C library's form, day padded with a space).
std::optional<WallTime> AscTime(std::string_view text) {
    Cursor c(text);
    const auto wd = c.Name(kDayNames);
    if (!wd || !c.Spaces()) return std::nullopt;
    const auto mon = c.Name(kMonthNames);
    // Spaces accepts one or more, which covers both "Jan  1" with its padding and "Jan 12".
    if (!mon || !c.Spaces()) return std::nullopt;
    const auto d = c.Digits(1, 2);
    int h = 0, mi = 0, s = 0;
    if (!d || !c.Spaces() || !TimeOfDay(c, h, mi, s) || !c.Spaces()) return std::nullopt;
    const auto y = c.Digits(4, 4);
    if (!y || !c.AtEnd()) return std::nullopt;
    return MakeWallTime(*y, *mon + 1, *d, h, mi, s, *wd);
}

// "yyyy-MM-dd", optionally followed by ' ' or 'T' and "HH:mm:ss"; '/' may stand for '-'.
std::optional<WallTime> IsoDate(std::string_view text) {
    Cursor c(text);
    const auto y = c.Digits(4, 4);
    // Each step stays empty once an earlier one has failed, so the test of `mon` below also covers
    // the year and the separator.
    const auto sep = y ? c.OneOf("-/") : std::nullopt;
    const auto mon = sep ? c.Digits(1, 2) : std::nullopt;
    // The separator must be the same both times: "2024/1/2" is read, "2024-1/2" is refused.
    if (!mon || !c.Literal(std::string_view(&*sep, 1))) return std::nullopt;
    const auto d = c.Digits(1, 2);
    if (!d) return std::nullopt;
    int h = 0, mi = 0, s = 0;
    // Whatever follows the date must be a complete time and nothing more; a date alone keeps
    // 00:00:00.
    if (!c.AtEnd() && (!c.OneOf(" T") || !TimeOfDay(c, h, mi, s) || !c.AtEnd())) return std::nullopt;
    return MakeWallTime(*y, static_cast<unsigned>(*mon), *d, h, mi, s, std::nullopt);
}

// Any other date: the HTTP form with whatever numeric offset it carries, else a date
// without a zone, taken as the device's local time.
std::optional<sys_seconds> ParseGeneral(std::string_view text) {
    if (const auto instant = ParseWithOffset(text)) return instant;
    // AscTime and IsoDate each build their own Cursor over the whole text, so a failed attempt
    // leaves nothing consumed for the next.
    auto wall = AscTime(text);
    if (!wall) wall = IsoDate(text);
    if (!wall) return std::nullopt;
    return AsLocal(*wall);
}

// The instant as a DateTime, whose finer ticks hold fewer years than whole seconds do; nullopt
// outside them.
std::optional<SelfTime::DateTime> ToDateTime(sys_seconds instant) {
    constexpr seconds kEarliest = duration_cast<seconds>(SelfTime::DateTime::duration::min());
    constexpr seconds kLatest = duration_cast<seconds>(SelfTime::DateTime::duration::max());
    const seconds sinceEpoch = instant.time_since_epoch();
    // Compared in whole seconds, before the cast below, because going to finer ticks multiplies
    // the count and could overflow. With 64-bit nanosecond ticks the range is about 292 years
    // either side of 1970.
    if (sinceEpoch < kEarliest || sinceEpoch > kLatest) return std::nullopt;
    return SelfTime::DateTime{duration_cast<SelfTime::DateTime::duration>(sinceEpoch)};
}

std::optional<SelfTime::DateTime> StampOutOfRange(std::string_view stamp) {
    eng::Log::Error("时间戳超出可表示的范围：{}", stamp);
    return std::nullopt;
}

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

std::string WithoutGmt(std::string_view text) {
    std::string out(text);
    // The search resumes at the cut, so each "GMT" is removed in one pass. Unlike ContainsGmt,
    // this matches capitals only.
    for (size_t at = out.find("GMT"); at != std::string::npos; at = out.find("GMT", at)) out.erase(at, 3);
    return out;
}

bool ContainsGmt(std::string_view text) {
    // Written as i + 3 <= size() because size() - 3 would wrap to a huge unsigned number for texts
    // shorter than three characters.
    for (size_t i = 0; i + 3 <= text.size(); ++i)
        if (SameLetters(text.substr(i, 3), "GMT")) return true;
    return false;
}

}  // namespace

SelfTime& SelfTime::instance() {
    static SelfTime self;
    return self;
}

int64_t SelfTime::GetTimeStamp() {
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // Rounds to the nearest second instead of down, so the stamp can run up to half a second
    // ahead: 1999 ms gives 2. In the default rounding mode a tie goes to the even second, so 2500
    // ms also gives 2.
    return static_cast<int64_t>(std::nearbyint(static_cast<double>(ms) / 1000.0));
}

std::optional<SelfTime::DateTime> SelfTime::GetDateTimeByTimeStamp(int64_t seconds) const {
    // The parameter hides the duration type of the same name, hence the full std::chrono::seconds.
    if (auto instant = ToDateTime(sys_seconds{std::chrono::seconds{seconds}})) return instant;
    return StampOutOfRange(fmt::format("{}", seconds));
}

std::optional<SelfTime::DateTime> SelfTime::GetDateTimeByTimeStamp(duration<double, std::milli> milliseconds) const {
    const double ticks = duration<double, DateTime::period>(milliseconds).count();
    // This is 2 to the power of the tick type's value bits, 2^63 for a 64-bit type. Casting a
    // double of that size or more to the integer would be undefined, so the test comes before the
    // cast.
    const double limit = std::ldexp(1.0, std::numeric_limits<DateTime::rep>::digits);  // NaN fails too
    if (!(std::abs(ticks) < limit)) return StampOutOfRange(fmt::format("{} ms", milliseconds.count()));
    return DateTime{DateTime::duration{static_cast<DateTime::rep>(ticks)}};  // toward zero
}

std::optional<SelfTime::DateTime> SelfTime::FormattingGMT(std::string_view header) {
    std::string text(TrimSpaces(header));
    std::optional<sys_seconds> (*parse)(std::string_view) = ParseGeneral;
    // "+0" marks a numeric offset. For "Wed, 03 Jan 2024 12:00:00 GMT+08:00" the word is cut,
    // "12:00:00 +08:00" remains at the end, and ParseWithOffset gives 04:00:00 UTC. Offsets such
    // as "+10:00" don't match here; without "GMT" they reach ParseWithOffset through ParseGeneral.
    if (text.find("+0") != std::string::npos) {
        text = WithoutGmt(text);
        // Removing "GMT" may leave a space at either end.
        text = std::string(TrimSpaces(text));
        parse = ParseWithOffset;
    }
    // Tested after the cut above, so a "GMT" removed there no longer counts and the offset
    // decides.
    if (ContainsGmt(text)) parse = ParseGmt;
    const auto instant = parse(text);
    // Unreadable and out-of-range dates both fall through to the log lines; whether `instant` is
    // set selects the message.
    if (const auto inRange = instant ? ToDateTime(*instant) : std::nullopt) return inRange;
    eng::Log::Error("{}：{}", instant ? "日期超出可表示的范围" : "无法解析日期", eng::Log::Excerpt(header));
    eng::Log::Error("时间转换错误...");
    return std::nullopt;
}

int64_t SelfTime::GetTo24TimeStamp(year_month_day day) const {
    // Takes the day's last second in the device's zone. On that day at 23:00:00 the result is
    // 3599; for a day already past it is negative.
    const auto endOfDay = AsLocal(WallTime{day, hours{23} + minutes{59} + seconds{59}, std::nullopt});
    const auto instant = endOfDay ? ToDateTime(*endOfDay) : std::nullopt;
    // 0 is also the regular result during the last second of the day, so callers can't tell a
    // failed conversion from it.
    if (!instant) return 0;
    return duration_cast<seconds>(*instant - system_clock::now()).count();
}

int64_t SelfTime::GetTo24TimeStampByTimeStamp(int64_t stamp) const {
    // The day is the stamp's date in UTC. floor rounds toward the past, so stamps below zero also
    // land on their own day: -1 gives 31 December 1969.
    const year_month_day day{floor<days>(sys_seconds{seconds{stamp}})};
    const int64_t result = GetTo24TimeStamp(day);
    eng::Log::Info("举例24点还有{}", result);
    return result;
}

year_month_day SelfTime::LocalDate(DateTime time) {
    const std::time_t stamp = system_clock::to_time_t(time);
    std::tm tm{};
    // localtime_r fills the local `tm` instead of the static buffer localtime shares between
    // calls, so calls on other threads can't overwrite it.
    localtime_r(&stamp, &tm);
    return year_month_day{year{tm.tm_year + 1900}, month{static_cast<unsigned>(tm.tm_mon + 1)},
                          day{static_cast<unsigned>(tm.tm_mday)}};
}
