#include "platform/save/damaged_file_mover.h"

#include <fmt/format.h>

#include <array>
#include <string_view>
#include <system_error>
#include <vector>

namespace Vantle::Platform {
namespace fs = std::filesystem;

namespace {
// Side files SQLite keeps next to a database; the ones listed here carry committed or pending data.
constexpr std::array<std::string_view, 2> kDataSideFiles{"-wal", "-journal"};

fs::path WithSuffix(const fs::path& p, std::string_view suffix) {
    fs::path out = p;
    out += std::string(suffix);
    return out;
}

// A name is free only if neither it nor any side file that would travel with it exists, so that a
// moved WAL can never pair up with some other database.
bool NameIsFree(const fs::path& candidate) {
    std::error_code ec;
    if (fs::exists(candidate, ec) || ec) return false;
    for (auto suffix : kDataSideFiles)
        if (fs::exists(WithSuffix(candidate, suffix), ec) || ec) return false;
    return true;
}
}  // namespace

fs::path DamagedFileMover::StampedName(const fs::path& file, Base::DateTime now) {
    return WithSuffix(file, fmt::format(".damaged-{:04}{:02}{:02}-{:02}{:02}{:02}", now.Year(), now.Month(),
                                        now.Day(), now.Hour(), now.Minute(), now.Second()));
}

MoveAsideResult DamagedFileMover::MoveAside(const fs::path& file, Base::DateTime now) {
    const fs::path stamped = StampedName(file, now);
    fs::path target = stamped;
    for (int n = 2; !NameIsFree(target); ++n) {
        if (n > 1000) return {{}, fmt::format("no free name next to \"{}\"", stamped.string())};
        target = WithSuffix(stamped, fmt::format("-{}", n));
    }

    std::error_code ec;
    // std::filesystem::rename replaces an existing target on POSIX; the free-name check above is what
    // keeps it from overwriting (the save file is only touched by this process, on the main thread).
    // Side files go first and the database last, so that a failure part-way can be put back: a WAL
    // left without its database would be thrown away by SQLite at the next open.
    std::vector<std::string_view> moved;
    auto putBack = [&] {
        std::error_code ignored;
        for (auto suffix : moved) fs::rename(WithSuffix(target, suffix), WithSuffix(file, suffix), ignored);
    };
    for (auto suffix : kDataSideFiles) {
        const fs::path side = WithSuffix(file, suffix);
        if (!fs::exists(side, ec)) continue;
        fs::rename(side, WithSuffix(target, suffix), ec);
        if (ec) {
            putBack();
            return {{}, fmt::format("cannot move \"{}\": {}", side.string(), ec.message())};
        }
        moved.push_back(suffix);
    }
    fs::rename(file, target, ec);
    if (ec) {
        putBack();
        return {{}, ec.message()};
    }
    fs::remove(WithSuffix(file, "-shm"), ec);
    return {target, {}};
}

}  // namespace Vantle::Platform
