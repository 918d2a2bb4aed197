#include "base/date_time.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace Vantle::Base {
namespace {
// Days from 0001-01-01 to the given civil date (Howard Hinnant's days_from_civil, shifted).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const std::int64_t daysFrom1970 = era * 146097 + static_cast<std::int64_t>(doe) - 719468;
    return daysFrom1970 + 719162;  // 0001-01-01 is 719162 days before 1970-01-01
}

struct Civil {
    std::int64_t y;
    unsigned m, d;
};

Civil CivilFromDays(std::int64_t daysFromYear1) {
    std::int64_t z = daysFromYear1 - 719162 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {y + (m <= 2), m, d};
}

bool ReadInt(std::string_view s, std::size_t pos, std::size_t len, int& out) {
    if (pos + len > s.size()) return false;
    auto r = std::from_chars(s.data() + pos, s.data() + pos + len, out);
    return r.ec == std::errc() && r.ptr == s.data() + pos + len;
}
}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, int ms) {
    std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    std::int64_t secs = days * 86'400 + hour * 3600 + minute * 60 + second;
    return {secs * TicksPerSecond + static_cast<std::int64_t>(ms) * 10'000};
}

std::optional<DateTime> DateTime::Parse(std::string_view s) {
    int y, mo, d, h = 0, mi = 0, sec = 0;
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
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (d < 1 || d > kDays[mo - 1] + (mo == 2 && leap ? 1 : 0)) return std::nullopt;
    DateTime t = FromCivil(y, mo, d, h, mi, sec);
    t.ticks += fraction;
    return t;
}

DateTime DateTime::SystemNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t tt = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&tt, &local);
    auto sub =
        std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % 1'000'000;
    DateTime t = FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                           local.tm_sec);
    t.ticks += sub * 10;
    return t;
}

int DateTime::Year() const {
    return static_cast<int>(CivilFromDays(ticks / TicksPerDay).y);
}
int DateTime::Month() const {
    return static_cast<int>(CivilFromDays(ticks / TicksPerDay).m);
}
int DateTime::Day() const {
    return static_cast<int>(CivilFromDays(ticks / TicksPerDay).d);
}

std::string DateTime::ToIso8601() const {
    Civil c = CivilFromDays(ticks / TicksPerDay);
    char buf[64];  // room for any field values, so the format never truncates
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d.%07lld", static_cast<int>(c.y), c.m, c.d,
                  Hour(), Minute(), Second(), static_cast<long long>(ticks % TicksPerSecond));
    return buf;
}

}  // namespace Vantle::Base
