// The local ad network: how each fill answers, what the viewer does, and its log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/ads/local_ad_network.h"

namespace {

using namespace Vantle::Platform;

/// Records the callbacks in order, as "loaded rewarded", "hidden rewarded" ...
struct Recorder {
    std::vector<std::string> calls;
    // The callbacks hold a pointer to this recorder, so it has to outlive the network they are
    // given to. Both users declare the recorder first, which makes it the last to be destroyed.
    AdNetworkCallbacks Callbacks() {
        AdNetworkCallbacks c;
        // Builds one handler per event name for the callbacks that take an AdInfo. The inner
        // lambda keeps only the pointer to the name, which is enough because the names are string
        // literals.
        auto add = [this](const char* what) {
            return [this, what](const AdInfo& i) {
                calls.push_back(std::string(what) + " " + ToString(i.format));
            };
        };
        c.sdkInitialized = [this](const AdSdkConfiguration&) { calls.push_back("initialized"); };
        c.loaded = add("loaded");
        c.loadFailed = [this](AdFormat f, const std::string&, const std::string&) {
            calls.push_back(std::string("load_failed ") + ToString(f));
        };
        c.displayFailed = add("display_failed");
        c.clicked = add("clicked");
        c.hidden = add("hidden");
        c.rewardReceived = add("reward");
        c.revenuePaid = add("revenue");
        return c;
    }
};

// Plays one rewarded ad from load to end and returns the callbacks in order. Update takes the
// absolute time, not a step: the load asked for at 0 is unanswered at 0.4, marked by the dash, and
// has its answer by 0.5, when the show begins.
std::vector<std::string> RunRewarded(LocalAdNetworkSettings settings, double seconds) {
    Recorder r;
    LocalAdNetwork network(settings, {});
    network.SetCallbacks(r.Callbacks());
    network.Initialize("key");
    network.Update(0);
    network.LoadAd(AdFormat::Rewarded, "unit");
    network.Update(0.4);
    r.calls.push_back("-");  // nothing before the load latency has passed
    network.Update(0.5);
    network.ShowAd(AdFormat::Rewarded, "unit", "revive");
    // With seconds at 4 this updates from 0.5 to 4.5 in 17 steps, well past the three seconds a
    // video lasts. Quarters are exact in binary, so the last step is not lost to rounding.
    for (double t = 0.5; t <= 0.5 + seconds; t += 0.25) network.Update(t);
    return r.calls;
}

TEST(LocalAdNetworkTest, EachFillAnswersAsItsNameSays) {
    using V = std::vector<std::string>;
    // NoFill fails at the load, and showing anyway answers display_failed. Fail loads but cannot
    // be shown, so it earns no revenue. Skip earns revenue as the show starts but gives no reward.
    // A click adds its own call and leaves the reward in place.
    struct Case {
        AdFill fill;
        AdViewer viewer;
        V calls;
    } cases[] = {
        {AdFill::Fill, AdViewer::Watch,
         V{"initialized", "-", "loaded rewarded", "revenue rewarded", "reward rewarded", "hidden rewarded"}},
        {AdFill::Fill, AdViewer::Click,
         V{"initialized", "-", "loaded rewarded", "revenue rewarded", "clicked rewarded", "reward rewarded",
           "hidden rewarded"}},
        {AdFill::NoFill, AdViewer::Watch,
         V{"initialized", "-", "load_failed rewarded", "display_failed rewarded"}},
        {AdFill::Fail, AdViewer::Watch, V{"initialized", "-", "loaded rewarded", "display_failed rewarded"}},
        {AdFill::Skip, AdViewer::Watch,
         V{"initialized", "-", "loaded rewarded", "revenue rewarded", "hidden rewarded"}},
    };
    for (const Case& c : cases) {
        LocalAdNetworkSettings s;
        s.fill = c.fill;
        s.viewer = c.viewer;
        EXPECT_EQ(RunRewarded(s, 4), c.calls)
            << static_cast<int>(c.fill) << "/" << static_cast<int>(c.viewer);
    }
}

TEST(LocalAdNetworkTest, AVideoRunsItsLengthUnlessTheViewerActsAndEveryStepIsLogged) {
    std::random_device rd;
    const auto log =
        std::filesystem::temp_directory_path() / ("vantle-ads-" + std::to_string(rd()) + ".jsonl");
    {
        // The inner scope destroys the network before its log is read, so the check below does not
        // depend on when the lines are flushed.
        Recorder r;
        LocalAdNetwork network({}, log);
        network.SetCallbacks(r.Callbacks());
        network.LoadAd(AdFormat::Rewarded, "unit");
        network.Update(1);
        network.ShowAd(AdFormat::Rewarded, "unit", "get_x2_money");
        // The show began at 1, so at 3.9 the video has run 2.9 of its 3 seconds and 0.1 remains.
        // The update at 4 ends it.
        network.Update(3.9);
        ASSERT_TRUE(network.Showing());
        EXPECT_NEAR(network.Showing()->remaining, 0.1, 1e-9) << "3 s from the start of the show";
        network.Update(4);
        EXPECT_FALSE(network.Showing());

        // The viewer's action applies to the next ad shown when none is on screen.
        network.ViewerAct(AdViewerAction::Close);
        network.LoadAd(AdFormat::Rewarded, "unit");
        network.Update(5);
        network.ShowAd(AdFormat::Rewarded, "unit", "revive");
        // Only 0.1 s into a three-second video, so the ad can have gone only through the close
        // asked for before it was loaded.
        network.Update(5.1);
        EXPECT_FALSE(network.Showing()) << "closed at once";
        EXPECT_EQ(r.calls.back(), "hidden rewarded");
        EXPECT_NE(r.calls[r.calls.size() - 2], "reward rewarded") << "closed early: no reward";
    }
    std::ifstream in(log);
    std::vector<std::string> events;
    // Each line of the log is a JSON object of its own. A line without an event key throws and
    // fails the test.
    for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line).at("event"));
    std::filesystem::remove(log);
    // The viewer's action is logged when it is made, ahead of the load and show it ends up
    // applying to. The second show has revenue but no reward, matching the callbacks.
    EXPECT_EQ(events, (std::vector<std::string>{"load", "loaded", "show", "revenue", "reward", "hidden",
                                                "viewer", "load", "loaded", "show", "revenue", "hidden"}));
}

}  // namespace
