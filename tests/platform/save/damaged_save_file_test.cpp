#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/log.h"
#include "platform/save/save_file.h"
#include "tests/platform/save/temp_dir.h"
#include "tests/support/engine_fixture.h"

using Vantle::Base::Log;
using Vantle::Platform::SaveFile;
using Vantle::Testing::TempDir;
namespace fs = std::filesystem;

namespace {

// The engine fixture sets the clock to 2026-01-01 12:00:00, so the moved-aside name is known.
constexpr const char* kStamp = ".damaged-20260101-120000";

class DamagedSaveFileTest : public Vantle::Testing::EngineTest {
protected:
    fs::path Db() const { return dir.Path() / SaveFile::FileName; }
    fs::path Moved(const std::string& extra = "") const { return Db().string() + kStamp + extra; }

    // A real save file, big enough to span many pages, closed cleanly (no WAL left).
    void WriteRealSaveFile() {
        auto file = SaveFile::Open(dir.Path());
        file->BeginBatch();
        for (int i = 0; i < 200; ++i) file->Save("key" + std::to_string(i), std::string(500, 'v'));
        file->EndBatch();
    }

    // Opens the store and checks what every damaged open must do: the original bytes sit in the
    // moved-aside file, a log line names both paths, and a fresh, persistent, empty store is running.
    void ExpectMovedAsideAndFresh(const std::string& original, const fs::path& movedTo) {
        Log::StartCapture();
        auto file = SaveFile::Open(dir.Path());
        auto lines = Log::StopCapture();

        ASSERT_TRUE(fs::exists(movedTo));
        // Compared whole, but reported by size: the bytes themselves are unreadable.
        const std::string moved = TempDir::ReadBytes(movedTo);
        EXPECT_TRUE(moved == original) << "moved " << moved.size() << " bytes of " << original.size();
        bool named = false;
        for (const auto& line : lines)
            named |= line.find(Db().string()) != std::string::npos &&
                     line.find(movedTo.string()) != std::string::npos &&
                     line.find("damaged") != std::string::npos;
        EXPECT_TRUE(named);

        EXPECT_FALSE(file->InMemory());
        EXPECT_FALSE(file->Exists("key0"));
        ASSERT_TRUE(file->Save("fresh", true));
        file.reset();
        EXPECT_TRUE(SaveFile::Open(dir.Path())->Load("fresh", false));
    }

