/*
 * Measures the time from the last saved moment to the return and turns it into seconds, a flag and
 * a rate from 0 to 1. Initialize has to run first, because the check reads its limits through the
 * settings pointer. After that the behaviour's two actions drive the saves and the checks.
 */
#include "framework/core/offline/offline_manager.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/time/time.h"
#include "framework/core/bootstrap/require_asset.h"
#include "framework/core/bootstrap/tolvar_core.h"
#include "framework/core/bootstrap/tolvar_resources_paths.h"
#include "framework/core/save/save_manager.h"
#include "framework/core/save/saved_value_repair.h"
#include "framework/core/save/tolvar_save_keys.h"

namespace Tolvar::Scripts::Systems::OfflineSystem {

using SaveSystem::SaveManager;
using SaveSystem::TolvarSaveKeys;

namespace {
// A saved moment that is not a number or lies more than a day ahead (a damaged save, a clock set
// back) is taken as now: the time away counts from this launch.
double CheckedTime(std::string_view key, double saved, double now) {
    // With now at 1,000,000, a saved 1,086,400 is kept and 1,086,401 is replaced. A kept future
    // moment makes offlineTime negative, while the rate is clamped to 0.
    if (std::isfinite(saved) && saved <= now + 24.0 * 3600) return saved;
    SaveSystem::ReportRepairedValue(key, fmt::format("{}", saved),
                                    std::isfinite(saved) ? "lies in the future" : "is not a time",
                                    "the present time");
    return now;
}
}  // namespace

double OfflineManager::NowSeconds() {
    return static_cast<double>(Vantle::Engine::Time::Now().ticks / Vantle::Base::DateTime::TicksPerSecond);
}

void OfflineManager::Initialize() {
    settings = &RequireAsset<OfflineSettings>(TolvarResourcesPaths::OfflineSettings);
    auto* b = TolvarCore::InitializeManagerBehaviour<OfflineManagerBehaviour>();
    b->GoToOfflineAction = &OfflineManager::ProcessGoToOfflineAction;
    b->ReturnToOnlineAction = &OfflineManager::CheckOfflineThreshold;
    behaviour = b;
    CheckOfflineThreshold();
}

void OfflineManager::ProcessGoToOfflineAction() {
    double now = NowSeconds();
    SaveManager::Save<double>(TolvarSaveKeys::LastTimeOnline, now);
    // Once the threshold has passed, this moment keeps its older value, so the rate goes on
    // counting from there while LastTimeOnline moves on.
    if (!isOfflineThresholdPassed) SaveManager::Save<double>(TolvarSaveKeys::LastTimeOnlineEarnings, now);
    OnGoToOffline();
}

void OfflineManager::CheckOfflineThreshold() {
    double now = NowSeconds();
    lastTimeOnlineEarnings =
        CheckedTime(TolvarSaveKeys::LastTimeOnlineEarnings,
                    SaveManager::Load<double>(TolvarSaveKeys::LastTimeOnlineEarnings, now), now);
    lastTimeOnline = CheckedTime(TolvarSaveKeys::LastTimeOnline,
                                 SaveManager::Load<double>(TolvarSaveKeys::LastTimeOnline, now), now);
    // Subtracted as doubles first: at some 64 billion seconds neighbouring floats lie 4096 apart.
    offlineTime = static_cast<float>(now - lastTimeOnline);
    const int minDelta = settings->minDeltaSeconds;
    // For a maximum of 7200, 1800 seconds give a rate of 0.25, and 9000 are clamped to give 1.
    const int maxDelta = settings->maxDeltaSeconds;
    // The flag is only set here, and a later short trip leaves it set until Reset.
    if (offlineTime >= static_cast<float>(minDelta)) isOfflineThresholdPassed = true;
    // A zero maximum would divide by zero; such settings mean "no offline rate".
    offlineTimeRate =
        maxDelta > 0
            ? static_cast<float>(
                  std::clamp(now - lastTimeOnlineEarnings, 0.0, static_cast<double>(maxDelta)) / maxDelta)
            : 0.0f;
    // Raised after all the values are stored, so handlers read those of this return.
    OnReturnToOnline();
    if (maxDelta >= 1 && isOfflineThresholdPassed) OnOfflineThresholdPassed();
}

void OfflineManager::Reset() {
    settings = nullptr;
    behaviour = nullptr;
    lastTimeOnline = lastTimeOnlineEarnings = 0;
    isOfflineThresholdPassed = false;
    offlineTime = offlineTimeRate = 0;
    OnGoToOffline = OfflineDelegate::DoNothing();
    OnReturnToOnline = OfflineDelegate::DoNothing();
    OnOfflineThresholdPassed = OfflineDelegate::DoNothing();
}

}  // namespace Tolvar::Scripts::Systems::OfflineSystem
