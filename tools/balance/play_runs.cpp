/*
 * Plays the runs by starting the game as child processes from a pool of threads. Each thread takes
 * the next index from a shared counter, plays that run in its own folder and writes the outcome
 * into the same RunSummary. The figures come from the trace the game leaves behind, while its exit
 * status decides whether the run counts as an error.
 */
#include "tools/balance/play_runs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

// POSIX leaves the declaration to the program; the children get this process's environment through
// it.
extern char** environ;

namespace Vantle::Tools::Balance {
namespace {

// Plays one run in its own data folder; true when the game exited normally.
bool PlayOne(const PlaySettings& settings, RunSummary& run) {
    namespace fs = std::filesystem;
    // Player, level and seed together make the name unique, such as "bot-12-3", so games running
    // at once do not share a folder.
    const fs::path folder =
        settings.workFolder / (run.player + "-" + std::to_string(run.level) + "-" + std::to_string(run.seed));
    std::error_code ec;
    // Clears what an earlier report left, so that an old trace cannot be read as this run's
    // result.
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
    // Turns seconds into frames at 60 a second and adds one second of slack: a limit of 90 gives
    // 5460.
    const std::string frames = std::to_string(static_cast<long long>(settings.timeLimit * 60) + 60);
    std::vector<std::string> args = {settings.vantle.string(),
                                     "--headless",
                                     run.player == "tapper" ? "--tapper" : "--bot",
                                     "--level",
                                     std::to_string(run.level),
                                     "--levels",
                                     "1",
                                     "--seed",
                                     std::to_string(run.seed),
                                     "--frames",
                                     frames,
                                     "--data-dir",
                                     folder.string(),
                                     "--trace",
                                     (folder / "trace.jsonl").string()};
    // These pointers lead into the strings of args, which must therefore stay unchanged until the
    // spawn. The list has to end with a null.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = (folder / "run.log").string();
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // The actions run in the order added, so stderr follows stdout into the log only because the
    // file is opened first.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // waitpid is reached only if a child was started. A game ended by a signal fails WIFEXITED and
    // counts as an error, like a nonzero exit code.
    const bool ok =
        spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // Read before the folder is removed, and before the error result is set so that the trace
    // cannot overwrite it.
    ReadTrace(folder / "trace.jsonl", run);
    if (!ok) {
        run.result = "error";
        run.failureCause = "Error";
        return false;
    }
    fs::remove_all(folder, ec);
    return true;
}

}  // namespace

void PlayAll(const PlaySettings& settings, std::vector<RunSummary>& runs,
             const std::function<void(std::size_t done)>& progress) {
    std::atomic<std::size_t> next{0};
    std::size_t done = 0;
    std::mutex mutex;
    auto worker = [&] {
        // The atomic increment hands each index to one thread, so the elements of runs are written
        // without a lock; the vector must not be resized meanwhile.
        for (std::size_t i = next++; i < runs.size(); i = next++) {
            PlayOne(settings, runs[i]);
            // Guards the count and also keeps the calls to progress from overlapping. The count
            // follows the order of finishing, not the order of the runs.
            std::lock_guard lock(mutex);
            progress(++done);
        }
    };
    std::vector<std::thread> workers;
    for (int w = 0; w < std::max(1, settings.workers); ++w) workers.emplace_back(worker);
    for (std::thread& t : workers) t.join();
}

}  // namespace Vantle::Tools::Balance
