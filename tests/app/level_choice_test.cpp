// Nobody is locked out: a level whose location is missing plays another one and the save stays
// playable; a jump to a level is checked before anything is saved and plays that level's location,
// and the next plain start plays on from there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "framework/core/save/save_manager.h"

namespace {

using Tolvar::Scripts::Systems::SaveSystem::SaveManager;
using Vantle::App::CommandLine;
using Vantle::App::GameApp;

class LevelChoiceTest : public ::testing::Test {
protected:
    LevelChoiceTest() {
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() / ("vantle-levels-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
    }
    ~LevelChoiceTest() override { std::filesystem::remove_all(dir); }

    // A save at `level`, as a player who got there has it.
    void SaveAtLevel(int level) {
        SaveManager::Open(dir.string());
        SaveManager::Save<int>("CurrentLevel", level);
        SaveManager::Save<int>("CurrentLocationIndex", level - 1);
        SaveManager::Close();
    }
    int SavedLevel() {
        SaveManager::Open(dir.string());
        const int level = SaveManager::Load<int>("CurrentLevel", 0);
        SaveManager::Close();
        return level;
    }
    // A headless bot run on the data folder that stops after `levels` won levels.
    CommandLine Options(int levels) {
        CommandLine o;
        o.headless = true;
        o.bot = true;
        o.levels = levels;
        o.seed = 3;
        o.frames = 60 * 60 * 3;
        o.dataDir = dir.string();
        o.traceFile = (dir / "trace.jsonl").string();
        return o;
    }
    // A content folder like the game's, with the location file `changed` left out or, with `text`,
    // written with that text (links to the rest, not copies).
    std::filesystem::path ContentWithout(const std::string& changed, const std::string& text = {}) {
        const std::filesystem::path real = std::filesystem::path(std::getenv("VANTLE_CONTENT")) / "Resources";
        const std::filesystem::path copy = dir / "content" / "Resources";
        std::filesystem::create_directories(copy / "Locations");
        for (const auto& entry : std::filesystem::directory_iterator(real))
            if (entry.path().filename() != "Locations")
                std::filesystem::create_symlink(entry.path(), copy / entry.path().filename());
        for (const auto& entry : std::filesystem::directory_iterator(real / "Locations"))
            if (entry.path().filename() != changed)
                std::filesystem::create_symlink(entry.path(), copy / "Locations" / entry.path().filename());
        if (!text.empty()) std::ofstream(copy / "Locations" / changed) << text;
        return dir / "content";
    }
    // The usage error of a run refused before play, or "" (with a failure) when the level played.
    static std::string Refusal(const CommandLine& o) {
        GameApp app(o);
        try {
            app.Run();
        } catch (const Vantle::App::UsageError& e) {
            return e.what();
        }
        ADD_FAILURE() << "the level was played";
        return {};
    }
    // The "location" of every scene load in the trace.
    std::vector<std::string> TracedLocations(const std::string& file = {}) {
        std::ifstream trace(file.empty() ? dir / "trace.jsonl" : std::filesystem::path(file));
        std::vector<std::string> locations;
        for (std::string line; std::getline(trace, line);) {
            auto record = nlohmann::json::parse(line);
            if (record["event"] == "scene") locations.push_back(record["location"]);
        }
        return locations;
    }

    std::filesystem::path dir;
};

TEST_F(LevelChoiceTest, LevelWhoseLocationIsMissingPlaysAStandInReportsItAndTheSaveGoesOn) {
    SaveAtLevel(10);
    CommandLine o = Options(1);
    o.contentDir = ContentWithout("Location 10.json").string();
    std::string error;
    try {
        GameApp app(o);
        app.Run();
    } catch (const std::exception& e) {
        error = e.what();
    }
    // A headless run still fails for the missing content, naming it ...
    EXPECT_NE(error.find("Locations/Location 10"), std::string::npos) << error;
    // ... but the level was played on a stand-in and won.
    EXPECT_EQ(SavedLevel(), 11);
    const std::vector<std::string> locations = TracedLocations();
    ASSERT_FALSE(locations.empty());
    EXPECT_NE(locations.front(), "Locations/Location 10");
    EXPECT_EQ(locations.front().rfind("Locations/Location ", 0), 0u);
}

TEST_F(LevelChoiceTest, TheFirstLevelIsWonOnAStandInOrAChosenLocation) {
    // The first level's lesson took only its own taps: on another location no rope could be shot,
    // and the run never ended.
    struct Case {
        const char* what;
        const char* damagedFirstLocation;  // null: the content as it is
        const char* location;              // --location, or null
    };
    const Case cases[] = {
        {"a damaged first location", "{ broken", nullptr},
        {"a chosen location", nullptr, "Locations/Location 12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        CommandLine o = Options(1);
        o.frames = 60 * 120;
        if (c.damagedFirstLocation)
            o.contentDir = ContentWithout("Location 1.json", c.damagedFirstLocation).string();
        if (c.location) o.location = c.location;
        try {
            GameApp app(o);
            app.Run();
        } catch (const std::exception& e) {
            // A headless run reports the stand-in; the level was played all the same.
            EXPECT_NE(std::string(e.what()).find("Locations/Location 1"), std::string::npos) << e.what();
        }
        EXPECT_EQ(SavedLevel(), 2) << "level 1 was won";
    }
}

TEST_F(LevelChoiceTest, ALocationThatCannotBeFinishedAsMadeIsAContentErrorNamingThePlatform) {
    // Each was played without a word: a key removed, a number turned round, a list emptied.
    const std::string real = [] {
        std::ifstream in(std::filesystem::path(std::getenv("VANTLE_CONTENT")) /
                         "Resources/Locations/Location 10.json");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    auto damaged = [&](const std::function<void(nlohmann::json&)>& change) {
        nlohmann::json doc = nlohmann::json::parse(real, nullptr, true, /*ignore_comments=*/true);
        change(doc);
        return doc.dump();
    };
    struct Case {
        const char* what;
        std::string text;
        const char* mentions;
    };
    const Case cases[] = {
        {"the fight point's type removed", damaged([](nlohmann::json& d) {
             d["children"][0]["children"][2]["components"][0].erase("pathPointType");
         }),
         "no PathPoint of type Enemies"},
        {"a platform's objects emptied",
         damaged([](nlohmann::json& d) { d["children"][0]["children"] = nlohmann::json::array(); }),
         "no walk path"},
        {"the ground sunk under itself",
         damaged([](nlohmann::json& d) { d["children"][0]["children"][0]["transform"]["scale"][1] = -1.0; }),
         "scale"},
        // These lost every time, or never ended: the player fell where the ground was missing, or
        // waited at a fight whose enemy stood on another platform.
        {"the second platform moved back over the first",
         damaged([](nlohmann::json& d) { d["children"][1]["transform"]["position"][2] = -17.0; }),
         "Platform 2\", field \"transform\": the platform's ground overlaps the ground of \"Platform 1\""},
        {"the second platform's ground without its components",
         damaged([](nlohmann::json& d) { d["children"][1]["children"][0].erase("components"); }),
         "Platform 2/Ground\": the part is empty"},
        {"the second platform's ground without its transform",
         damaged([](nlohmann::json& d) { d["children"][1]["children"][0].erase("transform"); }),
         "Platform 2/Arrival\", field \"transform\": the walk path's point stands off its platform's ground"},
        {"the third platform's ground moved behind it", damaged([](nlohmann::json& d) {
             d["children"][2]["children"][0]["transform"]["position"][2] = -10.25;
         }),
         "Platform 3/Arrival\", field \"transform\": the walk path's point stands off"},
        {"an enemy of the second platform moved back onto the first", damaged([](nlohmann::json& d) {
             d["children"][1]["children"][4]["transform"]["position"][2] = -8.5;
         }),
         "Platform 2/Standing Humanoid 1\", field \"transform\": the enemy stands off its platform's ground"},
        // And these were won with enemies that were never there to fight.
        {"an enemy without its template",
         damaged([](nlohmann::json& d) { d["children"][0]["children"][4].erase("template"); }),
         "Platform 1/Humanoid 1\": the part is empty"},
        {"a platform without its ground", damaged([](nlohmann::json& d) {
             auto& children = d["children"][1]["children"];
             children.erase(children.begin());
         }),
         "Platform 2\", field \"children\": the platform has no ground"},
        {"a platform without its components",
         damaged([](nlohmann::json& d) { d["children"][0].erase("components"); }),
         "Platform 1\", field \"components\": it holds enemies but is no platform"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        CommandLine o = Options(1);
        o.contentDir = ContentWithout("Location 10.json", c.text).string();
        o.level = 10;
        const std::string what = Refusal(o);
        EXPECT_NE(what.find("Location 10.json"), std::string::npos) << what;
        EXPECT_NE(what.find(c.mentions), std::string::npos) << what;
    }
}

TEST_F(LevelChoiceTest, ALookWithoutAnEnemyKindIsRefusedBeforeTheLevelPlays) {
    // It stopped the level in the middle of play, when the first enemy of that kind dressed.
    const auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::filesystem::path real = std::filesystem::path(std::getenv("VANTLE_CONTENT")) / "Resources";
    nlohmann::json location =
        nlohmann::json::parse(read(real / "Locations/Location 10.json"), nullptr, true, true);
    location["components"][0]["locationData"] = "Locations/Airport Without Default";
    nlohmann::json look =
        nlohmann::json::parse(read(real / "Locations/Data/Airport.json"), nullptr, true, true);
    auto& textures = look["enemyTextureDatas"];
    textures.erase(std::remove_if(textures.begin(), textures.end(),
                                  [](const nlohmann::json& t) { return t["enemyType"] == "Default"; }),
                   textures.end());
    CommandLine o = Options(1);
    o.contentDir = ContentWithout("Location 10.json", location.dump()).string();
    std::ofstream(dir / "content/Resources/Locations/Airport Without Default.json") << look.dump();
    o.level = 10;
    const std::string what = Refusal(o);
    EXPECT_NE(
        what.find("Location 10.json, object \"Location 10#LocationManager\", field \"locationData\": its "
                  "look \"Airport Without Default\""),
        std::string::npos)
        << what;
    EXPECT_NE(what.find("no entry for enemy type Default"), std::string::npos) << what;
    EXPECT_FALSE(std::filesystem::exists(dir / "save.db")) << "refused before the save opened";
}

TEST_F(LevelChoiceTest, JumpToALevelThatCannotBePlayedExitsWithUsageAndLeavesTheSave) {
    SaveAtLevel(3);
    CommandLine o = Options(1);
    o.contentDir = ContentWithout("Location 10.json").string();
    o.level = 10;
    {
        GameApp app(o);
        EXPECT_THROW(app.Run(), Vantle::App::UsageError);
    }
    EXPECT_EQ(SavedLevel(), 3);
    // The next plain start plays on from the save.
    o.level.reset();
    GameApp app(o);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(SavedLevel(), 4);
}

TEST_F(LevelChoiceTest, AfterAJumpToAnyLevelThePlainStartPlaysThatLevelsLocation) {
    SaveAtLevel(7);
    // Level 95 replays the after-game list (its fifth entry, location 47); level 1000 goes round it
    // (its tenth, location 70).
    const std::pair<int, const char*> jumps[] = {{4, "Locations/Location 4"},
                                                 {10, "Locations/Location 10"},
                                                 {45, "Locations/Location 45"},
                                                 {95, "Locations/Location 47"},
                                                 {1000, "Locations/Location 70"}};
    for (const auto& [level, location] : jumps) {
        SCOPED_TRACE(level);
        CommandLine o = Options(1);
        o.untilState = "Game";
        o.level = level;
        o.traceFile = (dir / ("jump-" + std::to_string(level) + ".jsonl")).string();
        {
            GameApp app(o);
            EXPECT_EQ(app.Run(), 0);
        }
        ASSERT_FALSE(TracedLocations(o.traceFile).empty());
        EXPECT_EQ(TracedLocations(o.traceFile).front(), location);
        o.level.reset();
        o.traceFile.clear();
        GameApp app(o);
        EXPECT_EQ(app.Run(), 0);  // reaches the menu and the game again
        EXPECT_EQ(SavedLevel(), level);
    }
}

}  // namespace
