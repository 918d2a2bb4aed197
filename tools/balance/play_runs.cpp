/*
 * Turns a list of runs into game processes and hands back the tries each one traced. PlayAll
 * starts worker threads that draw run numbers from one atomic counter; PlayOne gives a run its own
 * folder, starts the game there as a child process and reads the trace once that child has ended.
 * The workers share the counter, the results table and the progress count.
 */
#include "tools/balance/play_runs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

extern char** environ;

namespace Vantle::Tools::Balance {
namespace {

// Looks at the prefix alone; PlayerArguments also wants digits after it, so a bare "human" gets no
// arguments.
bool IsHuman(const std::string& player) {
    return player.rfind("human", 0) == 0;
}

// Plays one run in its own data folder and reads its tries.
std::vector<RunSummary> PlayOne(const PlaySettings& settings, const RunSummary& run) {
    namespace fs = std::filesystem;
    const fs::path folder =
        settings.workFolder / (run.player + "-" + std::to_string(run.level) + "-" + std::to_string(run.seed));
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
    // A retry also passes the result screens: ten seconds a try for them.
    const int tries = IsHuman(run.player) ? settings.humanTries : 1;
    // Five tries of 90 s give 5 * 90 + 4 * 10 = 490 s, which at 60 frames a second plus one spare
    // second is 29460 frames.
    const double seconds = tries * settings.timeLimit + (tries - 1) * 10.0;
    const std::string frames = std::to_string(static_cast<long long>(seconds * 60) + 60);
    std::vector<std::string> args = {settings.vantle.string(), "--headless"};
    for (const std::string& a : PlayerArguments(run.player)) args.push_back(a);
    args.insert(args.end(), {"--level", std::to_string(run.level), "--levels", "1", "--seed",
                             std::to_string(run.seed), "--frames", frames, "--data-dir", folder.string(),
                             "--trace", (folder / "trace.jsonl").string()});
    // These pointers lead into the strings of args, so args must not change until the game is
    // spawned.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = (folder / "run.log").string();
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // Comes after the open, so that stderr follows stdout into the log.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // The wait is skipped when the spawn failed: pid would still be 0, which waitpid takes as any
    // child of the process group.
    const bool ok =
        spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // The trace's clock starts with the first frame; the run ends with its last.
    std::vector<RunSummary> played = ReadTries(folder / "trace.jsonl", run, tries, seconds);
    if (!ok) {
        played.back().result = "error";
        played.back().failureCause = "Error";
        return played;
    }
    fs::remove_all(folder, ec);
    return played;
}

}  // namespace

std::vector<std::string> PlayerArguments(const std::string& player) {
    // The machine traces its fighting spots too: a model asked for at zero plays exactly as the bot.
    if (player == "bot") return {"--bot", "--aim-noise", "0"};
    if (player == "tapper") return {"--tapper"};
    if (IsHuman(player) && player.size() > 5 &&
        player.find_first_not_of("0123456789", 5) == std::string::npos)
        return {"--bot", "--aim-noise", player.substr(5), "--reaction", "0.3,0.6"};
    return {};
}

std::vector<RunSummary> PlayAll(const PlaySettings& settings, const std::vector<RunSummary>& runs,
                                const std::function<void(std::size_t done)>& progress) {
    std::vector<std::vector<RunSummary>> results(runs.size());
    std::atomic<std::size_t> next{0};
    std::size_t done = 0;
    std::mutex mutex;
    auto worker = [&] {
        for (std::size_t i = next++; i < runs.size(); i = next++) {
            // Each index goes to one worker and the table never grows, so this write needs no
            // lock.
            results[i] = PlayOne(settings, runs[i]);
            std::lock_guard lock(mutex);
            progress(++done);
        }
    };
    std::vector<std::thread> workers;
    for (int w = 0; w < std::max(1, settings.workers); ++w) workers.emplace_back(worker);
    for (std::thread& t : workers) t.join();
    std::vector<RunSummary> tries;
    // Joined by run index, so the order does not depend on which game ended first.
    for (auto& played : results) tries.insert(tries.end(), played.begin(), played.end());
    return tries;
}

}  // namespace Vantle::Tools::Balance
