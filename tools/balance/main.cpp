// The balancing report: every level played by the bot and by the bot with a person's thumb (15 and
// 30 pixels of scatter, up to five tries a level) on many seeds, each run its own headless game
// process, as many at once as the machine has cores.
//   balance [--seeds N] [--from L] [--to L] [--jobs N] [--limit SECONDS] [--players LIST]
//           [--tries N] [--out DIR] [--vantle PATH] [--locations DIR] [--check]
// Writes DIR/balance.csv, DIR/levels.csv, DIR/balance.png and DIR/summary.txt, and prints the
// summary with the wall time and the cores the games kept busy (their CPU time over the wall time).
// With --check it exits 1 when a goal is missed.
#include <CLI/CLI.hpp>

#include <sys/resource.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tools/balance/play_runs.h"
#include "tools/balance/report.h"

namespace {

namespace fs = std::filesystem;
using namespace Vantle::Tools::Balance;

// The game built beside this tool: <build>/tools/balance/balance → <build>/app/vantle.
fs::path DefaultGame() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path("vantle") : self.parent_path().parent_path().parent_path() / "app" / "vantle";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays every level with the bot and a random tapper and reports the difficulty curve"};
    int seeds = 20, from = 1, to = 90;
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    double limit = 90;
    bool check = false;
    int tries = 5;
    std::vector<std::string> players = {"bot", "human15", "human30"};
    fs::path out = "balance", vantle = DefaultGame();
    fs::path locations = vantle.parent_path() / "content" / "Resources" / "Locations";
    app.add_option("--seeds", seeds, "seeds per level and player (1, 2, ... N)")->check(CLI::Range(1, 1000));
    app.add_option("--from", from, "first level")->check(CLI::Range(1, 100000));
    app.add_option("--to", to, "last level")->check(CLI::Range(1, 100000));
    app.add_option("--jobs", jobs, "games run at once (default: one per core)")->check(CLI::Range(1, 1024));
    app.add_option("--limit", limit, "seconds of game time a run may take")->check(CLI::Range(5.0, 3600.0));
    app.add_option("--players", players,
                   "who plays: bot, human15, human30 (the bot with 15 or 30 px of "
                   "scatter), humanN, tapper")
        ->delimiter(',')
        ->check([](const std::string& p) { return PlayerArguments(p).empty() ? "not a player: " + p : ""; });
    app.add_option("--tries", tries, "tries a person may take at a level")->check(CLI::Range(1, 20));
    app.add_option("--locations", locations, "the folder of the Location N.json files (for the mixes)");
    app.add_option("--out", out, "folder for balance.csv, balance.png and summary.txt");
    app.add_option("--vantle", vantle, "the game's executable")->check(CLI::ExistingFile);
    app.add_flag("--check", check, "exit 1 when a goal is missed");
    CLI11_PARSE(app, argc, argv);
    if (to < from) {
        std::fprintf(stderr, "balance: --to %d comes before --from %d\n", to, from);
        return 2;
    }
    if (access(vantle.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "balance: the game %s cannot be run; build it or give --vantle\n",
                     vantle.c_str());
        return 2;
    }

    std::vector<RunSummary> runs;
    for (const std::string& player : players) {
        for (int level = to; level >= from; --level)  // the long runs first, so no core idles at the end
            for (int seed = 1; seed <= seeds; ++seed) {
                RunSummary run;
                run.level = level;
                run.player = player;
                run.seed = seed;
                runs.push_back(std::move(run));
            }
    }
    try {
        fs::create_directories(out);
        PlaySettings settings{vantle, out / "runs", limit, jobs, tries};
        const auto start = std::chrono::steady_clock::now();
        std::printf("balance: %zu runs of levels %d to %d, %d at once\n", runs.size(), from, to, jobs);
        std::vector<RunSummary> played = PlayAll(settings, runs, [&](std::size_t done) {
            if (done % 100 == 0 || done == runs.size()) {
                std::printf("  %zu/%zu\n", done, runs.size());
                std::fflush(stdout);
            }
        });
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::error_code ec;
        fs::remove(out / "runs", ec);  // empty unless a run failed; then its folder stays to be read

        std::sort(played.begin(), played.end(), [](const RunSummary& a, const RunSummary& b) {
            return std::tie(a.level, a.player, a.seed, a.attempt) <
                   std::tie(b.level, b.player, b.seed, b.attempt);
        });
        WriteCsv(out / "balance.csv", played);
        const Goals goals;
        const auto levels = FiguresByLevel(played, ReadMixes(locations, 1, to));
        WriteLevelsCsv(out / "levels.csv", levels);
        bool met = false;
        std::string text = Summary(levels, played, goals, met);
        const int errors = static_cast<int>(std::count_if(
            played.begin(), played.end(), [](const RunSummary& r) { return r.result == "error"; }));
        if (errors)
            text += std::to_string(errors) + " runs failed to play; their folders are in " +
                    (out / "runs").string() + "\n";
        if (const std::string problem = DrawCurve(out / "balance.png", levels, goals); !problem.empty())
            text += problem + "\n";
        // The cores kept busy: the CPU time of the games (waited-for children) over the wall time.
        rusage children{};
        getrusage(RUSAGE_CHILDREN, &children);
        auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
        const double cpu = seconds(children.ru_utime) + seconds(children.ru_stime);
        char timing[200];
        std::snprintf(timing, sizeof timing,
                      "%zu runs in %.1f s of wall time, %.1f cores kept busy (%d games at once, %u cores on "
                      "the machine)\n",
                      runs.size(), wall, wall > 0 ? cpu / wall : 0.0, jobs,
                      std::thread::hardware_concurrency());
        text += timing;
        std::ofstream(out / "summary.txt") << text;
        std::printf("%s", text.c_str());
        std::printf("written %s, %s, %s, %s\n", (out / "balance.csv").c_str(), (out / "levels.csv").c_str(),
                    (out / "balance.png").c_str(), (out / "summary.txt").c_str());
        return check && (!met || errors) ? 1 : 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "balance: %s\n", e.what());
        return 1;
    }
}
