// Advertising over the local ad network: the interstitial delays and cool-down, rewarded videos and
// their analytics, the watch counter, no-ads, and the game frozen under an ad.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "base/log.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"
#include "framework/core/pubsub/pub_sub_manager.h"
#include "framework/core/save/save_manager.h"
#include "framework/core/save/shared_save_keys.h"
#include "framework/services/advertising/advertising_manager.h"
#include "framework/services/advertising/advertising_settings.h"
#include "framework/services/analytics/analytics_manager.h"
#include "framework/services/analytics/analytics_services.h"
#include "framework/services/analytics/app_metrica_manager.h"
#include "framework/services/analytics/firebase_analytics_manager.h"
#include "framework/services/purchase/purchase_complete_event.h"
#include "platform/ads/local_ad_network.h"
#include "tests/framework/core/framework_fixture.h"

namespace Vantle::Testing {
namespace {

using namespace Tolvar::Scripts::Systems;
using AdvertisingSystem::AdvertisingManager;
using AnalyticsSystem::AnalyticsServices;
using SaveSystem::SaveManager;

// Runs the static advertising manager over a local network whose fill and viewer behaviour each
// test picks. Times in the tests are seconds since Launch, and a shown ad ends about three seconds
// after it starts, which is why the waits are a little longer than that.
class AdvertisingManagerTest : public FrameworkTest {
protected:
    /// Starts analytics and advertising as the launch does, over a local network with `settings`.
    Platform::LocalAdNetwork& Launch(Platform::LocalAdNetworkSettings settings = {}) {
        // The order matters. The analytics manager comes before the services that subscribe to it,
        // and those before advertising, because an event sent before its service has subscribed is
        // not queued.
        PubSubSystem::PubSubManager::Initialize();
        AnalyticsSystem::AnalyticsManager::Initialize();
        AnalyticsSystem::AppMetricaManager::Initialize();
        AnalyticsSystem::FirebaseAnalyticsManager::Initialize();
        auto network = std::make_unique<Platform::LocalAdNetwork>(settings, adsLog);
        // The reference is taken before ownership moves to the manager, so it is good only while
        // the manager keeps this network.
        Platform::LocalAdNetwork& ref = *network;
        AdvertisingManager::UseNetwork(std::move(network));
        AdvertisingManager::Initialize();
        // Real time is the measure because the time scale is 0 while an ad is up; scaled time
        // would stand still and the waiting loop would never end.
        start = Engine::Time::RealtimeSinceStartup();
        return ref;
    }
    /// Runs frames until `seconds` of real time have passed since the launch.
    void RunUntil(double seconds) {
        while (Engine::Time::RealtimeSinceStartup() - start < seconds) loop.Frame();
    }
    /// Requests an interstitial and tells whether it was shown (its callback waits for its end).
    bool InterstitialShown() {
        // Cleared for each request, so afterwards it counts the callbacks of this request alone.
        closed = 0;
        AdvertisingManager::ShowInterstitial("level_complete", [this] { ++closed; });
        // A refused request calls back at once and leaves the count at 1. A shown one has an ad up
        // and the count still at 0.
        return AdvertisingManager::IsAdShowing() && closed == 0;
    }
    /// The "result" of each AppMetrica event named `name`, in order.
    static std::vector<std::string> Results(const std::string& name) {
        std::vector<std::string> out;
        for (const auto& e : AnalyticsServices::AppMetrica().History())
            if (e.event == name) out.push_back(e.params.at("result"));
        return out;
    }
    /// Watches a rewarded video to the end at 100 s and asks for an interstitial 5 s later.
    bool InterstitialFiveSecondsAfterAVideo(int cooldown) {
        // This writes to the shared settings asset, so the usual 40 is put back before returning.
        // The checks in between do not end the function early, so that line is reached.
        Settings().interstitialShowCooldown = cooldown;
        Launch();
        RunUntil(100);
        bool rewarded = false;
        AdvertisingManager::ShowRewardedAd("revive", [&](bool success) { rewarded = success; });
        RunUntil(103.1);
        EXPECT_TRUE(rewarded);
        // The video started at 100 s and ended by 103.1 s, so this is five seconds after its end.
        RunUntil(108.1);
        const bool shown = InterstitialShown();
        Settings().interstitialShowCooldown = 40;
        return shown;
    }
    /// Plays a rewarded video over a network with `fill` and checks how it ends.
    void CheckEnding(Platform::AdFill fill, const char* result) {
        Platform::LocalAdNetworkSettings s;
        s.fill = fill;
        Launch(s);
        // The first load is asked for at 5 s and answered half a second later, so a video is ready
        // by now.
        RunUntil(6);
        std::vector<bool> answers;
        AdvertisingManager::ShowRewardedAd("revive", [&](bool success) { answers.push_back(success); });
        RunUntil(10);
        // Comparing the whole list checks two things: the answer is false, and it comes exactly
        // once.
        EXPECT_EQ(answers, std::vector<bool>{false});
        EXPECT_EQ(Engine::Time::TimeScale(), 1) << "time comes back whatever the ending";
        EXPECT_EQ(Results("video_ads_watch"), std::vector<std::string>{result});
        EXPECT_TRUE(AdvertisingManager::IsRewardedAdAvailable()) << "a new video is loaded after every show";
    }
    /// How many loads of `format` the network was asked for.
    int Loads(const std::string& format) const {
        int n = 0;
        std::ifstream in(adsLog);
        for (std::string line; std::getline(in, line);) {
            // The network's log holds one JSON object on each line. The format is read with an
            // empty default, so a record without one is not counted and does not throw.
            const auto record = nlohmann::json::parse(line);
            n += record.at("event") == "load" && record.value("format", "") == format;
        }
        return n;
    }
    // Hands out the loaded asset itself and not a copy, which is how a changed cool-down reaches
    // the manager. A test that writes to it must restore it.
    static AdvertisingSystem::AdvertisingSettings& Settings() {
        return *Engine::Resources::Load<AdvertisingSystem::AdvertisingSettings>(
            AdvertisingManager::SettingsPath);
    }

