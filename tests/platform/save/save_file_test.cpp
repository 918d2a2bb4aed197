/*
 * Tests a key-value save store kept in an SQLite file, checking typed values, batches,
 * checkpoints, recovery after a kill, a full disk and damaged rows. The fixture opens a store in a
 * temporary directory. A test then either closes and reopens that store, or copies its files
 * elsewhere while it is still open and opens the copy, so what it loads comes from disk and not
 * from the running store. Some tests also reach the same file through a plain SQLite connection,
 * to leave states the store's own calls would not produce. Warnings are checked by wrapping the
 * calls in Log::StartCapture and Log::StopCapture.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "base/log.h"
#include "platform/save/save_file.h"
#include "tests/platform/save/temp_dir.h"
#include "tests/support/engine_fixture.h"

using Vantle::Base::DateTime;
using Vantle::Base::Log;
using Vantle::Platform::SaveFile;
using Vantle::Testing::TempDir;
using json = nlohmann::json;

namespace {

// Members are destroyed in reverse order, so the store closes before the temporary directory it
// lives in goes away; keep dir declared above file.
class SaveFileTest : public Vantle::Testing::EngineTest {
protected:
    // The old store is closed before the new one opens. Without the reset, the caller's assignment
    // would close it after the opening, and two stores would be on the same file for a moment. The
    // member is null until the caller assigns the result.
    std::unique_ptr<SaveFile> Reopen() {
        file.reset();
        return SaveFile::Open(dir.Path());
    }
    // Tests append "-wal" or "-journal" to this path, the names SQLite gives its side files, and
    // look for it in log lines, since the warnings name the file.
    std::string DbPath() const { return (dir.Path() / SaveFile::FileName).string(); }

    // Runs SQL on the file behind the store's back, as a damaged disk or a hand edit would.
    void RawExec(const std::string& sql) {
        sqlite3* db = nullptr;
        // A failed ASSERT returns from this helper alone; the calling test goes on.
        ASSERT_EQ(sqlite3_open(DbPath().c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        // SQLite allocates the error text itself, so it goes back through sqlite3_free, which
        // accepts null when there was no error.
        sqlite3_free(error);
        sqlite3_close(db);
    }

    // Both parts must stand in the same line; one line with the file and another with the message
    // does not count.
    static bool Logged(const std::vector<std::string>& lines, const std::string& a, const std::string& b) {
        for (const auto& line : lines)
            if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) return true;
        return false;
    }

    TempDir dir;
    std::unique_ptr<SaveFile> file = SaveFile::Open(dir.Path());
};

// Bit equality, so that -0.0 against 0.0 or a rounded last bit fails.
template <class T>
bool Same(const T& a, const T& b) {
    // Floats need the bit comparison because == calls 0.0f and -0.0f equal although their bits are
    // 0x00000000 and 0x80000000. Other types use their own ==, which for strings also compares the
    // length and any zero byte inside.
    if constexpr (std::same_as<T, float>)
        return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    else if constexpr (std::same_as<T, double>)
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    else
        return a == b;
}

// Everything is saved under a prefix and an index, such as "int0", then the store is reopened and
// each value loaded with a default that is not among the saved ones, so a lost key cannot pass as
// a good load.
TEST_F(SaveFileTest, EveryTypeRoundTripsExactlyThroughTheFile) {
    using F = std::numeric_limits<float>;
    using D = std::numeric_limits<double>;
    const std::vector<bool> bools{true, false};
    const std::vector<std::int32_t> ints{std::numeric_limits<std::int32_t>::min(), -1, 0,
                                         std::numeric_limits<std::int32_t>::max()};
    // These are values a careless conversion would change: the smallest subnormal may be flushed
    // to zero, and 16777215 is 2^24 - 1, which uses all 24 bits of a float's significand.
    const std::vector<float> floats{0.1f,     1.1f,           -0.0f,      F::denorm_min(),
                                    F::max(), -F::infinity(), 16777215.0f};
    // 0.1 and 1.0 / 3.0 have no finite binary form, so a detour through text with fewer than 17
    // significant digits could change their last bits.
    const std::vector<double> doubles{
        0.1, 1.0 / 3.0, -0.0, D::denorm_min(), D::max(), D::infinity(), 63'900'000'000.123456};
    // 100 ns resolution: a tick count that no millisecond or microsecond rounding keeps.
    const std::vector<DateTime> dates{
        DateTime::MinValue(), DateTime{DateTime::FromCivil(2026, 3, 14, 15, 9, 26).ticks + 5'358'979},
        DateTime{DateTime::FromCivil(9999, 12, 31, 23, 59, 59).ticks + 9'999'999}};
    // The third literal is split because a hex escape takes every hex digit after it: written
    // together, \xb8 would swallow the "de". The fourth gives its length, 10, since a plain C
    // string would end at the zero byte after "nul".
    const std::vector<std::string> strings{"", "plain",
                                           "\xc3\xbcnic\xc3\xb8"
                                           "de \xe2\x9c\x93",
                                           std::string("nul\0inside", 10),
                                           "it's \"quoted\"; DROP TABLE entries;"};
    // A record may be an empty object, a nested one with a null inside, or null itself; all three
    // must come back as they were.
    const std::vector<json> records{json::object(),
                                    json{{"Level_number", 12},
                                         {"Level_name", "level_3"},
                                         {"nested", {{"list", {1, 2.5, "x"}}, {"none", nullptr}}}},
                                    nullptr};

    auto saveAll = [&](const auto& values, const std::string& prefix) {
        // ASSERT_TRUE leaves only the lambda, so after a failed save the remaining groups are
        // still saved and checked.
        for (std::size_t i = 0; i < values.size(); ++i)
            ASSERT_TRUE(file->Save(prefix + std::to_string(i), values[i]));
    };
    saveAll(ints, "int");
    saveAll(floats, "float");
    saveAll(doubles, "double");
    saveAll(dates, "date");
    saveAll(strings, "string");
    saveAll(records, "record");
    for (std::size_t i = 0; i < bools.size(); ++i)
        ASSERT_TRUE(file->Save("bool" + std::to_string(i), bools[i]));

    file = Reopen();
    auto expectAll = [&](const auto& values, const std::string& prefix, auto otherDefault) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            using T = std::decay_t<decltype(values[i])>;
            T loaded = file->Load<T>(prefix + std::to_string(i), otherDefault);
            EXPECT_TRUE(Same<T>(loaded, values[i])) << prefix << i;
        }
    };
    expectAll(ints, "int", 42);
    expectAll(floats, "float", 42.0f);
    expectAll(doubles, "double", 42.0);
    expectAll(dates, "date", DateTime{42});
    expectAll(strings, "string", std::string("default"));
    expectAll(records, "record", json{{"default", true}});
    // Each default is the opposite of the saved value, so a missing key fails here too.
    EXPECT_TRUE(file->Load<bool>("bool0", false));
    EXPECT_FALSE(file->Load<bool>("bool1", true));
}

// NaN is unequal even to itself, hence isnan instead of a comparison. SQLite turns a NaN bound as
// a real number into NULL, so it needs care on the way in and out. The default of 1.0 makes a lost
// value fail.
TEST_F(SaveFileTest, NanSurvivesAsNan) {
    file->Save("f", std::numeric_limits<float>::quiet_NaN());
    file->Save("d", std::numeric_limits<double>::quiet_NaN());
    file = Reopen();
    EXPECT_TRUE(std::isnan(file->Load<float>("f", 1.0f)));
    EXPECT_TRUE(std::isnan(file->Load<double>("d", 1.0)));
}

TEST_F(SaveFileTest, ASaveIsCommittedWhenItReturnsAndInTheFileItselfAfterACheckpoint) {
    // Copying the files while the store is still open is what a killed process leaves behind.
    file->Save("TV_CA", 99.5f);
    {
        TempDir crashed;
        TempDir::CopySaveAsKilled(DbPath(), crashed.Path());
        Log::StartCapture();
        auto recovered = SaveFile::Open(crashed.Path());
        // Opening what a kill left behind is ordinary recovery and must log nothing.
        EXPECT_TRUE(Log::StopCapture().empty());
        EXPECT_EQ(recovered->Load("TV_CA", 0.0f), 99.5f);
    }
    // After the level's checkpoint the database file alone holds it: a log lost or damaged later
    // cannot take it back.
    file->Checkpoint();
    // Checkpoint() may return before the copying is done, so the file must not be copied until
    // this wait ends.
    file->WaitForCheckpoint();
    TempDir fileOnly;
    // Only the database file is copied, without its "-wal" companion, so a value still held in the
    // log alone would load as 0.
    std::filesystem::copy_file(DbPath(), fileOnly.Path() / SaveFile::FileName);
    EXPECT_EQ(SaveFile::Open(fileOnly.Path())->Load("TV_CA", 0.0f), 99.5f);
}

TEST_F(SaveFileTest, ACheckpointAskedForInsideABatchWaitsForItsCommit) {
    // Loads the level from a copy of the database file without its log. A result of 0 means the
    // key has not reached the file itself, even if it is committed in the log.
    auto inFileAlone = [&] {
        file->WaitForCheckpoint();
        TempDir fileOnly;
        std::filesystem::copy_file(DbPath(), fileOnly.Path() / SaveFile::FileName);
        return SaveFile::Open(fileOnly.Path())->Load("CurrentLevel", std::int32_t{0});
    };
    // This save is committed but still in the log. The check inside the batch therefore expects 0
    // and not 3: the postponed checkpoint has not moved even the earlier save.
    file->Save("CurrentLevel", std::int32_t{3});
    file->BeginBatch();
    file->Save("CurrentLevel", std::int32_t{4});
    file->Checkpoint();
    EXPECT_EQ(inFileAlone(), 0) << "nothing is copied before the batch is written";
    file->EndBatch();
    EXPECT_EQ(inFileAlone(), 4);
}

TEST_F(SaveFileTest, AnInterruptedCommitIsRolledBackToTheLastSave) {
    // One batch puts 300 values of 500 bytes, 150,000 bytes in all, into a single commit. The
    // update below then has far more to change than a cache of two pages can hold.
    file->BeginBatch();
    for (int i = 0; i < 300; ++i) file->Save("key" + std::to_string(i), std::string(500, 'a'));
    file->EndBatch();
    // A commit cut off by a kill: with a tiny cache its pages already spill into the log, but the
    // frame that commits them is never written.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(DbPath().c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "PRAGMA cache_size=2; BEGIN IMMEDIATE; UPDATE entries SET value = 'changed'", nullptr,
                 nullptr, nullptr);
    TempDir crashed;
    // Guards the setup: with an empty log, the copy would hold no cut-off commit to recover from.
    ASSERT_GT(std::filesystem::file_size(DbPath() + "-wal"), 0u);
    // The copy has to be taken while the transaction is open; after the ROLLBACK below there would
    // be no interrupted commit to copy.
    TempDir::CopySaveAsKilled(DbPath(), crashed.Path());
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);

    Log::StartCapture();
    auto recovered = SaveFile::Open(crashed.Path());
    auto lines = Log::StopCapture();
    // The message is built only when the check fails, and then there is at least one line, so
    // front() is valid.
    EXPECT_TRUE(lines.empty()) << lines.front();
    EXPECT_FALSE(recovered->InMemory());
    EXPECT_EQ(recovered->Load<std::string>("key150", ""), std::string(500, 'a'));
}

TEST_F(SaveFileTest, ASaveFileOfTheRollbackJournalWithAnInterruptedCommitIsRolledBack) {
    // Saves written before the store kept a log: the kill left a hot journal beside the file.
    file.reset();
    // The store is closed first, then its file removed, so that the old layout can be built from
    // nothing under the same name.
    std::filesystem::remove(DbPath());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(DbPath().c_str(), &db), SQLITE_OK);
    // The table is made by hand, with one row holding 8. The update that follows sets it to 1
    // without committing, so a recovered 8 means the last commit won.
    sqlite3_exec(db,
                 "PRAGMA journal_mode=TRUNCATE; CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, type "
                 "TEXT NOT NULL, value) WITHOUT ROWID; INSERT INTO entries VALUES ('CurrentLevel', 'int', 8)",
                 nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA cache_size=2; BEGIN IMMEDIATE; UPDATE entries SET value = 1", nullptr, nullptr,
                 nullptr);
    TempDir crashed;
    const std::string copy = (crashed.Path() / SaveFile::FileName).string();
    std::filesystem::copy_file(DbPath(), copy);
    // SQLite looks for a journal under the database's name plus "-journal", so the copy must be
    // named after the copied file.
    if (std::filesystem::exists(DbPath() + "-journal"))
        std::filesystem::copy_file(DbPath() + "-journal", copy + "-journal");
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);

    auto recovered = SaveFile::Open(crashed.Path());
    EXPECT_FALSE(recovered->InMemory());
    EXPECT_EQ(recovered->Load("CurrentLevel", std::int32_t{0}), 8);
    // Recovery must leave a store that still takes writes, not just one that can be read.
    recovered->Save("CurrentLevel", std::int32_t{9});
    EXPECT_EQ(recovered->Load("CurrentLevel", std::int32_t{0}), 9);
}

TEST_F(SaveFileTest, ABatchReachesTheFileWholeOrNotAtAll) {
    file->Save("CurrentLevel", std::int32_t{5});
    // The default of -1 stands for a key that is not on disk.
    auto onDisk = [&](const char* key) {
        // What a kill at this moment would leave: the file as it is, read on its own.
        TempDir crashed;
        TempDir::CopySaveAsKilled(DbPath(), crashed.Path());
        return SaveFile::Open(crashed.Path())->Load<std::int32_t>(key, -1);
    };
    std::vector<std::vector<std::string>> writes;
    // Set after the first save, so that save is not counted and the whole batch must show up as
    // exactly one call.
    file->SetWriteListener([&](const std::vector<std::string>& keys) { writes.push_back(keys); });

    file->BeginBatch();
    file->Save("CurrentLevel", std::int32_t{6});
    file->BeginBatch();  // an inner batch joins the outer one
    file->Save("CurrentLocationIndex", std::int32_t{5});
    file->Delete("Unused");
    // Ending the inner batch succeeds but writes nothing: the disk still has level 5 and no
    // location index, and the listener has not been called. Only the outer EndBatch commits.
    EXPECT_TRUE(file->EndBatch());
    EXPECT_EQ(file->Load<std::int32_t>("CurrentLevel", 0), 6) << "loads see the batch";
    EXPECT_EQ(onDisk("CurrentLevel"), 5);
    EXPECT_EQ(onDisk("CurrentLocationIndex"), -1);
    EXPECT_TRUE(writes.empty());
    EXPECT_TRUE(file->EndBatch());

    EXPECT_EQ(onDisk("CurrentLevel"), 6);
    EXPECT_EQ(onDisk("CurrentLocationIndex"), 5);
    ASSERT_EQ(writes.size(), 1u);
    // A deleted key is reported as well, even though "Unused" was never saved.
    EXPECT_EQ(writes[0], (std::vector<std::string>{"CurrentLevel", "CurrentLocationIndex", "Unused"}));
    EXPECT_EQ(file->WaitingChanges(), 0u);
}

TEST_F(SaveFileTest, AFullDiskKeepsTheLastGoodSaveAndTheChangeIsWrittenWhenSpaceComesBack) {
    file->Save("TV_CA", 100.0f);
    // A file-size limit of zero makes every write fail the way a full disk does (SIGXFSZ ignored,
    // the write returns EFBIG), while the files stay readable.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again without special rights.
    rlimit full = saved;
    full.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &full);
    Log::StartCapture();
    // Results are kept in locals and checked after the limit is restored. The limit holds for the
    // whole process, so a check that left the test early would make later file writes fail too,
    // and the copy below has to write files itself.
    const bool stored = file->Save("TV_CA", 160.0f);
    auto lines = Log::StopCapture();
    const float whileFull = file->Load("TV_CA", 0.0f);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(stored);
    // The guard is needed because this check can fail with no lines captured, when back() would
    // have nothing to return.
    EXPECT_TRUE(Logged(lines, DbPath(), "the last good save is kept")) << (lines.empty() ? "" : lines.back());
    EXPECT_EQ(whileFull, 160.0f) << "the game goes on with the change it made";
    EXPECT_EQ(file->WaitingChanges(), 1u);
    {
        TempDir copy;
        TempDir::CopySaveAsKilled(DbPath(), copy.Path());
        EXPECT_EQ(SaveFile::Open(copy.Path())->Load("TV_CA", 0.0f), 100.0f) << "the file is as it was";
    }
    // Space is back: the next save takes the held-back change with it.
    EXPECT_TRUE(file->Save("CurrentLevel", std::int32_t{7}));
    EXPECT_EQ(file->WaitingChanges(), 0u);
    file = Reopen();
    // 160 was refused while the disk was full and not saved again by the test, so it can only have
    // come along with the save of CurrentLevel.
    EXPECT_EQ(file->Load("TV_CA", 0.0f), 160.0f);
    EXPECT_EQ(file->Load("CurrentLevel", std::int32_t{0}), 7);
}

TEST_F(SaveFileTest, ExistsDeleteAndDeleteAll) {
    file->Save("off", false);
    // A null record is a stored value, distinct from a missing key, so Exists must report it.
    file->Save("none", json(nullptr));
    file->Save("other", std::int32_t{3});
    EXPECT_TRUE(file->Exists("off"));  // a saved false is a saved value
    EXPECT_TRUE(file->Exists("none"));
    EXPECT_FALSE(file->Exists("never"));

    file->Delete("off");
    EXPECT_FALSE(file->Exists("off"));
    EXPECT_TRUE(file->Exists("other"));
    EXPECT_TRUE(file->Delete("never"));  // deleting a missing key is fine

    EXPECT_TRUE(file->DeleteAll());
    EXPECT_FALSE(file->Exists("none"));
    // Getting the default 9 instead of the saved 3 shows the value is gone for loads as well as
    // for Exists.
    EXPECT_EQ(file->Load<std::int32_t>("other", 9), 9);

    // The emptied store keeps working, and its emptiness is on disk.
    file->Save("after", std::int32_t{5});
    file = Reopen();
    EXPECT_EQ(file->Load<std::int32_t>("after", 0), 5);
    EXPECT_FALSE(file->Exists("other"));
}

// A key holds one value whatever its type: the second save replaces both the number and its type,
// so loading it as text works.
TEST_F(SaveFileTest, ASaveReplacesAValueOfAnotherType) {
    file->Save("k", std::int32_t{1});
    file->Save("k", std::string("now text"));
    EXPECT_EQ(file->Load<std::string>("k", ""), "now text");
}

TEST_F(SaveFileTest, TypeMismatchWarnsAndKeepsTheStoredValue) {
    file->Save("TV_CA", 12.5f);
    Log::StartCapture();
    EXPECT_EQ(file->Load<std::int32_t>("TV_CA", 7), 7);
    EXPECT_EQ(file->Load<double>("TV_CA", 1.0), 1.0);  // float and double are distinct types
    auto lines = Log::StopCapture();
    EXPECT_TRUE(Logged(lines, DbPath(), "\"TV_CA\" holds a value of type float, not int")) << lines.size();

    // Reopening shows that the two refused loads neither converted nor removed the stored float.
    file = Reopen();
    EXPECT_EQ(file->Load<float>("TV_CA", 0.0f), 12.5f);
}

TEST_F(SaveFileTest, KeysAreDataNotSql) {
    // The key with a zero byte stands beside "a" on purpose: cut at the zero byte, both would be
    // the same key, and index 6 would overwrite index 5.
    const std::vector<std::string> keys{
        "'; DROP TABLE entries; --", "\" OR 1=1 --", "%", "_", "?1", std::string("a\0b", 3), "a"};
    for (std::size_t i = 0; i < keys.size(); ++i) file->Save(keys[i], static_cast<std::int32_t>(i));
    file = Reopen();
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(file->Load<std::int32_t>(keys[i], -1), static_cast<std::int32_t>(i)) << i;
    // Taken as a LIKE pattern, "%" would match every key and delete "_" along with the rest.
    file->Delete("%");
    EXPECT_TRUE(file->Exists("_"));  // no LIKE patterns either
}

// Values a hand edit or a bad disk could leave: each is reported with the file and the key, gives the
// default, and stays in the file untouched.
TEST_F(SaveFileTest, MalformedStoredValuesGiveTheDefaultAndStay) {
    // The type goes into the row's type column, and sqlValue is pasted in as an SQL literal, so
    // quotes or an x prefix in it decide whether the row holds text, a blob or a number.
    // loadsDefault returns true when the load gave its default.
    struct Case {
        const char* key;
        const char* type;
        const char* sqlValue;
        std::function<bool(SaveFile&)> loadsDefault;
    };
    // Each row breaks one rule. 1099511627776 is 2^40, too large for 32 bits, and cut down to them
    // it would become 0, not the default 4. '12' is text where a number belongs, 1.5 is no whole
    // tick count, '[1,2]' is valid JSON but not an object, and "quaternion" is a type the store
    // does not know.
    const std::vector<Case> cases{
        {"b", "bool", "7", [](SaveFile& f) { return f.Load("b", true) == true; }},
        {"i", "int", "1099511627776", [](SaveFile& f) { return f.Load<std::int32_t>("i", 4) == 4; }},
        {"t", "int", "'12'", [](SaveFile& f) { return f.Load<std::int32_t>("t", 4) == 4; }},
        {"d", "datetime", "1.5", [](SaveFile& f) { return f.Load("d", DateTime{4}) == DateTime{4}; }},
        {"s", "string", "x'00ff'", [](SaveFile& f) { return f.Load<std::string>("s", "def") == "def"; }},
        {"r", "record", "'{broken'", [](SaveFile& f) { return f.Load("r", json(4)) == json(4); }},
        {"a", "record", "'[1,2]'", [](SaveFile& f) { return f.Load("a", json(4)) == json(4); }},
        {"q", "quaternion", "1", [](SaveFile& f) { return f.Load<std::int32_t>("q", 4) == 4; }},
    };
    // The store is closed while the rows are added through another connection, so the one opened
    // afterwards meets them as it would at a game's start.
    file.reset();
    for (const auto& c : cases)
        RawExec(std::string("INSERT INTO entries VALUES ('") + c.key + "', '" + c.type + "', " + c.sqlValue +
                ")");
    file = SaveFile::Open(dir.Path());

    for (const auto& c : cases) {
        // Captured anew for each case, so a warning about one row cannot satisfy the check for
        // another.
        Log::StartCapture();
        EXPECT_TRUE(c.loadsDefault(*file)) << c.key;
        auto lines = Log::StopCapture();
        EXPECT_TRUE(Logged(lines, DbPath(), std::string("key \"") + c.key + "\"")) << c.key;
        EXPECT_TRUE(file->Exists(c.key)) << c.key;
    }
}

// An array, a bare string and an object with invalid UTF-8 inside are each refused. The last has
// the right shape but cannot be written as JSON text: nlohmann's dump() throws on such bytes by
// default, so Save must turn that into a false result.
TEST_F(SaveFileTest, ARecordMustBeAnObjectOrNone) {
    Log::StartCapture();
    EXPECT_FALSE(file->Save("r", json::array({1, 2})));
    EXPECT_FALSE(file->Save("r", json("\xff not utf-8")));
    EXPECT_FALSE(file->Save("r", json{{"name", "\xff not utf-8"}}));
    auto lines = Log::StopCapture();
    EXPECT_TRUE(Logged(lines, DbPath(), "key \"r\" not saved"));
    // A refused save leaves no row behind, not even an empty one.
    EXPECT_FALSE(file->Exists("r"));
}

}  // namespace
