/*
 * Damages save files in known ways, or takes away the rights to them, then opens them through
 * SaveFile and checks what is kept, what is logged and what is left on disk. Each test first
 * writes its files and lets go of them, then changes bytes, length or modes, and captures the log
 * around the open alone. Three outcomes are expected: an unreadable file is moved aside and an
 * empty store starts, a partly readable one has its rows copied into a fresh file, and one that
 * cannot be used in place stays untouched while values live in memory. The salvage tests read rows
 * back with SQLite directly, so that SaveFile does not vouch for itself, and close the store
 * before they do.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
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

// Gives each test its own temporary folder and the names a save file has there before and after it
// is moved aside.
class DamagedSaveFileTest : public Vantle::Testing::EngineTest {
protected:
    fs::path Db() const { return dir.Path() / SaveFile::FileName; }
    // The suffix follows the stamp, so Moved("-wal") ends in ".damaged-20260101-120000-wal" and
    // Moved("-3") is the name used when earlier ones are taken.
    fs::path Moved(const std::string& extra = "") const { return Db().string() + kStamp + extra; }

    // A real save file, big enough to span many pages, closed cleanly (no WAL left).
    void WriteRealSaveFile() {
        auto file = SaveFile::Open(dir.Path());
        file->BeginBatch();
        // 200 values of 500 characters make at least 100,000 bytes, some 25 pages of 4096. The
        // batch writes them together, and the store closes when `file` leaves the scope.
        for (int i = 0; i < 200; ++i) file->Save("key" + std::to_string(i), std::string(500, 'v'));
        file->EndBatch();
    }

    // Opens the store and checks what every damaged open must do: the original bytes sit in the
    // moved-aside file, a log line names both paths, and a fresh, persistent, empty store is running.
    void ExpectMovedAsideAndFresh(const std::string& original, const fs::path& movedTo) {
        Log::StartCapture();
        auto file = SaveFile::Open(dir.Path());
        auto lines = Log::StopCapture();

        // Stops here if nothing was moved, since the bytes read next would mean nothing.
        ASSERT_TRUE(fs::exists(movedTo));
        // Compared whole, but reported by size: the bytes themselves are unreadable.
        const std::string moved = TempDir::ReadBytes(movedTo);
        EXPECT_TRUE(moved == original) << "moved " << moved.size() << " bytes of " << original.size();
        bool named = false;
        // One single line must hold both paths and the word "damaged"; the three spread over
        // several lines do not count.
        for (const auto& line : lines)
            named |= line.find(Db().string()) != std::string::npos &&
                     line.find(movedTo.string()) != std::string::npos &&
                     line.find("damaged") != std::string::npos;
        EXPECT_TRUE(named);

        EXPECT_FALSE(file->InMemory());
        // "key0" is the first key of WriteRealSaveFile, so finding it would mean that old rows
        // leaked into the fresh store.
        EXPECT_FALSE(file->Exists("key0"));
        ASSERT_TRUE(file->Save("fresh", true));
        // The store is closed before the second open, so the value must come from disk. The
        // default is false, so a lost value cannot pass for the saved true.
        file.reset();
        EXPECT_TRUE(SaveFile::Open(dir.Path())->Load("fresh", false));
    }

    TempDir dir;
};

// Each of these files must be given up whole: nothing is salvaged, and the store starts without
// keys.
TEST_F(DamagedSaveFileTest, FilesWithNothingReadableAreMovedAsideAndTheStoreStartsFresh) {
    struct Case {
        const char* name;
        std::function<void()> damage;
    };
    const std::vector<Case> cases{
        {"garbage bytes",
         [&] {
             std::string garbage;
             // The pattern is fixed, so each run sees the same bytes. It starts with a 0 byte,
             // where an SQLite file starts with the letter S.
             for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 7919) % 251);
             TempDir::WriteBytes(Db(), garbage);
         }},
        {"cut inside its first page, the table's description with it",
         [&] {
             WriteRealSaveFile();
             // This is half of the first 4096-byte page. SQLite fills a page with cells from its
             // end, so the row describing the table goes with the second half.
             fs::resize_file(Db(), 2048);
         }},
        {"only the header of a save file",
         [&] {
             WriteRealSaveFile();
             // SQLite's file header is exactly 100 bytes long, so the file still looks like a
             // database but holds no page content.
             fs::resize_file(Db(), 100);
         }},
        {"scribbled pages",
         [&] {
             WriteRealSaveFile();
             std::string bytes = TempDir::ReadBytes(Db());
             // The first page stays whole, so the table is still described. A step of 97 hits
             // every later page about 42 times, starting with the byte that gives the second
             // page's type.
             for (std::size_t i = 4096; i < bytes.size(); i += 97) bytes[i] = '\x5a';
             TempDir::WriteBytes(Db(), bytes);
         }},
        {"a schema format this library does not know",
         [&] {
             WriteRealSaveFile();
             std::string bytes = TempDir::ReadBytes(Db());
             // Bytes 44 to 47 of the header hold the schema format, high byte first. SQLite knows
             // formats 1 to 4, and this makes it 47.
             bytes[47] = '\x2f';
             TempDir::WriteBytes(Db(), bytes);
         }},
        {"a database of another program",
         [&] {
             sqlite3* db = nullptr;
             sqlite3_open(Db().c_str(), &db);
             // The table has the name the save uses but none of its columns, so the name alone
             // must not make it pass for a save.
             sqlite3_exec(db, "CREATE TABLE entries (id INTEGER); INSERT INTO entries VALUES (1);", nullptr,
                          nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is emptied because each case expects the same stamped name; a file left by
        // the case before would push the new one to a numbered name.
        fs::remove_all(dir.Path());
        fs::create_directories(dir.Path());
        c.damage();
        // The bytes are read before the helper opens the store, so `original` is the file as
        // damaged.
        ExpectMovedAsideAndFresh(TempDir::ReadBytes(Db()), Moved());
    }
}

// A save of every type, with keys spread over several pages, closed cleanly; `extra` saves more in the
// same transaction.
void WriteMixedSave(const fs::path& folder, int keys, const std::function<void(SaveFile&)>& extra = {}) {
    auto file = SaveFile::Open(folder);
    file->BeginBatch();
    if (extra) extra(*file);
    for (int i = 0; i < keys; ++i) {
        // Two digits keep the text order equal to the number order, so Key02 sorts before Key10.
        // Extra keys can then be placed before or after them all by their first letter.
        const std::string key = fmt::format("Key{:02}", i);
        // The remainder picks the type, so later checks can work out a value from its key: Key05
        // is the integer 5, Key03 is "text 3", Key07 is false.
        switch (i % 5) {
            case 0:
                file->Save(key, std::int32_t{i});
                break;
            case 1:
                file->Save(key, static_cast<float>(i) + 0.5f);
                break;
            case 2:
                file->Save(key, i % 2 == 0);
                break;
            case 3:
                file->Save(key, fmt::format("text {}", i));
                break;
            default:
                file->Save(key, nlohmann::json{{"Level_number", i}});
                break;
        }
    }
    file->EndBatch();
}

// What the damaged file still answers for `key` when asked for it alone (not by the scan the
// salvage uses): none when SQLite cannot find it or fails.
std::optional<std::string> LookUp(const fs::path& db, const std::string& key) {
    sqlite3* handle = nullptr;
    std::optional<std::string> found;
    // Opened read-only, so that looking cannot change the file or create a missing one.
    if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        // quote() writes the value as an SQL literal, so the stored type shows too: an integer key
        // holding 5 gives "int 5", a text gives "string 'text 3'". A search by key relies on the
        // order of the keys, so it can miss a row that a scan still meets.
        if (sqlite3_prepare_v2(handle, "SELECT type, quote(value) FROM entries WHERE key = ?1", -1, &s,
                               nullptr) == SQLITE_OK) {
            sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            // The type column may be NULL in a damaged file, and its text pointer is then null.
            if (sqlite3_step(s) == SQLITE_ROW && sqlite3_column_text(s, 0))
                found = fmt::format("{} {}", reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                                    reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
        }
        // The statement must go before its connection closes. If preparing it failed it is still
        // null, which SQLite accepts here.
        sqlite3_finalize(s);
    }
    // SQLite usually hands out a handle even when opening fails, so it is closed on both paths.
    sqlite3_close(handle);
    return found;
}

// Every key of the save table, read from a whole file.
std::vector<std::string> AllKeys(const fs::path& db) {
    // The scan ends at the first row that fails as well as at the last one, so on a damaged file
    // the list would be cut short without a sign.
    sqlite3* handle = nullptr;
    std::vector<std::string> keys;
    if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(handle, "SELECT key FROM entries", -1, &s, nullptr) == SQLITE_OK)
            while (sqlite3_step(s) == SQLITE_ROW)
                keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
    }
    sqlite3_close(handle);
    return keys;
}

// Creates the file if it is not there. A failed assertion leaves only this helper, and the calling
// test runs on.
void RawExec(const fs::path& db, const char* sql) {
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &handle), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(handle, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(handle);
    sqlite3_close(handle);
}

// The patch gets the whole file as a string and may shorten it, since the file is written back at
// the string's new length.
void PatchBytes(const fs::path& db, const std::function<void(std::string&)>& patch) {
    std::string bytes = TempDir::ReadBytes(db);
    patch(bytes);
    TempDir::WriteBytes(db, bytes);
}

// Each case notes every row while the file is whole, damages it, opens it, and then compares the
// fresh file row by row with the notes. Rows not listed as lost must come back with the same type
// and value.
TEST_F(DamagedSaveFileTest, ADamagedSaveIsSalvagedIntoAFreshOneBesideTheDamagedCopy) {
    // The keys run from Key00 to Key21, so Key07 and Key10, which cases below damage, exist.
    constexpr int kKeys = 22;
    auto mixedSave = [&] { WriteMixedSave(dir.Path(), kKeys); };
    struct Case {
        const char* name;
        std::function<void()> build;
        // Empty when the table is built wrong from the start and needs no further damage.
        std::function<void(std::string&)> damage;
        // Keys the damage takes: the damaged row, a renamed key, a malformed value.
        std::vector<std::string> lost;
        // Whether the log must say that something was not kept (a renamed key is kept by its new name).
        bool saysLost;
        // What the log must say the damage is, when the integrity check alone would not find it.
        const char* damageSays = nullptr;
    };
    const std::vector<Case> cases{
        {"a byte flipped in a cell's header",
         mixedSave,
         [](std::string& bytes) {
             const auto at = bytes.find("Key10");
             ASSERT_NE(at, std::string::npos);
             // The bytes just before the key's text belong to the record's header, which gives the
             // type and length of its columns. Inverting one spoils this row while its neighbours
             // stay readable.
             bytes[at - 3] = static_cast<char>(bytes[at - 3] ^ 0xff);
         },
         {"Key10"},
         true},
        {"a key out of order, which only the full check finds",
         mixedSave,
         [](std::string& bytes) {
             const auto at = bytes.find("Key07");
             ASSERT_NE(at, std::string::npos);
             // The new name has the same length, so nothing else in the page shifts. Kez07 sorts
             // after Key21 but still stands between Key06 and Key08; the row is kept under its new
             // name, and only Key07 is gone.
             bytes.replace(at, 5, "Kez07");
         },
         {"Key07"},
         false},
        {"a bogus freelist trunk",
         mixedSave,
         [](std::string& bytes) {
             // The header stores this number high byte first: 0x27 * 256 + 0x0f = 9999, far past
             // the end of this small file. The list of free pages holds no rows, so no key is
             // lost.
             bytes[34] = '\x27';  // first trunk page 9999
             bytes[35] = '\x0f';
             bytes[39] = 1;  // one free page
         },
         {},
         false},
        {"the reserved space byte of the header set",
         mixedSave,
         [](std::string& bytes) { bytes[20] = 8; },
         {},
         false},
        {"the last 8 bytes cut off, the end of a text value with them",
         // Saved first, the text sits at the very end of the table's page, the file's last.
         [&] {
             // The 8 bytes cut off fall within the 40 characters of this value, so its row cannot
             // be kept whole.
             WriteMixedSave(dir.Path(), kKeys, [](SaveFile& f) { f.Save("AText", std::string(40, 't')); });
         },
         [](std::string& bytes) { bytes.resize(bytes.size() - 8); },
         {"AText"},
         true,
         "not a whole number of its 4096-byte pages"},
        {"the last page cut off, the end of a value that runs over pages with it",
         [&] {
             // 6000 characters do not fit into one page of 4096 bytes, so the value runs on into
             // another page, and that is the one removed. The header still counts it.
             WriteMixedSave(dir.Path(), kKeys, [](SaveFile& f) { f.Save("ZLong", std::string(6000, 'z')); });
         },
         [](std::string& bytes) { bytes.resize(bytes.size() - 4096); },
         {"ZLong"},
         true,
         "where its header counts"},
        {"an extra column",
         [&] {
             // The three columns the save needs are all there, so both rows are kept despite the
             // fourth.
             RawExec(Db(),
                     "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value, note) "
                     "WITHOUT ROWID; INSERT INTO entries VALUES ('Key00', 'int', 0, 'x'), "
                     "('Key01', 'float', 1.5, 'y')");
         },
         nullptr,
         {},
         false},
        {"a table without a primary key, one of its rows malformed",
         [&] {
             // Key02 says it is an integer but holds the text 'seven', so it is refused while the
             // other two rows are kept.
             RawExec(Db(),
                     "CREATE TABLE entries (key TEXT, type TEXT, value); INSERT INTO entries VALUES "
                     "('Key00', 'int', 0), ('Key01', 'float', 1.5), ('Key02', 'int', 'seven')");
         },
         nullptr,
         {"Key02"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir.Path());
        fs::create_directories(dir.Path());
        c.build();
        // The values as saved, read from the file while it is whole.
        std::vector<std::pair<std::string, std::string>> saved;
        // Must come before the damage: afterwards these reads could miss the very rows that the
        // test has to account for.
        for (const auto& key : AllKeys(Db()))
            if (auto value = LookUp(Db(), key)) saved.emplace_back(key, *value);
        if (c.damage) PatchBytes(Db(), c.damage);
        const std::string original = TempDir::ReadBytes(Db());

        Log::StartCapture();
        auto file = SaveFile::Open(dir.Path());
        auto lines = Log::StopCapture();

        EXPECT_FALSE(file->InMemory());
        EXPECT_EQ(TempDir::ReadBytes(Moved()), original) << "the damaged copy is kept beside it";
        auto told = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(Moved().string()) != std::string::npos && line.find("kept") != std::string::npos;
        });
        // The line is read through `told` below, so the test cannot go on without it.
        ASSERT_NE(told, lines.end()) << (lines.empty() ? "no log line" : lines.back());
        if (c.saysLost) {
            EXPECT_TRUE(told->find("refused") != std::string::npos ||
                        told->find("could not be read") != std::string::npos)
                << "the log says what was not kept: " << *told;
        }
        if (c.damageSays) {
            EXPECT_NE(told->find(c.damageSays), std::string::npos) << *told;
        }
        // Guards the list itself: a misspelt key would be absent from the fresh file too and would
        // pass as lost.
        for (const auto& key : c.lost)
            EXPECT_TRUE(
                std::any_of(saved.begin(), saved.end(), [&](const auto& row) { return row.first == key; }))
                << key << " was in the whole file";
        // Closes the store before SQLite opens the same path below. That path now holds the fresh
        // file, not the damaged one.
        file.reset();
        for (const auto& [key, value] : saved) {
            const bool lost = std::find(c.lost.begin(), c.lost.end(), key) != c.lost.end();
            if (lost)
                EXPECT_FALSE(LookUp(Db(), key)) << key << " was damaged";
            else
                EXPECT_EQ(LookUp(Db(), key), value) << key;
        }
    }
}

// How many keys survive depends on how they are spread over the pages, so the count is only
// bounded. Each key that is kept must have its value whole, and the log must give the exact count.
TEST_F(DamagedSaveFileTest, ASaveCutInHalfKeepsWhatItsFirstHalfHolds) {
    WriteRealSaveFile();
    fs::resize_file(Db(), fs::file_size(Db()) / 2);

    Log::StartCapture();
    auto file = SaveFile::Open(dir.Path());
    auto lines = Log::StopCapture();
    file.reset();

    const std::vector<std::string> kept = AllKeys(Db());
    EXPECT_GT(kept.size(), 50u) << "about half of the 200 keys lie in the half that is left";
    EXPECT_LT(kept.size(), 200u);
    for (const auto& key : kept)
        EXPECT_EQ(LookUp(Db(), key), "string '" + std::string(500, 'v') + "'") << key;
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find(fmt::format("kept {} key(s)", kept.size())), std::string::npos)
        << lines.back();
    EXPECT_NE(lines.back().find("the end of the file is missing"), std::string::npos) << lines.back();
}

TEST_F(DamagedSaveFileTest, AnEarlierDamagedFileIsNeverOverwritten) {
    TempDir::WriteBytes(Moved(), "the first damaged file");
    // The name ending in "-2" is itself free, but a WAL already stands beside it. Taking that name
    // would pair the moved database with a foreign WAL, so the move has to go on to "-3".
    TempDir::WriteBytes(Moved("-2-wal"), "a WAL that another move left");
    TempDir::WriteBytes(Db(), std::string(2048, 'x'));

    ExpectMovedAsideAndFresh(std::string(2048, 'x'), Moved("-3"));
    EXPECT_EQ(TempDir::ReadBytes(Moved()), "the first damaged file");
    EXPECT_EQ(TempDir::ReadBytes(Moved("-2-wal")), "a WAL that another move left");
}

TEST_F(DamagedSaveFileTest, TheWriteAheadLogTravelsWithItsDatabase) {
    // Left behind, the old WAL would be replayed into the new file.
    TempDir::WriteBytes(Db(), std::string(2048, 'x'));
    // SQLite finds a WAL by the database's name plus "-wal", so the moved one must carry the moved
    // file's name with the same ending.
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
    // The default is 0, so the 3 shows that memory really holds the value.
    EXPECT_EQ(file->Load("k", 0), 3);
    EXPECT_EQ(TempDir::ReadBytes(blocked), "someone's file");
    // The one entry is the blocking file itself: nothing was created beside it or moved aside.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

// Root may read and write any file, so the refusals are tried as "nobody" in a child process when
// the tests run as root; a plain user is refused by the modes alone.
void RunAsDeniedUser(const std::function<bool()>& body) {
    // Giving up root cannot be undone, so it happens in the child that EXPECT_EXIT starts. Only
    // the exit code comes back: 0 when the body holds, 1 when it does not, 3 when the user could
    // not be changed.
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir.Path());
        fs::create_directories(dir.Path());
        WriteRealSaveFile();
        // The bytes and the number of files are noted before the modes change, to show afterwards
        // that nothing was rewritten, moved or added.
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
                // What the child captures is lost when it ends, so the lines go to stderr, where a
                // failed exit check shows them.
                std::fprintf(stderr, "%s\n", line.c_str());
                told |=
                    line.find(Db().string()) != std::string::npos && line.find(c.fix) != std::string::npos;
            }
            return told && file->InMemory();
        });
        // Opens the folder to its owner again, so it can be listed here and emptied by the next
        // case.
        chmod(dir.Path().c_str(), 0700);
        EXPECT_EQ(TempDir::ReadBytes(Db()), original);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), before);
    }
}

}  // namespace

namespace {

// Unlike a file that cannot be read, these still give their saved values; only new saves stay in
// memory and never reach the disk.
TEST_F(DamagedSaveFileTest, ASaveThatCanBeReadButNotWrittenIsPlayedOnInMemory) {
    struct Case {
        const char* name;
        mode_t folderMode;
        mode_t fileMode;
    };
    // Run as another user than the files' owner (root), each is also "owned by another user".
    const std::vector<Case> cases{
        {"a read-only file", 0777, 0444},
        {"a read-only folder", 0555, 0666},
        {"a file of another user that others may read", 0777, 0644},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir.Path());
        fs::create_directories(dir.Path());
        WriteMixedSave(dir.Path(), 22);
        const std::string original = TempDir::ReadBytes(Db());
        const auto before = std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator());
        chmod(Db().c_str(), c.fileMode);
        chmod(dir.Path().c_str(), c.folderMode);
        RunAsDeniedUser([&] {
            Log::StartCapture();
            auto file = SaveFile::Open(dir.Path());
            auto lines = Log::StopCapture();
            for (const auto& line : lines) std::fprintf(stderr, "%s\n", line.c_str());
            // Exactly one line is allowed, so a warning repeated for each step of the open would
            // fail.
            const bool saidOnce = lines.size() == 1 && lines[0].find(Db().string()) != std::string::npos &&
                                  lines[0].find("in memory") != std::string::npos;
            // By the type pattern of WriteMixedSave, Key05 holds 5 and Key03 holds "text 3". The
            // defaults differ from both, so a store that started empty would fail.
            const bool loaded = file->Load("Key05", std::int32_t{-1}) == 5 &&
                                file->Load<std::string>("Key03", "") == "text 3";
            const bool playsOn =
                file->Save("Key05", std::int32_t{6}) && file->Load("Key05", std::int32_t{0}) == 6;
            return saidOnce && loaded && playsOn && file->InMemory();
        });
        chmod(dir.Path().c_str(), 0700);
        // Key05 was set to 6 in the child, yet the file must still hold its old bytes.
        EXPECT_EQ(TempDir::ReadBytes(Db()), original);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), before);
    }
}

}  // namespace