    TempDir dir;
};

TEST_F(DamagedSaveFileTest, UnreadableFilesAreMovedAsideAndTheStoreStartsFresh) {
    struct Case {
        const char* name;
        std::function<void()> damage;
    };
    const std::vector<Case> cases{
        {"garbage bytes",
         [&] {
             std::string garbage;
             for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 7919) % 251);
             TempDir::WriteBytes(Db(), garbage);
         }},
        {"truncated save file",
         [&] {
             WriteRealSaveFile();
             fs::resize_file(Db(), fs::file_size(Db()) / 2);
         }},
        {"only the header of a save file",
         [&] {
             WriteRealSaveFile();
             fs::resize_file(Db(), 100);
         }},
        {"scribbled pages",
         [&] {
             WriteRealSaveFile();
             std::string bytes = TempDir::ReadBytes(Db());
             for (std::size_t i = 4096; i < bytes.size(); i += 97) bytes[i] = '\x5a';
             TempDir::WriteBytes(Db(), bytes);
         }},
        {"a schema format this library does not know",
         [&] {
             WriteRealSaveFile();
             std::string bytes = TempDir::ReadBytes(Db());
             bytes[47] = '\x2f';
             TempDir::WriteBytes(Db(), bytes);
         }},
        {"a key out of order, which only the full check finds",
         [&] {
             auto file = SaveFile::Open(dir.Path());
             file->BeginBatch();
             for (int i = 0; i < 200; ++i) file->Save(fmt::format("key{:03}", i), i);
             file->EndBatch();
             file.reset();
             std::string bytes = TempDir::ReadBytes(Db());
             const auto at = bytes.find("key100");
             ASSERT_NE(at, std::string::npos);
             bytes.replace(at, 6, "kez100");
             TempDir::WriteBytes(Db(), bytes);
         }},
        {"an entries table without a primary key",
         [&] {
             sqlite3* db = nullptr;
             sqlite3_open(Db().c_str(), &db);
             sqlite3_exec(db,
                          "CREATE TABLE entries (key TEXT, type TEXT, value); "
                          "INSERT INTO entries VALUES ('CurrentLevel', 'int', 6);",
                          nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
        {"a database of another program",
         [&] {
             sqlite3* db = nullptr;
             sqlite3_open(Db().c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE entries (id INTEGER); INSERT INTO entries VALUES (1);", nullptr,
                          nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir.Path());
        fs::create_directories(dir.Path());
        c.damage();
        ExpectMovedAsideAndFresh(TempDir::ReadBytes(Db()), Moved());
    }
}

TEST_F(DamagedSaveFileTest, AnEarlierDamagedFileIsNeverOverwritten) {
    TempDir::WriteBytes(Moved(), "the first damaged file");
    TempDir::WriteBytes(Moved("-2-wal"), "a WAL that another move left");
    TempDir::WriteBytes(Db(), std::string(2048, 'x'));

    ExpectMovedAsideAndFresh(std::string(2048, 'x'), Moved("-3"));
    EXPECT_EQ(TempDir::ReadBytes(Moved()), "the first damaged file");
    EXPECT_EQ(TempDir::ReadBytes(Moved("-2-wal")), "a WAL that another move left");
}

TEST_F(DamagedSaveFileTest, TheWriteAheadLogTravelsWithItsDatabase) {
    // Left behind, the old WAL would be replayed into the new file.
    TempDir::WriteBytes(Db(), std::string(2048, 'x'));
    TempDir::WriteBytes(Db().string() + "-wal", "pending frames");

    ExpectMovedAsideAndFresh(std::string(2048, 'x'), Moved());
    EXPECT_EQ(TempDir::ReadBytes(Moved("-wal")), "pending frames");
}

TEST_F(DamagedSaveFileTest, AnUnusableFolderKeepsValuesInMemoryAndTouchesNothing) {
    // The data folder's path is taken by a file: nothing can be created there.
    const fs::path blocked = dir.Path() / "blocked";
    TempDir::WriteBytes(blocked, "someone's file");

    Log::StartCapture();
    auto file = SaveFile::Open(blocked);
    auto lines = Log::StopCapture();

    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find((blocked / SaveFile::FileName).string()), std::string::npos);
    EXPECT_TRUE(file->InMemory());
    file->Save("k", 3);
    EXPECT_EQ(file->Load("k", 0), 3);
    EXPECT_EQ(TempDir::ReadBytes(blocked), "someone's file");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

// Root may read and write any file, so the refusals are tried as "nobody" in a child process when
// the tests run as root; a plain user is refused by the modes alone.
void RunAsDeniedUser(const std::function<bool()>& body) {
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && setuid(65534) != 0) _exit(3);
            _exit(body() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(DamagedSaveFileTest, AFileThisUserMayNotUseIsLeftInPlaceWithWhatToFix) {
    struct Case {
        const char* name;
        mode_t folderMode;
        mode_t fileMode;
        const char* fix;
    };
    const std::vector<Case> cases{
        {"a file the user may not read", 0777, 0600, "chmod u+rw"},
        {"a folder where the journal cannot be created", 0755, 0666, "chmod u+wx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir.Path());
        fs::create_directories(dir.Path());
        WriteRealSaveFile();
        const std::string original = TempDir::ReadBytes(Db());
        const auto before = std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator());
        chmod(Db().c_str(), c.fileMode);
        chmod(dir.Path().c_str(), c.folderMode);
        RunAsDeniedUser([&] {
            Log::StartCapture();
            auto file = SaveFile::Open(dir.Path());
            auto lines = Log::StopCapture();
            bool told = false;
            for (const auto& line : lines) {
                std::fprintf(stderr, "%s\n", line.c_str());
                told |=
                    line.find(Db().string()) != std::string::npos && line.find(c.fix) != std::string::npos;
            }
            return told && file->InMemory();
        });
        chmod(dir.Path().c_str(), 0700);
        EXPECT_EQ(TempDir::ReadBytes(Db()), original);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), before);
    }
}

}  // namespace
