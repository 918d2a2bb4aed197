/*
 * Converts between calendar fields, ISO 8601 text and a count of 100 ns ticks. Parse and SystemNow
 * gather fields, pass them through FromCivil and add the part of a second themselves. The other
 * way, whole days are divided out of the ticks and std::chrono turns them into a date.
 */
#include "base/date_time.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace Vantle::Base {
namespace {
namespace chrono = std::chrono;

// The first day the ticks count from; the calendar arithmetic is the standard library's
// (the proleptic Gregorian calendar of std::chrono).
constexpr chrono::sys_days Year1 = chrono::sys_days{chrono::year{1} / chrono::January / 1};

// 0001-01-01 is day 0. Nothing is checked here: a day past the month's end runs on into the next
// month, so Parse validates its fields before it gets here.
std::int64_t DaysFromCivil(int y, int m, int d) {
    const chrono::year_month_day date{chrono::year{y}, chrono::month{static_cast<unsigned>(m)},
                                      chrono::day{static_cast<unsigned>(d)}};
    return (chrono::sys_days{date} - Year1).count();
}

chrono::year_month_day CivilFromDays(std::int64_t daysFromYear1) {
    return chrono::year_month_day{Year1 + chrono::days{daysFromYear1}};
}

// The number must fill the whole field: "5-" in a field of two fails, because from_chars stops
// after the 5.
bool ReadInt(std::string_view s, std::size_t pos, std::size_t len, int& out) {
    if (pos + len > s.size()) return false;
    auto r = std::from_chars(s.data() + pos, s.data() + pos + len, out);
    return r.ec == std::errc() && r.ptr == s.data() + pos + len;
}
}  // namespace

// The time fields are simply added up: day 2 of year 1 at 01:00 is 86,400 + 3,600 = 90,000
// seconds.
DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, int ms) {
    std::int64_t days = DaysFromCivil(year, month, day);
    std::int64_t secs = days * 86'400 + hour * 3600 + minute * 60 + second;
    return {secs * TicksPerSecond + static_cast<std::int64_t>(ms) * 10'000};
}

std::optional<DateTime> DateTime::Parse(std::string_view s) {
    int y, mo, d, h = 0, mi = 0, sec = 0;
    // The size is tested before s[4] and s[7] are read, since indexing a string_view checks no
    // bounds.
    if (!ReadInt(s, 0, 4, y) || s.size() < 10 || s[4] != '-' || !ReadInt(s, 5, 2, mo) || s[7] != '-' ||
        !ReadInt(s, 8, 2, d))
        return std::nullopt;
    std::int64_t fraction = 0;
    std::size_t pos = 10;
    if (pos < s.size() && (s[pos] == 'T' || s[pos] == ' ')) {
        if (!ReadInt(s, pos + 1, 2, h) || s.size() < pos + 6 || s[pos + 3] != ':' ||
            !ReadInt(s, pos + 4, 2, mi))
            return std::nullopt;
        pos += 6;
        if (pos < s.size() && s[pos] == ':') {
            if (!ReadInt(s, pos + 1, 2, sec)) return std::nullopt;
            pos += 3;
            if (pos < s.size() && s[pos] == '.') {
                ++pos;
                // Each digit is worth a tenth of the one before: ".25" adds 2 * 1,000,000 + 5 *
                // 100,000 = 2,500,000 ticks. After the seventh digit the scale is 0, so further
                // digits are read but add nothing.
                std::int64_t scale = TicksPerSecond;
                while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
                    scale /= 10;
                    fraction += (s[pos] - '0') * scale;
                    ++pos;
                }
            }
        }
    }
    // The clock is local time with no zone: an offset would silently be ignored, so only "Z" (the
    // zero offset, read as local time) may follow.
    if (pos < s.size() && s.substr(pos) != "Z") return std::nullopt;
    // from_chars reads a minus sign, so "T-1:30" reads an hour of -1.
    if (mo < 1 || mo > 12 || y < 1 || h < 0 || h > 23 || mi < 0 || mi > 59 || sec < 0 || sec > 59)
        return std::nullopt;
    // The d < 1 test comes before the cast to unsigned; ok() then applies the month's length and
    // leap years, so 2023-02-29 is refused and 2024-02-29 accepted.
    if (d < 1 || !chrono::year_month_day{chrono::year{y}, chrono::month{static_cast<unsigned>(mo)},
                                         chrono::day{static_cast<unsigned>(d)}}
                      .ok())
        return std::nullopt;
    DateTime t = FromCivil(y, mo, d, h, mi, sec);
    t.ticks += fraction;
    return t;
}

DateTime DateTime::SystemNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t tt = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&tt, &local);
    // Taken from the same clock reading as the fields, because a second reading could already lie
    // in the next second. One microsecond is ten ticks.
    auto sub =
        std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % 1'000'000;
    DateTime t = FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                           local.tm_sec);
    t.ticks += sub * 10;
    return t;
}

int DateTime::Year() const {
    return static_cast<int>(CivilFromDays(ticks / TicksPerDay).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilFromDays(ticks / TicksPerDay).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilFromDays(ticks / TicksPerDay).day()));
}

std::string DateTime::ToIso8601() const {
    const chrono::year_month_day c = CivilFromDays(ticks / TicksPerDay);
    char buf[64];  // room for any field values, so the format never truncates
    // The fraction is padded to seven digits because Parse weighs digits by position: 50 ticks
    // must be written ".0000050", not ".50".
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d.%07lld", static_cast<int>(c.year()),
                  static_cast<unsigned>(c.month()), static_cast<unsigned>(c.day()), Hour(), Minute(),
                  Second(), static_cast<long long>(ticks % TicksPerSecond));
    return buf;
}

}  // namespace Vantle::Base