    // Callbacks received since the last interstitial request made through the helper.
    int closed = 0;
    double start = 0;
    // Built from the base class's folder, which is ready before this member is initialised.
    std::filesystem::path adsLog = dataDir / "ads.jsonl";
};

TEST_F(AdvertisingManagerTest,
       TheFirstLaunchHoldsInterstitialsBackForItsDelayThenOneFreezesTheGameTillItEnds) {
    // The times below are chosen around these two values, so the test stops here if the content
    // changes them: 50 s falls inside the 60 s delay and 61 s just past it.
    ASSERT_EQ(Settings().firstInterstitialShowDelay, 60);
    ASSERT_EQ(Settings().interstitialShowCooldown, 40);
    Launch();
    RunUntil(50);
    // An ad is loaded, so the refusal that follows can come only from the delay and not from an
    // empty network.
    ASSERT_TRUE(AdvertisingManager::IsInterstitialAvailable());
    EXPECT_FALSE(InterstitialShown());
    EXPECT_EQ(closed, 1) << "skipped: the callback comes at once";
    EXPECT_TRUE(Results("video_ads_available").empty()) << "the cool-down is checked before availability";

    RunUntil(61);
    // Half speed and not 1, so that restoring the earlier scale can be told apart from resetting
    // it to normal.
    Engine::Time::SetTimeScale(0.5f);
    ASSERT_TRUE(InterstitialShown());
    EXPECT_EQ(Engine::Time::TimeScale(), 0) << "the game is frozen under the ad";
    RunUntil(64.1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.5f);
    EXPECT_EQ(Results("video_ads_watch"), std::vector<std::string>{"watched"});
    EXPECT_EQ(AdvertisingManager::WatchedAdsCounter(), 1);
    // The ad ended at about 64 s, so with a 40 s cool-down the next one is not due before about
    // 104 s.
    EXPECT_FALSE(InterstitialShown()) << "the next one waits a whole cool-down after this one ended";
}

// 5 s after the video + 20 s of credit: short of a 40 s cool-down, past a 20 s one.
TEST_F(AdvertisingManagerTest, AWatchedRewardedVideoStillBlocksAnInterstitialUnderAFortySecondCooldown) {
    EXPECT_FALSE(InterstitialFiveSecondsAfterAVideo(40));
}

TEST_F(AdvertisingManagerTest, AWatchedRewardedVideoCountsTwentySecondsTowardsTheCooldown) {
    EXPECT_TRUE(InterstitialFiveSecondsAfterAVideo(20));
}

TEST_F(AdvertisingManagerTest, EveryRewardedRequestIsAnsweredOnceAndReported) {
    Platform::LocalAdNetworkSettings clicking;
    clicking.viewer = Platform::AdViewer::Click;
    Launch(clicking);
    std::vector<bool> answers;
    auto answer = [&](bool success) { answers.push_back(success); };
    AdvertisingManager::ShowRewardedAd("get_x2_money", answer);
    EXPECT_EQ(answers, std::vector<bool>{false}) << "nothing loaded yet: answered at once";
    RunUntil(6);  // loaded 5 s after consent and half a second of latency
    ASSERT_TRUE(AdvertisingManager::IsRewardedAdAvailable());
    AdvertisingManager::ShowRewardedAd("get_x2_money", answer);
    // Asked while the first video is still playing. This request is refused at once, so its false
    // arrives before the true of the earlier one.
    AdvertisingManager::ShowRewardedAd("revive", answer);
    EXPECT_EQ(answers, (std::vector<bool>{false, false})) << "one video at a time";
    RunUntil(9.2);
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true})) << "clicked and watched: still rewarded";
    // One entry for each request in order: nothing loaded yet, the video that played, and the one
    // refused during it. Only the middle one goes on to a start and a watch event.
    EXPECT_EQ(Results("video_ads_available"),
              (std::vector<std::string>{"not_available", "success", "not_available"}));
    EXPECT_EQ(Results("video_ads_started"), std::vector<std::string>{"start"});
    EXPECT_EQ(Results("video_ads_watch"), std::vector<std::string>{"clicked"});
    // Firebase's revenue event: the impression's revenue, unit, network and placement.
    bool revenue = false;
    // The ad unit picks out the rewarded video's impression, as the event name alone does not say
    // which ad earned the revenue.
    for (const auto& e : AnalyticsServices::Firebase().History())
        if (e.event == "purchase" && e.params.at("adUnitIdentifier") == "vantle-rewarded") {
            revenue = true;
            EXPECT_EQ(e.params.at("transaction_id"), "get_x2_money");
            EXPECT_EQ(e.params.at("currency"), "USD");
        }
    // Without this flag the checks inside the loop would pass unseen if no event matched.
    EXPECT_TRUE(revenue);
}

