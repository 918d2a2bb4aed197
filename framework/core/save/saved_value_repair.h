#pragma once
// Saved values that cannot be right (a damaged or edited save, an absurd clock): each owner checks
// what it loads and reports a repair in one log line naming the save file and the key.
#include <string>
#include <string_view>

#include "base/date_time.h"

namespace Tolvar::Scripts::Systems::SaveSystem {

/// Logs "Save file save.db: "KEY" holds VALUE, which ...; using INSTEAD instead" as an error.
void ReportRepairedValue(std::string_view key, const std::string& value, const std::string& why,
                         const std::string& instead);

/// `value` when it lies in [`min`, `max`], else `repaired` with a log line.
int RepairedInt(std::string_view key, int value, int min, int max, int repaired);

/// A saved moment that must not lie after `now` by more than `slack` seconds nor before `earliest`:
/// `value`, or `repaired` with a log line.
Vantle::Base::DateTime RepairedMoment(std::string_view key, Vantle::Base::DateTime value,
                                      Vantle::Base::DateTime earliest, Vantle::Base::DateTime now,
                                      double slack, Vantle::Base::DateTime repaired);

/// The earliest moment a save can have seen: nobody played this game before the year 2000.
inline constexpr Vantle::Base::DateTime EarliestSavedMoment{630'822'816'000'000'000};

}  // namespace Tolvar::Scripts::Systems::SaveSystem
