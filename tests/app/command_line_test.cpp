/*
 * Checks how command lines are parsed, by passing argument lists through one helper and looking at
 * the result. An unset exit code means that the run may go on with the parsed options; 2 means
 * refused, with the reason in the message, and 0 means that help or version text was asked for.
 * Tables of bad command lines pair the arguments with words the message must contain. Only the
 * test of links creates files, in a temporary folder of its own.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/command_line.h"
#include "base/log.h"
#include "platform/files/data_folder.h"

using Vantle::App::ParseCommandLine;

namespace {

// Takes the list by value because it puts the program name in front, where argv[0] belongs:
// Parse({"--headless"}) passes a count of 2. Only pointers are held, so strings behind them must
// live until the call returns.
Vantle::App::ParseResult Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "vantle");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLineTest, ReadsEveryOption) {
    auto r = Parse({"--headless", "--data-dir", "/tmp/d", "--seed", "42", "--clock", "2026-12-23T09:30:00",
                    "--frames", "600", "--trace", "/tmp/t.jsonl"});
    // Stops the test here on a refusal, so that the clock below is not read from a failed parse.
    ASSERT_FALSE(r.exitCode) << r.message;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.clock->Hour(), 9);
    EXPECT_EQ(r.options.frames, 600);
    EXPECT_EQ(r.options.traceFile, "/tmp/t.jsonl");
    EXPECT_FALSE(Parse({}).options.dataDir.empty()) << "the user's data folder by default";
}

// Each row is a command line that must be refused, with a word its message must contain. The same
// word labels the row when a check fails.
TEST(CommandLineTest, BadArgumentsExitWithTwoAndSayWhy) {
    struct Case {
        std::vector<const char*> args;
        const char* mentions;
    };
    // The long numbers sit just past a 64-bit limit: 18446744073709551616 is 2^64, one more than
    // an unsigned value holds, and 9223372036854775808 is 2^63, one more than a signed value
    // holds. The reaction "0.6,0.3" has its minimum above its maximum, and "--human" alone must be
    // answered by naming the option it needs, "--bot".
    const Case cases[] = {
        {{"--frames", "x"}, "--frames"},
        {{"--frames", "0"}, "--frames"},
        {{"--clock", "soon"}, "--clock"},
        {{"--seed", "-3"}, "--seed"},
        {{"--unknown"}, "--unknown"},
        {{"--data-dir"}, "--data-dir"},
        // Values beyond their type were wrapped round; an offset was accepted and ignored.
        {{"--seed", "18446744073709551616"}, "--seed"},
        {{"--frames", "9223372036854775808"}, "--frames"},
        {{"--clock", "2026-12-23T09:30:00+05:00"}, "--clock"},
        // A trace opened on the save file truncated the player's progress before it was read.
        {{"--data-dir", "/tmp/d", "--trace", "/tmp/d/save.db"}, "the save file"},
        {{"--data-dir", "/tmp/d", "--trace", "/tmp/d/../d/save.db-journal"}, "journal"},
        {{"--data-dir", "/tmp/d", "--screenshot", "/tmp/d/vantle.log"}, "the game's log"},
        {{"--trace", "/tmp"}, "folder"},
        {{"--script", "/tmp/"}, "folder"},
        {{"--window-size", "540"}, "--window-size"},
        {{"--window-size", "540x960x2"}, "--window-size"},
        {{"--window-size", "10x960"}, "--window-size"},
        {{"--safe-area", "60"}, "--safe-area"},
        {{"--safe-area", "-1,40"}, "--safe-area"},
        {{"--safe-area", "300,300"}, "--safe-area"},
        {{"--headless", "--record", "/tmp/r"}, "--record"},
        {{"--seed", "abc"}, "--seed"},
        {{"--bot", "--reaction", "0.6,0.3"}, "--reaction"},
        {{"--bot", "--reaction", "0.3"}, "--reaction"},
        {{"--bot", "--aim-noise", "-5"}, "--aim-noise"},
        {{"--human"}, "--bot"},
        // An empty value named nothing and was taken as "not given".
        {{"--data-dir", ""}, "--data-dir"},
        {{"--trace", ""}, "--trace"},
        {{"--until", ""}, "--until"},
        {{"--location", ""}, "--location"},
        {{"--level", "99999999999"}, "--level"},
    };
    for (const Case& c : cases) {
        auto r = Parse(c.args);
        // An ASSERT because the next line dereferences the exit code; a failure here ends the
        // whole test, so later rows are not tried.
        ASSERT_TRUE(r.exitCode) << c.mentions;
        EXPECT_EQ(*r.exitCode, 2) << c.mentions;
        // The word may stand anywhere in the message. The length check after it also fails when
        // there is no line break at all, because npos is far larger than 160.
        EXPECT_NE(r.message.find(c.mentions), std::string::npos) << r.message;
        // The reason is one short line before the help text, never a page of ranges.
        EXPECT_LT(r.message.find('\n'), 160u) << r.message;
    }
}

TEST(CommandLineTest, WindowSizeAndRecordingInFixedSteps) {
    // "--fixed-step" is left out on purpose: recording alone must turn fixed steps on.
    auto r = Parse({"--window-size", "720x1280", "--record", "/tmp/frames"});
    ASSERT_FALSE(r.exitCode) << r.message;
    EXPECT_EQ(r.options.windowWidth, 720);
    EXPECT_EQ(r.options.windowHeight, 1280);
    EXPECT_TRUE(r.options.fixedStep) << "a recording is made of exact 1/60 s frames";
    EXPECT_FALSE(Parse({}).options.fixedStep);
    EXPECT_TRUE(Parse({"--fixed-step"}).options.fixedStep);
    // The first number of the safe area is the top and the second the bottom; unequal values show
    // a swap.
    auto safe = Parse({"--window-size", "540x1170", "--safe-area", "60,40"});
    ASSERT_FALSE(safe.exitCode) << safe.message;
    EXPECT_EQ(safe.options.safeAreaTop, 60);
    EXPECT_EQ(safe.options.safeAreaBottom, 40);
}

// Plain "--bot" must keep the machine settings. "--human" loads a preset, which single options
// then override.
TEST(CommandLineTest, TheBotPlaysAsAPersonOnlyWhenAsked) {
    EXPECT_FALSE(Parse({"--bot"}).options.botSettings.IsHuman());
    auto human = Parse({"--bot", "--human", "--seed", "7"});
    ASSERT_FALSE(human.exitCode) << human.message;
    EXPECT_FLOAT_EQ(human.options.botSettings.aimNoisePx, 25);
    EXPECT_FLOAT_EQ(human.options.botSettings.reactionMinSeconds, 0.3f);
    EXPECT_FLOAT_EQ(human.options.botSettings.reactionMaxSeconds, 0.6f);
    // The seed of the run is handed to the bot's settings too.
    EXPECT_EQ(human.options.botSettings.seed, 7u);
    // Given values win over the preset's.
    auto custom = Parse({"--bot", "--human", "--aim-noise", "15", "--reaction", "0.2,0.4"});
    ASSERT_FALSE(custom.exitCode) << custom.message;
    EXPECT_FLOAT_EQ(custom.options.botSettings.aimNoisePx, 15);
    EXPECT_FLOAT_EQ(custom.options.botSettings.reactionMaxSeconds, 0.4f);
}

TEST(CommandLineTest, OutputsNeverReplaceTheGamesFilesOrTheRunsInputs) {
    // These strings are named because the table keeps pointers into them, which must stay valid
    // while the cases run.
    const std::string content = VANTLE_CONTENT_DIR;
    const std::string location = content + "/Resources/Locations/Location 1.json";
    struct Case {
        std::vector<const char*> args;
        const char* mentions;
    };
    // Each of these replaced a file of the player's or of the run with trace lines or a picture.
    const Case cases[] = {
        {{"--trace", "/tmp/d/store.json"}, "store.json"},
        {{"--trace", "/tmp/d/notifications.json"}, "notifications.json"},
        {{"--trace", "/tmp/d/ads.jsonl"}, "ads.jsonl"},
        {{"--trace", "/tmp/d/analytics/firebase.jsonl"}, "analytics"},
        {{"--trace", "/tmp/d/./analytics/../analytics/appsflyer.jsonl"}, "analytics"},
        {{"--trace", "/tmp/d/save.db-shm"}, "save.db"},
        {{"--trace", "/tmp/d/save.db-wal"}, "save.db"},
        {{"--screenshot", "/tmp/d/vantle.log.1"}, "vantle.log"},
        {{"--screenshot", "/tmp/d/vantle.1.log"}, "vantle.1.log"},
        {{"--trace", "/tmp/d/store.json.damaged-20260101-000000"}, "store.json"},
        {{"--script", "/tmp/d/ads.jsonl"}, "ads.jsonl"},
        {{"--script", "/tmp/run.script", "--trace", "/tmp/run.script"}, "the run's script"},
        {{"--script", "/tmp/run.script", "--screenshot", "/tmp/../tmp/run.script"}, "the run's script"},
        {{"--content", content.c_str(), "--trace", location.c_str()}, "content"},
        {{"--content", content.c_str(), "--record", content.c_str()}, "content"},
        {{"--record", "/tmp/d"}, "data folder"},
    };
    for (const Case& c : cases) {
        // The data folder goes in front of each row, so paths under /tmp/d count as lying inside
        // it, including those spelled with "." or "..".
        std::vector<const char*> args{"--data-dir", "/tmp/d"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        auto r = Parse(args);
        // Labelled with the last argument, the path under test, since several rows share the same
        // expected word.
        ASSERT_TRUE(r.exitCode) << c.args.back();
        EXPECT_EQ(*r.exitCode, 2) << c.args.back();
        // Only the first line is searched: the help text after it could contain a word such as
        // "content" and let a wrong reason pass.
        EXPECT_NE(r.message.substr(0, r.message.find('\n')).find(c.mentions), std::string::npos) << r.message;
    }
    // The log's older copy is the name the log gives it.
    EXPECT_EQ(
        Vantle::Base::Log::RotatedFile("/tmp/d/" + std::string(Vantle::Platform::DataFolder::LogFileName)),
        "/tmp/d/" + std::string(Vantle::Platform::DataFolder::OlderLogFileName));
    // Beside them, in the data folder or elsewhere, is fine.
    for (const char* trace : {"/tmp/d/trace.jsonl", "/tmp/d-store.json", "/tmp/analytics.jsonl"}) {
        // "/tmp/d-store.json" begins with the same characters as the data folder but lies outside
        // it, so comparing plain text prefixes would refuse it wrongly.
        auto r = Parse({"--data-dir", "/tmp/d", "--trace", trace, "--record", "/tmp/frames"});
        EXPECT_FALSE(r.exitCode) << r.message;
    }
}

// A trace path can reach the receipts file under another name, so refusing by file name alone is
// not enough.
TEST(CommandLineTest, ALinkToTheGamesFileIsTheGamesFile) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("vantle-links-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    { std::ofstream(dir / "store.json") << "{}"; }
    // The target must exist before it can be hard-linked. A hard link has no target path to
    // resolve, it is the same file under a second name, while a symbolic link can be followed; the
    // two need different ways of being recognised.
    fs::create_hard_link(dir / "store.json", dir / "receipts.json");
    fs::create_symlink(dir / "store.json", dir / "link.json");
    for (const char* name : {"receipts.json", "link.json"}) {
        // Kept in a variable so that the pointer passed to Parse stays valid during the call.
        const std::string trace = (dir / name).string();
        auto r = Parse({"--data-dir", dir.c_str(), "--trace", trace.c_str()});
        // Comparing the optional itself makes an unset code a plain mismatch. With EXPECT the loop
        // goes on, and the folder is still removed at the end.
        EXPECT_EQ(r.exitCode, 2) << name;
        EXPECT_NE(r.message.find("purchase receipts"), std::string::npos) << r.message;
    }
    fs::remove_all(dir);
}

// The data folder is filled in either way, so this flag is what tells a default from a folder the
// caller named.
TEST(CommandLineTest, OnlyANamedDataFolderIsTheCallersChoice) {
    EXPECT_FALSE(Parse({}).options.dataDirGiven);
    EXPECT_TRUE(Parse({"--data-dir", "/tmp/d"}).options.dataDirGiven);
}

TEST(CommandLineTest, HelpNamesValueTypesAndEveryScriptVerb) {
    auto help = Parse({"--help"});
    // An unset exit code is not equal to 0, so this also fails if help were taken as a normal run.
    EXPECT_EQ(help.exitCode, 0);
    for (const char* text :
         {"--seed INT", "--frames INT", "--level INT", "--levels INT", "--data-dir DIR", "--trace FILE",
          "--script FILE", "--clock TIME", "--until STATE", "--location PATH", "--window-size WxH", "tap X Y",
          "press ", "background", "foreground", "ad watch", "store complete"})
        EXPECT_NE(help.message.find(text), std::string::npos) << text;
    // No option may show the bare type " TEXT"; its value needs a telling name such as DIR or
    // TIME.
    EXPECT_EQ(help.message.find(" TEXT"), std::string::npos) << help.message;
}

TEST(CommandLineTest, HelpAndVersionExitWithZero) {
    EXPECT_EQ(Parse({"--help"}).exitCode, 0);
    auto v = Parse({"--version"});
    EXPECT_EQ(v.exitCode, 0);
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // message begins with "vantle ".
    EXPECT_EQ(v.message.rfind("vantle ", 0), 0u);
}

}  // namespace