TEST_F(AdvertisingManagerTest, WithNoFillTheAnswerIsFalseAtOnceAndLoadsAreRetriedForEver) {
    Platform::LocalAdNetworkSettings s;
    s.fill = Platform::AdFill::NoFill;
    Launch(s);
    RunUntil(21);  // loads at 5 s, then 5 s after each failure half a second later: 10.5 s, 16 s
    std::vector<bool> answers;
    AdvertisingManager::ShowRewardedAd("revive", [&](bool success) { answers.push_back(success); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(Results("video_ads_available"), std::vector<std::string>{"not_available"});
    // The third load, at 16 s, fails at 16.5 s, so a fourth is not due before 21.5 s, just after
    // this run stops.
    EXPECT_EQ(Loads("rewarded"), 3);
}

TEST_F(AdvertisingManagerTest, AVideoThatFailsToPlayAnswersFalseAndTheNextOneLoads) {
    CheckEnding(Platform::AdFill::Fail, "failed");
}

TEST_F(AdvertisingManagerTest, AVideoClosedEarlyAnswersFalseAndTheNextOneLoads) {
    CheckEnding(Platform::AdFill::Skip, "canceled");
}

TEST_F(AdvertisingManagerTest, TheTwentiethAdOfTheFirstDayReachesBothMilestones) {
    // The first launch is set to the present moment, so the ad below falls on the first day. The
    // counter starts at 19, and one watched video brings it to 20.
    SaveManager::Save(SaveSystem::SharedSaveKeys::FirstTimeLaunchGame, Engine::Time::Now());
    SaveManager::Save(AdvertisingManager::AdsWatchCounterSaveKey, 19);
    Launch();
    RunUntil(6);
    // A request without a callback is allowed, and the ad is still counted.
    AdvertisingManager::ShowRewardedAd("revive", nullptr);
    RunUntil(9.2);
    std::vector<std::string> names;
    for (const auto& e : AnalyticsServices::Firebase().History())
        if (e.event.rfind("ads_watched", 0) == 0) names.push_back(e.event);
    EXPECT_EQ(names, (std::vector<std::string>{"ads_watched_d0_20", "ads_watched_d7_20"}));
    EXPECT_EQ(SaveManager::Load<int>(AdvertisingManager::AdsWatchCounterSaveKey, 0), 20);
}

TEST_F(AdvertisingManagerTest, TheNoAdsPurchaseTakesTheBannerAtOnceAndLeavesRewardedVideos) {
    Platform::LocalAdNetwork& network = Launch();
    RunUntil(70);
    // The banner has to be up beforehand, or finding it gone would prove nothing.
    ASSERT_TRUE(network.BannerVisible());
    // The flag is saved before the event goes out, so a listener that reads it already finds it
    // set.
    SaveManager::Save(SaveSystem::SharedSaveKeys::IsNoAdsActivated, true);
    PubSubSystem::PubSubManager::Publish(PurchaseSystem::PurchaseCompleteEvent{"vantle.no.ads", {}});
    // No frame runs after the event, so the banner must go while the event is being published.
    EXPECT_FALSE(network.BannerVisible());
    // At 70 s the first delay of 60 s is over, so it is the purchase that refuses this ad. The
    // caller still gets its callback, so a flow waiting on it goes on.
    EXPECT_FALSE(InterstitialShown());
    EXPECT_EQ(closed, 1);
    bool rewarded = false;
    AdvertisingManager::ShowRewardedAd("get_x2_money", [&](bool success) { rewarded = success; });
    RunUntil(74);
    EXPECT_TRUE(rewarded);
    EXPECT_FALSE(network.BannerVisible()) << "the banner does not come back after the video";
}

TEST_F(AdvertisingManagerTest, AWatchCountThatIsNoCountIsRepairedAndTheCountStopsAtTheTop) {
    // -1 was counted on from, with a word to no one.
    SaveManager::Save(AdvertisingManager::AdsWatchCounterSaveKey, -1);
    Base::Log::StartCapture();
    EXPECT_EQ(AdvertisingManager::WatchedAdsCounter(), 0);
    const auto lines = Base::Log::StopCapture();
    // Stops the test if nothing was logged, as the next check reads the last line.
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("\"TV_AWC\" holds -1"), std::string::npos) << lines.back();
    // The top wrapped round to a negative count at the next watched ad.
    SaveManager::Save(AdvertisingManager::AdsWatchCounterSaveKey, std::numeric_limits<int>::max());
    Launch();
    RunUntil(6);
    AdvertisingManager::ShowRewardedAd("revive", nullptr);
    RunUntil(9.2);
    // The video has been watched by now, and the count stays where it was: one more than the
    // largest int does not fit.
    EXPECT_EQ(SaveManager::Load<int>(AdvertisingManager::AdsWatchCounterSaveKey, 0),
              std::numeric_limits<int>::max());
}

}  // namespace

}  // namespace Vantle::Testing
