// The location generator: what it writes from the level rules passes the same checks as the
// committed locations (so regenerating is always safe), the same rules give the same bytes, and a
// broken template it copies from is reported by file and field.
#include <gtest/gtest.h>

#include <set>

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

#include "engine/resources/resources.h"
#include "tests/tools/location_checks.h"
#include "tests/tools/location_fixture.h"
#include "tools/location_generator/level_rules.h"
#include "tools/location_generator/location_builder.h"
#include "tools/location_generator/template_library.h"

namespace Vantle::Testing {
namespace {

namespace fs = std::filesystem;
using namespace Tools::LocationGenerator;

// Gives each test a folder of its own that can serve as the resource root, so broken or generated
// locations never touch the committed ones.
class LocationGeneratorTest : public LocationTest {
protected:
    LocationGeneratorTest() {
        std::random_device rd;
        folder = fs::temp_directory_path() / ("vantle-locations-" + std::to_string(rd()));
        fs::create_directories(folder);
    }
    ~LocationGeneratorTest() override {
        // With an error code `remove_all` reports failure without throwing, which a destructor
        // must not do.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    // Takes a path as the resources use it, without extension: "Things/Bad" is written to
    // Things/Bad.json, and missing parent folders are created.
    void WriteFile(const std::string& resourcePath, const std::string& text) const {
        const fs::path file = folder / (resourcePath + ".json");
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    static fs::path ContentResources() { return fs::path(VANTLE_CONTENT_DIR) / "Resources"; }
    /// The problems the checks find in `location`, written as level 3 into the folder, one a line.
    std::string CheckLocationText(const Json& location) {
        WriteFile("Locations/Location 3", location.dump());
        // From here on resources come from the test's folder, so a test must first copy in the
        // content that the location's templates refer to.
        Engine::Resources::SetRoot(folder);
        Engine::Resources::Unload("Locations/Location 3");  // read the file as it is now
        const auto* instance = Instantiate(3);
        // Text instead of an empty string, so that a location that cannot be loaded does not pass
        // as one without problems.
        if (!instance) return "not instantiated";
        std::string problems;
        for (const std::string& problem : CheckLocation(*instance).problems) problems += problem + "\n";
        return problems;
    }

    fs::path folder;
};

TEST(LadderRules, EveryLateLevelBringsAPlatformMixNoEarlierLevelHas) {
    // Grows from rule to rule, so the test relies on `DesignRules` listing the levels in order.
    std::set<std::string> seen;
    for (const LevelRule& rule : DesignRules()) {
        bool fresh = false;
        for (const auto& platform : rule.platforms) {
            if (platform.enemies.empty()) continue;
            // The insertion stands before `||` on purpose: the other way round, a platform after
            // the first fresh one would be skipped and its mix never recorded for later levels.
            fresh = seen.insert(Tools::LocationGenerator::MixOf(platform, rule.planes)).second || fresh;
        }
        // Earlier levels are free to repeat a mix; they just fill `seen`.
        if (rule.level >= Tools::LocationGenerator::NewMixFrom) {
            EXPECT_TRUE(fresh) << "level " << rule.level;
        }
    }
}

TEST_F(LocationGeneratorTest, FreshLocationsArePlayableAndWrittenTheSameOnEveryRun) {
    // The copy brings the templates along with the committed locations, which the loop below
    // overwrites level by level.
    fs::copy(ContentResources(), folder, fs::copy_options::recursive);
    // Two separate libraries, so equal text cannot come from something one library kept from the
    // first write.
    TemplateLibrary templates(folder), again(folder);
    for (const LevelRule& rule : DesignRules()) {
        const std::string text = LocationBuilder(templates).Write(rule);
        EXPECT_EQ(text, LocationBuilder(again).Write(rule)) << "level " << rule.level;
        WriteFile("Locations/Location " + std::to_string(rule.level), text);
    }
    // Set after the whole ladder is written, so the second loop loads the generated files.
    Engine::Resources::SetRoot(folder);
    for (const LevelRule& rule : DesignRules()) {
        SCOPED_TRACE("generated Location " + std::to_string(rule.level));
        const auto* location = Instantiate(rule.level);
        ASSERT_NE(location, nullptr);
        const LocationCheck check = CheckLocation(*location);
        for (const std::string& problem : check.problems) ADD_FAILURE() << problem;
        // The counts come from the scene and are compared with the rule, which shows that nothing
        // was lost between rule, file and instantiated objects.
        EXPECT_EQ(check.enemies, rule.EnemyCount());
        EXPECT_EQ(check.platforms, static_cast<int>(rule.platforms.size()));
    }
}

TEST_F(LocationGeneratorTest, APlacementNamesItsTemplateAndKeepsTheTemplatesOwnOffset) {
    // The template sits 0.5 above its origin. Placed at (1, 0, 3) it must end at (1, 0.5, 3): the
    // two positions add up, and the given one does not replace the template's.
    WriteFile("Things/Ball", R"({"name": "Ball", "transform": {"position": [0, 0.5, 0]},
        "children": [{"name": "Model", "children": [{"name": "Tip"}]}]})");
    TemplateLibrary templates(folder);
    const Json placed =
        templates.Place("Things/Ball", "Ball 2", "Platform 1/Ball 2", {{"position", {1, 0, 3}}});
    EXPECT_EQ(placed["name"], "Ball 2");
    EXPECT_EQ(placed["template"], "Things/Ball");
    EXPECT_EQ(placed["transform"]["position"], Json::array({1.0, 0.5, 3.0}));
    EXPECT_FALSE(placed.contains("children")) << "the level refers to the template instead of copying it";
}

TEST_F(LocationGeneratorTest, ABrokenTemplateIsReportedByFileAndField) {
    struct Case {
        const char* what;
        const char* text;  // null: no file at all
        std::vector<std::string> inMessage;
    };
    // The cases fail one stage later each time: no file to open, text that does not parse, and
    // valid JSON that is an asset instead of a template.
    const Case cases[] = {
        {"missing", nullptr, {"Things/Bad.json", "cannot open"}},
        {"not JSON", "{\"name\": \"Bad\", ", {"Things/Bad.json", "not valid JSON"}},
        {"a data asset",
         R"({"type": "MaterialAsset", "color": [1, 0, 0, 1]})",
         {"Things/Bad.json", "template"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes what the case before wrote, so a case without text really finds no file.
        fs::remove(folder / "Things/Bad.json");
        if (c.text) WriteFile("Things/Bad", c.text);
        // A new library for each case, so nothing read for an earlier one can answer for this
        // file.
        TemplateLibrary templates(folder);
        try {
            templates.Place("Things/Bad", "Bad", "Platform 1/Bad", {{"position", {0, 0, 0}}});
            // Reached only if `Place` returned without throwing.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            for (const std::string& part : c.inMessage)
                EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
        }
    }
}

// The checks themselves: a location broken by hand in the ways a tuner might is caught, by name.
TEST_F(LocationGeneratorTest, TheChecksCatchAHazardOnTheWalkAndAJumpTooFar) {
    fs::copy(ContentResources(), folder, fs::copy_options::recursive);
    TemplateLibrary templates(folder);
    LevelRule rule = DesignRules()[2];
    // Widens the gap so that the jump across it passes the 6 units the character can manage.
    rule.platforms[1].gapBefore = 6;
    // `Build` gives the JSON itself, which can be edited before it is written out; `Write` gives
    // finished text.
    Json location = LocationBuilder(templates).Build(rule);
    // Looks through the first platform's children and moves its spikes into the character's way.
    // The empty default lets children without a template pass by.
    for (Json& child : location["children"][0]["children"])
        if (child.value("template", "") == "Hazards/Spikes") child["transform"]["position"] = {0, 0, 2};
    WriteFile("Locations/Location 3", location.dump());
    Engine::Resources::SetRoot(folder);
    const auto* instance = Instantiate(3);
    ASSERT_NE(instance, nullptr);
    std::string problems;
    for (const std::string& problem : CheckLocation(*instance).problems) problems += problem + "\n";
    // The two faults are looked for separately, so other lines in the report do not disturb the
    // test.
    EXPECT_NE(problems.find("runs through the hazard Spikes"), std::string::npos) << problems;
    EXPECT_NE(problems.find("beyond the character"), std::string::npos) << problems;
}

// A machine kills only the enemy it is set up for: a catapult whose cup is out of a rope's reach, or
// a mini gun whose fire passes far from its row, leaves that enemy with nothing lethal.
TEST_F(LocationGeneratorTest, TheChecksCatchAMachineThatReachesNoEnemy) {
    fs::copy(ContentResources(), folder, fs::copy_options::recursive);
    struct Case {
        HazardKind machine;
        Json moveTo;
    };
    for (const Case& c :
         {Case{HazardKind::Catapult, {5.1, 0, 20}}, Case{HazardKind::MiniGun, {4.6, 0, 20}}}) {
        SCOPED_TRACE(HazardTemplate(c.machine));
        TemplateLibrary templates(folder);
        LevelRule rule = DesignRules()[2];
        // One enemy with one machine, so no other hazard set for this platform can take its place
        // once the machine is moved.
        rule.platforms[0].enemies = {{EnemyKind::Standing, c.machine}};
        Json location = LocationBuilder(templates).Build(rule);
        // Checks the location before it is changed, so the fault found afterwards must come from
        // the move. It ends the test, as the rest means nothing without a clean start.
        ASSERT_EQ(CheckLocationText(location), "") << "the machine as placed reaches its enemy";
        for (Json& child : location["children"][0]["children"])
            if (child.value("template", "") == HazardTemplate(c.machine))
                child["transform"]["position"] = c.moveTo;
        // Writes and loads level 3 again under the same name, which works because
        // `CheckLocationText` unloads the old copy first.
        EXPECT_NE(CheckLocationText(location).find("Standing Humanoid 1: nothing lethal"), std::string::npos)
            << CheckLocationText(location);
    }
}

TEST_F(LocationGeneratorTest, RulesTheLayoutCannotHonourAreRefused) {
    fs::copy(ContentResources(), folder, fs::copy_options::recursive);
    TemplateLibrary templates(folder);
    LevelRule base = DesignRules().front();
    struct Case {
        const char* what;
        LevelRule rule;
        const char* inMessage;
    };
    // Four copies of a rule that can be built, each then spoiled in one way, so a refusal points
    // to that one change.
    LevelRule two = base, six = base, finishEnemies = base, walkUp = base;
    two.platforms.resize(2);
    // Adds copies of the second platform until there are six, one more than the limit.
    six.platforms.resize(6, base.platforms[1]);
    // The last platform is the finish, where enemies are not allowed.
    finishEnemies.platforms.back().enemies = base.platforms[0].enemies;
    // No gap means the character walks across, and a height of 1 would put a step in that walk.
    // The message has to name the platform by its index.
    walkUp.platforms[1].gapBefore = 0;
    walkUp.platforms[1].height = 1;
    for (const Case& c :
         {Case{"two platforms", two, "3 to 5 platforms"}, Case{"six platforms", six, "3 to 5 platforms"},
          Case{"enemies on the finish", finishEnemies, "finish"},
          Case{"a walkway up a step", walkUp, "platforms[1]"}}) {
        SCOPED_TRACE(c.what);
        try {
            // The refusal must come from building, before any file is written. An exception of
            // another type is not caught here and fails the test.
            LocationBuilder(templates).Build(c.rule);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.inMessage), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace Vantle::Testing
