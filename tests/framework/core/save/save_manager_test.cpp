/*
 * Exercises the typed save store against a real file in a temporary folder. Values go in through
 * Save and come back through Load with a default, usually after the manager is closed and opened
 * again, so that what is compared came from the file. Where the exact stored form matters, the
 * tests close the manager and use the file layer on the same folder. The manager is static, so
 * each test leaves it closed for the next one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/log.h"
#include "framework/core/save/save_manager.h"
#include "framework/core/save/tolvar_save_keys.h"
#include "game/session/save_keys.h"
#include "platform/save/save_file.h"
#include "tests/platform/save/temp_dir.h"
#include "tests/support/engine_fixture.h"

using namespace Tolvar::Scripts::Systems::SaveSystem;
using Vantle::Base::DateTime;
using Vantle::Base::Log;
using Vantle::Platform::SaveFile;
using Vantle::Scripts::Game::Managers::SaveKeys;
using json = nlohmann::json;

namespace {

// Shaped like the level-progress record the analytics keep.
struct Progress {
    int Level_number = 0;
    std::string Level_name;
    int Time = 0;
    bool operator==(const Progress&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Progress, Level_number, Level_name, Time)

static_assert(SaveRecord<Progress>);
// A record may be optional, since none has a stored form of its own. A plain int may not, and
// neither may long long or a raw character pointer; the literal saved in the restart test is read
// back as std::string.
static_assert(SaveValue<std::optional<Progress>>);
static_assert(!SaveValue<long long> && !SaveValue<std::optional<int>> && !SaveValue<const char*>);

class SaveManagerTest : public Vantle::Testing::EngineTest {
protected:
    // The folder is a member, so it exists before this body opens the store in it. The destructor
    // body closes the store before the folder member is destroyed.
    SaveManagerTest() { SaveManager::Open(dir.Path()); }
    ~SaveManagerTest() override { SaveManager::Close(); }
    void Restart() {
        SaveManager::Close();
        SaveManager::Open(dir.Path());
    }
    // The stored JSON of a key, read with the file layer directly.
    json Stored(std::string_view key) {
        // The manager lets go of the file before the file layer reads it, and is opened again so
        // the test can carry on. A missing key comes back as the string "absent", which no test
        // stores.
        SaveManager::Close();
        json value = SaveFile::Open(dir.Path())->Load(key, json("absent"));
        SaveManager::Open(dir.Path());
        return value;
    }

    Vantle::Testing::TempDir dir;
};

TEST_F(SaveManagerTest, ValuesOfEveryTypeSurviveARestart) {
    // The added ticks give the moment a part finer than the civil fields can express, so the
    // comparison after the restart fails if saving rounds to whole seconds.
    const DateTime when{DateTime::FromCivil(2026, 5, 1, 8, 30, 0).ticks + 1234567};
    SaveManager::Save(TolvarSaveKeys::IsVibrationOn, false);
    SaveManager::Save<int>(SaveKeys::CurrentLevel, 37);
    SaveManager::Save(TolvarSaveKeys::CurrencyAmount, 1234.56f);
    SaveManager::Save(TolvarSaveKeys::LastTimeOnline, when.TotalSeconds());
    SaveManager::Save(SaveKeys::FirstTimeLaunchGame, when);
    SaveManager::Save("name", "literal text");
    Restart();
    // Every default here differs from the value saved, so a lost key cannot pass for a stored one.
    EXPECT_FALSE(SaveManager::Load(TolvarSaveKeys::IsVibrationOn, true));
    EXPECT_EQ(SaveManager::Load(SaveKeys::CurrentLevel, 1), 37);
    EXPECT_EQ(SaveManager::Load(TolvarSaveKeys::CurrencyAmount, 0.0f), 1234.56f);
    EXPECT_EQ(SaveManager::Load(TolvarSaveKeys::LastTimeOnline, 0.0), when.TotalSeconds());
    EXPECT_EQ(SaveManager::Load(SaveKeys::FirstTimeLaunchGame, DateTime::MinValue()), when);
    EXPECT_EQ(SaveManager::Load<std::string>("name", ""), "literal text");
}

TEST_F(SaveManagerTest, ExistsAndDeleteAll) {
    // The stored value is false on purpose: Exists answers for the presence of the key, not for
    // its value.
    SaveManager::Save(TolvarSaveKeys::IsMuted, false);
    EXPECT_TRUE(SaveManager::Exists(TolvarSaveKeys::IsMuted));
    SaveManager::Save<int>(SaveKeys::CurrentSpecialEnemySkinIndex, 3);
    SaveManager::DeleteAll();
    EXPECT_FALSE(SaveManager::Exists(TolvarSaveKeys::IsMuted));
    // A deleted key gives back the caller's default, here -2 and not the 3 saved above.
    EXPECT_EQ(SaveManager::Load(SaveKeys::CurrentSpecialEnemySkinIndex, -2), -2);
    SaveManager::Save<int>(SaveKeys::CurrentLevel, 2);
    SaveManager::Delete(SaveKeys::CurrentLevel);
    EXPECT_EQ(SaveManager::Load(SaveKeys::CurrentLevel, 1), 1);
}

TEST_F(SaveManagerTest, AfterAResetUntilRestartSavesStayOffTheFile) {
    SaveManager::Save<int>(SaveKeys::CurrentLevel, 7);
    // This empties the store at once and cuts later saves off from the file. The 8 saved next can
    // be read until the store closes; after reopening, neither 7 nor 8 is there.
    SaveManager::DeleteAllUntilRestart();
    EXPECT_FALSE(SaveManager::Exists(SaveKeys::CurrentLevel));
    SaveManager::Save<int>(SaveKeys::CurrentLevel, 8);  // a press in the frame before the run ends
    EXPECT_EQ(SaveManager::Load(SaveKeys::CurrentLevel, 1), 8) << "the run itself still reads it";
    Restart();
    EXPECT_FALSE(SaveManager::Exists(SaveKeys::CurrentLevel)) << "the next start finds an empty file";
}

TEST_F(SaveManagerTest, ARecordIsStoredByFieldName) {
    const Progress progress{12, "level_3", 95};
    SaveManager::Save(SaveKeys::CurrentGamePlayProgress, progress);
    // Reading the stored form closes and reopens the manager, so the two loads below get the
    // record from the file. The same stored object serves a plain and an optional record.
    EXPECT_EQ(Stored(SaveKeys::CurrentGamePlayProgress),
              (json{{"Level_number", 12}, {"Level_name", "level_3"}, {"Time", 95}}));
    EXPECT_EQ(SaveManager::Load(SaveKeys::CurrentGamePlayProgress, Progress{}), progress);
    EXPECT_EQ(SaveManager::Load(SaveKeys::CurrentGamePlayProgress, std::optional<Progress>()), progress);
}

TEST_F(SaveManagerTest, TheNoneRecordLoadsAsNone) {
    const std::optional<Progress> some = Progress{1, "level_1", 5};
    // A real record is saved first, so that saving none has to replace it and not merely leave the
    // key unset.
    SaveManager::Save(SaveKeys::CurrentGamePlayProgress, some);
    SaveManager::Save(SaveKeys::CurrentGamePlayProgress, std::optional<Progress>());
    Restart();
    EXPECT_TRUE(SaveManager::Exists(SaveKeys::CurrentGamePlayProgress));
    // None is a stored value: it wins over the default, unlike an absent key.
    EXPECT_EQ(SaveManager::Load(SaveKeys::CurrentGamePlayProgress, some), std::nullopt);
    EXPECT_EQ(SaveManager::Load("absent", some), some);
    // Asked for a plain record, none has no value to give but the default.
    EXPECT_EQ(SaveManager::Load(SaveKeys::CurrentGamePlayProgress, Progress{7, "d", 0}),
              (Progress{7, "d", 0}));
}

TEST_F(SaveManagerTest, ADamagedRecordNamesTheFieldAndStays) {
    // Pairs a broken stored object with the part of the log line that must name its fault.
    struct Case {
        json stored;
        const char* expected;
    };
    const Case cases[]{
        {json{{"Level_number", "twelve"}, {"Level_name", "level_3"}, {"Time", 1}},
         "field \"Level_number\" holds a string, not a number"},
        {json{{"Level_number", 12}, {"Time", 1}}, "field \"Level_name\" is missing"},
    };
    for (const auto& c : cases) {
        SaveManager::Close();
        // The file layer writes the object, because saving a Progress could produce neither a text
        // in a number field nor a missing field.
        SaveFile::Open(dir.Path())->Save("progress", c.stored);
        SaveManager::Open(dir.Path());

        // Capture starts after the store is opened, so the single line counted below comes from
        // the load.
        Log::StartCapture();
        EXPECT_EQ(SaveManager::Load("progress", std::optional<Progress>()), std::nullopt);
        auto lines = Log::StopCapture();
        // This must stop the test on failure, since the checks below index the first line.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(SaveManager::FileName()), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("key \"progress\""), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.expected), std::string::npos) << lines[0];
        // A load that fails gives the default but must not overwrite or remove the damaged value.
        EXPECT_EQ(Stored("progress"), c.stored);
    }
}

TEST_F(SaveManagerTest, BeforeOpenTheStoreLivesInMemory) {
    SaveManager::Close();
    Log::StartCapture();
    SaveManager::Save<int>("k", 4);
    EXPECT_EQ(SaveManager::Load("k", 0), 4);
    auto lines = Log::StopCapture();
    ASSERT_EQ(lines.size(), 1u);  // warned once, not on every call
    EXPECT_NE(lines[0].find("before Open"), std::string::npos);

    SaveManager::Reset();  // a fresh, empty memory store
    EXPECT_FALSE(SaveManager::Exists("k"));
    // The file is opened only if it exists: having no save file at all is as good a result as a
    // file without the key.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / SaveFile::FileName) &&
                 SaveFile::Open(dir.Path())->Exists("k"));
}

}  // namespace
