#pragma once
// The game's analytics events: level start and finish, rate-us, skin unlocks, tutorials, and the
// milestones of the first day and week and of play time. Their markers decide where they go:
// the level, rate-us, skin and tutorial events to AppMetrica (Firebase is offered them but sends
// neither parameters nor names of such events), the milestones to AppsFlyer and to Firebase by name.
#include <string>

#include "framework/services/analytics/analytics_event.h"

namespace Vantle::Scripts::Game::Analytics {

namespace A = Tolvar::Scripts::Systems::AnalyticsSystem;

/// The values shared by the level start and level finish events.
struct LevelValues {
    int levelNumber = 0;
    /// "level_" and the 1-based location number.
    std::string levelName;
    /// Level starts ever.
    int levelCount = 0;
    int levelLoop = 0;
    /// "boss" or "normal".
    std::string levelType;

    /// The values of the level being played now.
    static LevelValues Current();
};

/// "level_start", sent when the player starts a level from the menu.
class Level_startEvent final : public A::IAppMetricaEvent, public A::IFirebaseEvent {
public:
    explicit Level_startEvent(LevelValues values) : values(std::move(values)) {}
    std::string GetEventName() const override { return "level_start"; }
    A::AnalyticsParameters GetEventParameters() const override;

    LevelValues values;
};

/// "level_finish": a level won, lost for good, or left half-way when the game was closed.
class Level_finishEvent final : public A::IAppMetricaEvent, public A::IFirebaseEvent {
public:
    std::string GetEventName() const override { return "level_finish"; }
    A::AnalyticsParameters GetEventParameters() const override;

    LevelValues values;
    /// "win", "lose" or "game_closed".
    std::string result;
    /// Whole seconds since the level started.
    int time = 0;
    /// 0 to 100.
    int progress = 0;
    /// Revives used.
    int continueCount = 0;
};

/// "rate_us": the rate-us popup was answered.
class Rate_usEvent final : public A::IAppMetricaEvent, public A::IFirebaseEvent {
public:
    Rate_usEvent(int rateResult, std::string showReason)
        : rateResult(rateResult), showReason(std::move(showReason)) {}
    std::string GetEventName() const override { return "rate_us"; }
    A::AnalyticsParameters GetEventParameters() const override {
        return {{"rate_result", rateResult}, {"show_reason", showReason}};
    }

    /// Stars given; 0 when closed.
    int rateResult = 0;
    /// "new_player" or "daily_retry".
    std::string showReason;
};

/// "skin_unlock": a skin was bought or won.
class Skin_unlockEvent final : public A::IAppMetricaEvent, public A::IFirebaseEvent {
public:
    std::string GetEventName() const override { return "skin_unlock"; }
    A::AnalyticsParameters GetEventParameters() const override {
        return {{"skin_type", skinType},
                {"skin_rarity", skinRarity},
                {"unlock_type", unlockType},
                {"skin_name", skinName}};
    }

    std::string skinType;
    std::string skinRarity;
    std::string unlockType;
    std::string skinName;
};

/// "tutorial": a hazard tutorial was shown.
class TutorialEvent final : public A::IAppMetricaEvent, public A::IFirebaseEvent {
public:
    explicit TutorialEvent(std::string stepName) : stepName(std::move(stepName)) {}
    std::string GetEventName() const override { return "tutorial"; }
    A::AnalyticsParameters GetEventParameters() const override { return {{"step_name", stepName}}; }

    /// "propane_tutorial" or "box_tutorial".
    std::string stepName;
};

using LevelD030 = A::MilestoneEvent<"level_d0_30">;
using LevelD035 = A::MilestoneEvent<"level_d0_35">;
using LevelD040 = A::MilestoneEvent<"level_d0_40">;
using LevelD750 = A::MilestoneEvent<"level_d7_50">;
using LevelD760 = A::MilestoneEvent<"level_d7_60">;
using LevelD770 = A::MilestoneEvent<"level_d7_70">;
using Playtime500 = A::MilestoneEvent<"playtime_500">;
using Playtime800 = A::MilestoneEvent<"playtime_800">;
using Playtime1100 = A::MilestoneEvent<"playtime_1100">;

}  // namespace Vantle::Scripts::Game::Analytics
