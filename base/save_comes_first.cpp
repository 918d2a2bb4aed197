/*
 * Keeps one process-wide hold that a refused save switches on and a written save switches off. Log
 * asks for it before writing to its files and reports each line it leaves out, and SaveWritten
 * puts that count in its closing message.
 */
#include "base/save_comes_first.h"

#include <fmt/format.h>

#include <atomic>
#include <mutex>
#include <set>
#include <system_error>

#include "base/log.h"
#include "base/reset_registry.h"

namespace Vantle::Base {
namespace {
// The mutex guards the set of spare files; the atomics let the log query the hold and count lines
// without taking it.
struct SaveFirstState {
    std::mutex mutex;
    std::set<std::filesystem::path> spare;
    std::atomic<bool> holding{false};
    std::atomic<std::uint64_t> heldBack{0};
    std::string saveName;
};

// Built on first use, so a call made while other statics are still starting finds it ready.
SaveFirstState& SaveFirstShared() {
    static SaveFirstState state;
    return state;
}

[[maybe_unused]] const bool resetJoined = ResetRegistry::Join("SaveComesFirst", &SaveComesFirst::Reset);
}  // namespace

void SaveComesFirst::AddSpareFile(const std::filesystem::path& path) {
    std::lock_guard lock(SaveFirstShared().mutex);
    SaveFirstShared().spare.insert(path);
}

void SaveComesFirst::RemoveSpareFile(const std::filesystem::path& path) {
    std::lock_guard lock(SaveFirstShared().mutex);
    SaveFirstShared().spare.erase(path);
}

bool SaveComesFirst::SaveRefused(const std::string& saveName) {
    SaveFirstState& s = SaveFirstShared();
    // Further refusals during a hold delete nothing and log nothing, so a save that keeps failing
    // is announced once.
    if (s.holding) return false;
    int removed = 0;
    std::uintmax_t freed = 0;
    {
        std::lock_guard lock(s.mutex);
        for (const auto& path : s.spare) {
            // With an error code a missing file is skipped instead of throwing. Its path stays
            // registered, so a later refusal tries it again.
            std::error_code ec;
            const std::uintmax_t size = std::filesystem::file_size(path, ec);
            if (!ec && std::filesystem::remove(path, ec) && !ec) {
                ++removed;
                freed += size;
            }
        }
    }
    // Said before the hold begins, so that the log file keeps the reason for its gap when it can.
    Log::Error(fmt::format(
        "The disk has no room for the save \"{}\": the game's logs stop writing until it is saved "
        "again ({} older log cop{} removed, {} bytes freed)",
        saveName, removed, removed == 1 ? "y" : "ies", freed));
    s.saveName = saveName;
    s.heldBack = 0;
    s.holding = true;
    // True only when at least one file was removed, even if it was empty.
    return removed > 0;
}

void SaveComesFirst::SaveWritten() {
    SaveFirstState& s = SaveFirstShared();
    if (!s.holding) return;
    // Cleared before the warning is logged; otherwise that line would itself be kept out of the
    // log files.
    s.holding = false;
    Log::Warning(
        fmt::format("The save \"{}\" is written again: the game's logs go on ({} line(s) and "
                    "record(s) were left out while they held back)",
                    s.saveName, s.heldBack.load()));
}

bool SaveComesFirst::LogsHoldBack() {
    return SaveFirstShared().holding;
}

void SaveComesFirst::HeldBack() {
    ++SaveFirstShared().heldBack;
}

std::uint64_t SaveComesFirst::HeldBackCount() {
    return SaveFirstShared().heldBack;
}

// Also forgets the spare files, so they must be added again before a later refusal can remove
// them.
void SaveComesFirst::Reset() {
    SaveFirstState& s = SaveFirstShared();
    std::lock_guard lock(s.mutex);
    s.spare.clear();
    s.holding = false;
    s.heldBack = 0;
    s.saveName.clear();
}

}  // namespace Vantle::Base
