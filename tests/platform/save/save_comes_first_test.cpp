#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "base/log.h"
#include "base/save_comes_first.h"
#include "platform/files/json_lines_file.h"
#include "platform/save/save_file.h"
#include "tests/platform/save/temp_dir.h"
#include "tests/support/engine_fixture.h"

using Vantle::Base::Log;
using Vantle::Base::SaveComesFirst;
using Vantle::Platform::JsonLinesFile;
using Vantle::Platform::SaveFile;
using Vantle::Testing::TempDir;
namespace fs = std::filesystem;

namespace {

constexpr int kNoMount = 77;

// A disk of `bytes`: a tmpfs mounted over `at` in a mount namespace of this process's own, so that
// nothing outside the test sees it. False where this process may not mount.
bool MountSmallDisk(const fs::path& at, std::size_t bytes) {
    if (unshare(CLONE_NEWNS) != 0) return false;
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    return mount("tmpfs", at.c_str(), "tmpfs", 0, fmt::format("size={}", bytes).c_str()) == 0;
}

// Writes into `file` until the disk refuses.
void FillTheDisk(const fs::path& file) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    const std::string block(4096, 'f');
    while (out && std::fwrite(block.data(), 1, block.size(), out) == block.size() && std::fflush(out) == 0) {
    }
    if (out) std::fclose(out);
}

std::uintmax_t SizeOf(const fs::path& file) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    return ec ? 0 : size;
}

int CountLines(const std::vector<std::string>& lines, const std::string& part) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(part) != std::string::npos;
    }));
}

// Checks in the child: a failed check says so on stderr and ends it with 1.
#define CHILD_CHECK(condition)                                                   \
    do {                                                                         \
        if (!(condition)) {                                                      \
            std::fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #condition); \
            _exit(1);                                                            \
        }                                                                        \
    } while (false)

// The whole story on a disk that fills up: the logs' older copies make room for the save, then, with
// no room left at all, the logs stop while the save waits, and go on once it is written.
void PlayAFullDisk(const fs::path& dir) {
    CHILD_CHECK(MountSmallDisk(dir, 512 * 1024) || (_exit(kNoMount), false));
    const fs::path logPath = dir / "vantle.log";
    Log::AddFile(logPath.string());
    TempDir::WriteBytes(Log::RotatedFile(logPath.string()), std::string(64 * 1024, 'l'));
    JsonLinesFile ads(dir / "ads.jsonl", 16 * 1024);
    const nlohmann::json record{{"event", std::string(1000, 'a')}};
    for (int i = 0; i < 40; ++i) ads.Write(record);
    const fs::path adsOlder = dir / "ads.jsonl.1";
    CHILD_CHECK(fs::exists(adsOlder));

    auto file = SaveFile::Open(dir);
    CHILD_CHECK(file->Save("CurrentLevel", std::int32_t{1}));
    FillTheDisk(dir / "filler-1");

    // The first refusal: the older copies go and the same save is written with their room.
    Log::StartCapture();
    CHILD_CHECK(file->Save("Big", std::string(20000, 'b')));
    auto lines = Log::StopCapture();
    CHILD_CHECK(!fs::exists(adsOlder));
    CHILD_CHECK(!fs::exists(Log::RotatedFile(logPath.string())));
    CHILD_CHECK(CountLines(lines, "no room for the save") == 1);
    CHILD_CHECK(file->WaitingChanges() == 0);
    CHILD_CHECK(!SaveComesFirst::LogsHoldBack());

    // No room left to give: the save waits and the logs write nothing meanwhile, said once.
    FillTheDisk(dir / "filler-2");
    Log::StartCapture();
    CHILD_CHECK(!file->Save("Bigger", std::string(200000, 'B')));
    CHILD_CHECK(!file->Save("CurrentLevel", std::int32_t{2}));
    CHILD_CHECK(SaveComesFirst::LogsHoldBack());
    const std::uintmax_t adsHeld = SizeOf(dir / "ads.jsonl"), logHeld = SizeOf(logPath);
    ads.Write(record);
    Log::Error("a line while the save waits");
    CHILD_CHECK(SizeOf(dir / "ads.jsonl") == adsHeld);
    CHILD_CHECK(SizeOf(logPath) == logHeld);

    // Room again: the waiting save goes first, then the logs go on.
    fs::remove(dir / "filler-1");
    fs::remove(dir / "filler-2");
    CHILD_CHECK(file->Save("CurrentLevel", std::int32_t{3}));
    lines = Log::StopCapture();
    CHILD_CHECK(CountLines(lines, "no room for the save") == 1);
    CHILD_CHECK(CountLines(lines, "the game's logs go on (4 line(s) and record(s)") == 1);
    CHILD_CHECK(!SaveComesFirst::LogsHoldBack());
    ads.Write(record);
    CHILD_CHECK(SizeOf(dir / "ads.jsonl") > adsHeld);
    CHILD_CHECK(SizeOf(logPath) > logHeld);
    CHILD_CHECK(TempDir::ReadBytes(logPath).find("held back after 2 failed write(s) are written now") !=
                std::string::npos);
    file.reset();
    file = SaveFile::Open(dir);
    CHILD_CHECK(file->Load("CurrentLevel", std::int32_t{0}) == 3);
    CHILD_CHECK(file->Load("Bigger", std::string()).size() == 200000);
}

