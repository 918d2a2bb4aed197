/*
 * Checks loaded values against limits the caller passes, giving back either the value untouched or
 * the caller's replacement. A rejected value goes through `ReportRepairedValue`, which logs one
 * error line. Nothing here writes to the save, so a caller that wants the repair stored must save
 * it.
 */
#include "framework/core/save/saved_value_repair.h"

#include "base/log.h"
#include "framework/core/save/save_manager.h"

namespace Tolvar::Scripts::Systems::SaveSystem {

void ReportRepairedValue(std::string_view key, const std::string& value, const std::string& why,
                         const std::string& instead) {
    Vantle::Base::Log::Error("Save file " + SaveManager::FileName() + ": \"" + std::string(key) +
                             "\" holds " + value + ", which " + why + "; using " + instead + " instead");
}

int RepairedInt(std::string_view key, int value, int min, int max, int repaired) {
    // Both ends count as valid: with 0 to 5, a 5 passes silently and a 6 is logged and replaced.
    if (value >= min && value <= max) return value;
    ReportRepairedValue(key, std::to_string(value),
                        "is not from " + std::to_string(min) + " to " + std::to_string(max),
                        std::to_string(repaired));
    return repaired;
}

Vantle::Base::DateTime RepairedMoment(std::string_view key, Vantle::Base::DateTime value,
                                      Vantle::Base::DateTime earliest, Vantle::Base::DateTime now,
                                      double slack, Vantle::Base::DateTime repaired) {
    const bool early = value.ticks < earliest.ticks;
    // Compared in ticks, not seconds: a tick count near its end would overflow a difference.
    const auto slackTicks = static_cast<std::int64_t>(slack * Vantle::Base::DateTime::TicksPerSecond);
    // Testing `value > now` first keeps the difference positive. A value exactly `slack` ahead is
    // still accepted; one tick more is late.
    const bool late = value.ticks > now.ticks && value.ticks - now.ticks > slackTicks;
    if (!early && !late) return value;
    // If `now` itself lies before `earliest`, a value can be both early and late; the early reason
    // is then logged.
    ReportRepairedValue(key, "the tick count " + std::to_string(value.ticks),
                        early ? "is before anyone could have played" : "lies in the future",
                        repaired.ticks == now.ticks ? std::string("the present time")
                                                    : "the tick count " + std::to_string(repaired.ticks));
    return repaired;
}

}  // namespace Tolvar::Scripts::Systems::SaveSystem
