// Cost of the save store as the game sees it: one SaveManager call on a real file in a temp folder.
// Each Save is a durable commit (WAL, synchronous=FULL), so its time is mostly the fsync; the Save
// benchmark times one call per repetition, so the median and p99 across repetitions are per-call
// latencies rather than averages. A level's result is one batch, so it costs one commit as well.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/core/save/save_batch.h"
#include "framework/core/save/save_manager.h"
#include "framework/core/save/tolvar_save_keys.h"
#include "game/session/save_keys.h"

using Tolvar::Scripts::Systems::SaveSystem::SaveBatch;
using Tolvar::Scripts::Systems::SaveSystem::SaveManager;
using Tolvar::Scripts::Systems::SaveSystem::TolvarSaveKeys;
using Vantle::Scripts::Game::Managers::SaveKeys;

namespace {

// The store is opened once per process on a fresh folder, and removed at exit.
class BenchStore {
public:
    BenchStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vantle-save-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) folder = pattern;
        SaveManager::Open(folder);
        // A store with a realistic number of keys, so lookups walk a real b-tree.
        for (int i = 0; i < 100; ++i) SaveManager::Save<int>("OpenedSkin" + std::to_string(i), i);
    }
    ~BenchStore() {
        SaveManager::Close();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

private:
    std::filesystem::path folder;
};

void UseStore() {
    static BenchStore store;
}

double Percentile99(const std::vector<double>& values) {
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const auto rank = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(sorted.size())));
    return sorted[std::max<std::size_t>(rank, 1) - 1];
}

void BM_SaveManagerSave(benchmark::State& state) {
    UseStore();
    static float amount = 0;
    for (auto _ : state) SaveManager::Save(TolvarSaveKeys::CurrencyAmount, amount += 10.0f);
}
BENCHMARK(BM_SaveManagerSave)
    ->Iterations(1)
    ->Repetitions(1000)
    ->UseRealTime()
    ->ComputeStatistics("p99", Percentile99)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// What a won level writes: the next level, its location, the money paid for it and the progress
// record cleared, as one batch (one commit), the way the level complete screen writes them.
void BM_LevelResultBatch(benchmark::State& state) {
    UseStore();
    static int level = 1;
    static float amount = 0;
    for (auto _ : state) {
        SaveBatch batch;
        ++level;
        SaveManager::Save<int>(SaveKeys::CurrentLevel, level);
        SaveManager::Save<int>(SaveKeys::CurrentLocationIndex, level % 90);
        SaveManager::Save(TolvarSaveKeys::CurrencyAmount, amount += 60.0f);
        SaveManager::Delete(SaveKeys::CurrentGamePlayProgress);
    }
}
BENCHMARK(BM_LevelResultBatch)
    ->Iterations(1)
    ->Repetitions(1000)
    ->UseRealTime()
    ->ComputeStatistics("p99", Percentile99)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_SaveManagerLoad(benchmark::State& state) {
    UseStore();
    SaveManager::Save(TolvarSaveKeys::CurrencyAmount, 1234.5f);
    for (auto _ : state) benchmark::DoNotOptimize(SaveManager::Load(TolvarSaveKeys::CurrencyAmount, 0.0f));
}
BENCHMARK(BM_SaveManagerLoad)->Repetitions(10)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
