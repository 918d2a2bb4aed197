// How surely a tie kills: for each hazard kind of the content, ties of a standing and of a walking
// humanoid at random distances (2 to 12 units) and angles around the hazard, made by two shots 0.2 to
// 2 s apart, on a flat platform, each run until the kill or 5 s. Prints the kill rate per kind and
// overall (kills within 3 s of the second shot, over ties: ropes that hold the enemy at one end and
// the hazard at the other; a pair of shots where an end missed is counted apart, as a miss of the aim
// rather than of the pull) and the median and 90th percentile of the time from the second shot to
// the kill. Usage: tie_lab [ties per kind, default 200] [seed, default 1]
// [--misses: one line per tie that did not kill].
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/content_locator.h"
#include "base/log.h"
#include "base/reset_registry.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/loop/engine_types.h"
#include "engine/loop/game_loop.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"
#include "framework/core/bootstrap/register_framework_types.h"
#include "framework/core/save/save_manager.h"
#include "game/bootstrap/register_types.h"
#include "game/bot/tie_rig.h"
#include "game/session/game_data_manager.h"
#include "game/session/save_keys.h"

namespace {

using namespace Vantle;
using Scripts::Game::Bot::TieResult;
using Scripts::Game::Bot::TieRig;
using Scripts::Game::Bot::TieRigSettings;
using Scripts::Game::Managers::GameDataManager;
using Scripts::Game::Managers::SaveKeys;
using Tolvar::Scripts::Systems::SaveSystem::SaveManager;

constexpr double KillWindow = 3;
constexpr double TrialSeconds = 5;

// Fresh static managers and player data at level 3 (past the tutorial, whose ragdolls die on a
// timer), in the world the caller has just made.
void Fresh(std::uint64_t seed) {
    Engine::RegisterEngineTypes();
    Tolvar::Scripts::RegisterFrameworkTypes();
    Scripts::Game::RegisterTypes();
    Engine::Time::Loop::Reset(Base::DateTime::FromCivil(2026, 1, 1, 12, 0, 0));
    Engine::Random::InitState(seed);
    Base::ResetRegistry::ResetAll();
    // A consistent level-3 save: the location index goes with the level, or every scene would log
    // the mismatch as a damaged save.
    SaveManager::Save<int>(SaveKeys::CurrentLevel, 3);
    SaveManager::Save<int>(SaveKeys::CurrentLocationIndex, 2);
    GameDataManager::Initialize();
}

std::string KindName(const std::string& path) {
    std::string name = path.substr(path.find_last_of('/') + 1);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    const std::size_t i =
        std::min(values.size() - 1, static_cast<std::size_t>(p * (values.size() - 1) + 0.5));
    return values[i];
}

}  // namespace

int main(int argc, char** argv) {
    const int perKind = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1;
    const bool verbose = argc > 3 && std::string(argv[3]) == "--misses";
    Base::Log::Initialize();
    Base::Log::SetEnabled(false);  // thousands of scenes: the figures are what counts
    Engine::Resources::SetDefaultRoot(App::LocateContent(App::DefaultContentSearch()) / "Resources");
    const auto dataDir = std::filesystem::temp_directory_path() / ("vantle-tie-lab-" + std::to_string(seed));
    std::filesystem::create_directories(dataDir);
    SaveManager::Open(dataDir.string());

    std::vector<std::string> kinds;
    {
        Engine::World world;
        Fresh(seed);
        kinds = TieRig::HazardKinds();
    }
    Base::ResetRegistry::ResetAll();
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> distance(2, 12), angle(0, 360), gap(0.2f, 2);
    std::vector<double> times;
    int ties = 0, kills = 0, missedShots = 0, trial = 0;
    float fastest = 0;
    bool finite = true;
    for (const std::string& kind : kinds) {
        int kindKills = 0, kindTies = 0;
        for (int i = 0; i < perKind; ++i) {
            const TieRigSettings settings{.hazard = kind,
                                          .walking = i % 2 == 1,
                                          .distance = distance(rng),
                                          .angleDegrees = angle(rng),
                                          .tapGap = gap(rng)};
            TieResult r;
            {
                // Each tie in a world of its own; the loop goes before the world that holds the scene.
                Engine::World world;
                Fresh(seed + static_cast<unsigned>(trial++));
                Engine::GameLoop loop;
                TieRig rig(settings);
                r = rig.Run(loop, TrialSeconds);
            }
            Base::ResetRegistry::ResetAll();
            fastest = std::max(fastest, r.fastest);
            finite = finite && r.finite;
            if (!r.tied) {
                // An end missed the enemy or the hazard: the aim failed, not the pull.
                ++missedShots;
                if (verbose)
                    std::printf("  not a tie: %s %s at %.1f units, %.0f degrees\n", kind.c_str(),
                                settings.walking ? "walking" : "standing", settings.distance,
                                settings.angleDegrees);
                continue;
            }
            ++kindTies;
            if (verbose && !(r.killed && r.secondsToKill <= KillWindow))
                std::printf("  missed: %s %s at %.1f units, %.0f degrees, taps %.2f s apart: %s\n",
                            kind.c_str(), settings.walking ? "walking" : "standing", settings.distance,
                            settings.angleDegrees, settings.tapGap,
                            !r.connected            ? "the rope did not connect"
                            : r.killed              ? "killed late"
                            : r.secondsToTouch >= 0 ? "touched, did not die"
                                                    : "never touched the hazard");
            if (r.killed && r.secondsToKill <= KillWindow) {
                ++kindKills;
                ++kills;
                times.push_back(r.secondsToKill);
            }
        }
        ties += kindTies;
        std::printf("kill rate %s: %.3f\n", KindName(kind).c_str(),
                    kindTies ? static_cast<double>(kindKills) / kindTies : 0.0);
    }
    std::printf("kill rate overall: %.3f\n", ties ? static_cast<double>(kills) / ties : 0.0);
    std::printf("median time to kill: %.2f s\n", Percentile(times, 0.5));
    std::printf("p90 time to kill: %.2f s\n", Percentile(times, 0.9));
    std::printf(
        "ties: %d (and %d pairs of shots that did not tie the enemy to the hazard), fastest body: "
        "%.1f units/s, positions finite: %s\n",
        ties, missedShots, fastest, finite ? "yes" : "no");
    SaveManager::Close();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    return 0;
}