// A save opened on a full disk, as the game starts and before any log is open, takes the room of the
// logs' older copies and is kept on disk: a fresh one, and one saved before.
void OpenASaveOnAFullDisk(const fs::path& dir, bool savedBefore) {
    CHILD_CHECK(MountSmallDisk(dir, 256 * 1024) || (_exit(kNoMount), false));
    if (savedBefore) CHILD_CHECK(SaveFile::Open(dir)->Save("CurrentLevel", std::int32_t{3}));
    fs::create_directories(dir / "analytics");
    TempDir::WriteBytes(dir / "ads.jsonl.1", std::string(40 * 1024, 'a'));
    TempDir::WriteBytes(dir / "analytics" / "firebase.jsonl.1", std::string(40 * 1024, 'f'));
    FillTheDisk(dir / "filler");

    Log::StartCapture();
    auto file = SaveFile::Open(dir);
    auto lines = Log::StopCapture();
    CHILD_CHECK(!file->InMemory());
    CHILD_CHECK(!fs::exists(dir / "ads.jsonl.1") && !fs::exists(dir / "analytics" / "firebase.jsonl.1"));
    CHILD_CHECK(CountLines(lines, "no room for the save") == 1);
    CHILD_CHECK(file->Load("CurrentLevel", std::int32_t{0}) == (savedBefore ? 3 : 0));
    CHILD_CHECK(file->Save("CurrentLevel", std::int32_t{4}));
    file.reset();
    CHILD_CHECK(SaveFile::Open(dir)->Load("CurrentLevel", std::int32_t{0}) == 4);
}

// Runs `story` in a child process; a child that may not mount skips the test.
void InAChild(const std::function<void()>& story) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        story();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kNoMount) GTEST_SKIP() << "this process may not mount a small disk";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the failed check above";
}

class SaveComesFirstTest : public Vantle::Testing::EngineTest {
protected:
    TempDir dir;
};

TEST_F(SaveComesFirstTest, OnAFullDiskTheLogsGiveTheirRoomToTheSaveAndWaitForIt) {
    InAChild([&] { PlayAFullDisk(dir.Path()); });
}

TEST_F(SaveComesFirstTest, ASaveOpenedOnAFullDiskIsKeptOnDisk) {
    InAChild([&] { OpenASaveOnAFullDisk(dir.Path(), false); });
    InAChild([&] { OpenASaveOnAFullDisk(dir.Path(), true); });
}

}  // namespace
