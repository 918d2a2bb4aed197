#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vantle::Base {

/// A local date and time, counted in ticks of 100 ns from the start of the year 1 (the proleptic
/// Gregorian calendar), so that ticks / 10,000,000 is the seconds count the offline tracking saves.
struct DateTime {
    std::int64_t ticks = 0;

    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;

    /// The smallest date-time (0001-01-01 00:00:00), the default of unsaved dates.
    static constexpr DateTime MinValue() { return {0}; }
    /// The date-time of the given calendar fields; fields out of range are the caller's error.
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);
    /// Parses "YYYY-MM-DD", "YYYY-MM-DDTHH:MM[:SS[.fff]]" (a space may stand for the T), taken as local
    /// time. A trailing "Z" is accepted; an offset ("+05:00") is refused, since local time has none.
    static std::optional<DateTime> Parse(std::string_view iso);
    /// The machine's local time now.
    static DateTime SystemNow();

    /// "YYYY-MM-DDTHH:MM:SS.fffffff", which `Parse` reads back exactly.
    std::string ToIso8601() const;
    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    DateTime AddSeconds(double seconds) const {
        return {ticks + static_cast<std::int64_t>(seconds * static_cast<double>(TicksPerSecond))};
    }
    DateTime AddDays(double days) const { return AddSeconds(days * 86'400.0); }
    /// Calendar fields.
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((ticks % TicksPerDay) / (3600 * TicksPerSecond)); }
    int Minute() const { return static_cast<int>((ticks % (3600 * TicksPerSecond)) / (60 * TicksPerSecond)); }
    int Second() const { return static_cast<int>((ticks % (60 * TicksPerSecond)) / TicksPerSecond); }
    /// Midnight of the same day.
    DateTime Date() const { return {ticks - ticks % TicksPerDay}; }

    auto operator<=>(const DateTime&) const = default;
};

/// The local date-time the program runs at: the machine's clock, unless a source is set (the
/// engine sets its game clock, which tests and the command line can set), so that layers below
/// the engine (the save file naming a damaged file) read the same time as the game.
class LocalClock {
public:
    /// The source's time, or the machine's local time while none is set.
    static DateTime Now() { return source ? source() : DateTime::SystemNow(); }
    /// Makes `now` the source; null goes back to the machine's clock.
    static void SetSource(DateTime (*now)()) { source = now; }

private:
    static inline DateTime (*source)() = nullptr;
};

/// Seconds between two date-times (a - b).
inline double operator-(DateTime a, DateTime b) {
    return static_cast<double>(a.ticks - b.ticks) / DateTime::TicksPerSecond;
}

}  // namespace Vantle::Base
