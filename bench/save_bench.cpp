// Cost of the save store on the main thread, as the game sees it: SaveManager calls on a real file in
// a temp folder. The store commits to SQLite's write-ahead log with synchronous=NORMAL: a commit is an
// append to the log, with no sync; the log is copied into the file (both synced) by a worker thread
// at each level's end, when the level's result batch is written, or when the log reaches 1000 pages.
// So a Save costs the main thread a few writes into the page cache, not a trip to the disk.
//
// Prints, for one Save and for a level result's batch (the batch and the checkpoint the level's end
// asks for), the main thread's time per call (median, p99, max) and the syncs per commit, counted
// in this process (on the main thread, and in all threads), first on a quiet disk and then with a
// writer beside it that writes and syncs 1 MB at a time into the same folder.
//
// Usage: save_bench [--calls N]   (N calls per figure, default 2000)
#include <dlfcn.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "framework/core/save/save_batch.h"
#include "framework/core/save/save_manager.h"
#include "framework/core/save/tolvar_save_keys.h"
#include "game/session/save_keys.h"
#include "platform/save/save_database.h"

using Tolvar::Scripts::Systems::SaveSystem::SaveBatch;
using Tolvar::Scripts::Systems::SaveSystem::SaveManager;
using Tolvar::Scripts::Systems::SaveSystem::TolvarSaveKeys;
using Vantle::Scripts::Game::Managers::SaveKeys;

namespace {
std::atomic<long> mainThreadSyncs{0};
std::atomic<long> allSyncs{0};
thread_local bool isMainThread = false;
thread_local bool isDiskWriter = false;

void CountSync() {
    if (isDiskWriter) return;
    ++allSyncs;
    if (isMainThread) ++mainThreadSyncs;
}

template <class F>
F Next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}
}  // namespace

// SQLite calls these from its shared library; the definitions here come first, count the call and
// pass it on to the C library's.
extern "C" int fdatasync(int fd) {
    static auto next = Next<int (*)(int)>("fdatasync");
    CountSync();
    return next(fd);
}

extern "C" int fsync(int fd) {
    static auto next = Next<int (*)(int)>("fsync");
    CountSync();
    return next(fd);
}

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Writes and syncs 1 MB after 1 MB into one file, rewinding at 64 MB, until stopped.
class DiskWriter {
public:
    explicit DiskWriter(const fs::path& folder) {
        worker = std::thread([this, file = folder / "disk-writer.bin"] {
            isDiskWriter = true;
            const std::string chunk(1 << 20, 'w');
            std::FILE* out = std::fopen(file.c_str(), "wb");
            if (!out) return;
            for (int i = 0; !stop.load(); i = (i + 1) % 64) {
                if (i == 0) std::rewind(out);
                std::fwrite(chunk.data(), 1, chunk.size(), out);
                std::fflush(out);
                fdatasync(fileno(out));
            }
            std::fclose(out);
        });
    }
    ~DiskWriter() {
        stop = true;
        worker.join();
    }
    DiskWriter(const DiskWriter&) = delete;
    DiskWriter& operator=(const DiskWriter&) = delete;

private:
    std::atomic<bool> stop{false};
    std::thread worker;
};

struct Figures {
    double median = 0, p99 = 0, max = 0;
    double mainSyncsPerCommit = 0, allSyncsPerCommit = 0;
};

Figures Measure(int calls, const std::function<void()>& call) {
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(calls));
    const long mainBefore = mainThreadSyncs.load();
    const long allBefore = allSyncs.load();
    for (int i = 0; i < calls; ++i) {
        const auto start = Clock::now();
        call();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    // The last checkpoint's syncs belong to these commits too.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * ms.size()))]; };
    Figures f;
    f.median = at(0.5);
    f.p99 = at(0.99);
    f.max = ms.back();
    f.mainSyncsPerCommit = static_cast<double>(mainThreadSyncs.load() - mainBefore) / calls;
    f.allSyncsPerCommit = static_cast<double>(allSyncs.load() - allBefore) / calls;
    return f;
}

void Print(const char* what, const char* disk, const Figures& f) {
    std::printf(
        "%-18s %-13s median: %.4f ms  main thread p99: %.4f ms  max: %.3f ms  syncs per commit: %.3f on "
        "the main thread, %.3f in all\n",
        what, disk, f.median, f.p99, f.max, f.mainSyncsPerCommit, f.allSyncsPerCommit);
}

void OneSave() {
    static float amount = 0;
    SaveManager::Save(TolvarSaveKeys::CurrencyAmount, amount += 10.0f);
}

// What a won level writes: the next level, its location, the money paid for it and the progress
// record cleared, as one batch, then the checkpoint the level's end starts.
void LevelResult() {
    static int level = 1;
    static float amount = 0;
    {
        SaveBatch batch;
        ++level;
        SaveManager::Save<int>(SaveKeys::CurrentLevel, level);
        SaveManager::Save<int>(SaveKeys::CurrentLocationIndex, level % 90);
        SaveManager::Save(TolvarSaveKeys::CurrencyAmount, amount += 60.0f);
        SaveManager::Delete(SaveKeys::CurrentGamePlayProgress);
        SaveManager::Checkpoint();
    }
}
}  // namespace

int main(int argc, char** argv) {
    isMainThread = true;
    int calls = 2000;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--calls") calls = std::max(10, std::atoi(argv[i + 1]));

    std::string pattern = (fs::temp_directory_path() / "vantle-save-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 1;
    const fs::path folder = pattern;
    SaveManager::Open(folder);
    // A store with a realistic number of keys, so lookups walk a real b-tree.
    {
        SaveBatch batch;
        for (int i = 0; i < 100; ++i) SaveManager::Save<int>("OpenedSkin" + std::to_string(i), i);
    }
    std::printf("save store: journal_mode=%s, synchronous=%s, %d calls per figure, in %s\n",
                std::string(Vantle::Platform::SaveDatabase::JournalMode()).c_str(),
                Vantle::Platform::SaveDatabase::UsesLog() ? "NORMAL" : "FULL", calls, folder.c_str());

    Print("one Save", "quiet disk", Measure(calls, OneSave));
    Print("level result batch", "quiet disk", Measure(calls, LevelResult));
    {
        DiskWriter writer(folder);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        Print("one Save", "disk writer", Measure(calls, OneSave));
        Print("level result batch", "disk writer", Measure(calls, LevelResult));
    }
    SaveManager::Close();
    std::error_code ec;
    fs::remove_all(folder, ec);
    return 0;
}
