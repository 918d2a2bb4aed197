#include <gtest/gtest.h>

#include "app/command_line.h"

using Vantle::App::ParseCommandLine;

namespace {

Vantle::App::ParseResult Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "vantle");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLineTest, ReadsEveryOption) {
    auto r = Parse({"--headless", "--data-dir", "/tmp/d", "--seed", "42", "--clock", "2026-12-23T09:30:00",
                    "--frames", "600", "--trace", "/tmp/t.jsonl"});
    ASSERT_FALSE(r.exitCode) << r.message;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.clock->Hour(), 9);
    EXPECT_EQ(r.options.frames, 600);
    EXPECT_EQ(r.options.traceFile, "/tmp/t.jsonl");
    EXPECT_FALSE(Parse({}).options.dataDir.empty()) << "the user's data folder by default";
}

TEST(CommandLineTest, BadArgumentsExitWithTwoAndSayWhy) {
    struct Case {
        std::vector<const char*> args;
        const char* mentions;
    };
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
        // An empty value named nothing and was taken as "not given".
        {{"--data-dir", ""}, "--data-dir"},
        {{"--trace", ""}, "--trace"},
        {{"--until", ""}, "--until"},
        {{"--location", ""}, "--location"},
        {{"--level", "99999999999"}, "--level"},
    };
    for (const Case& c : cases) {
        auto r = Parse(c.args);
        ASSERT_TRUE(r.exitCode) << c.mentions;
        EXPECT_EQ(*r.exitCode, 2) << c.mentions;
        EXPECT_NE(r.message.find(c.mentions), std::string::npos) << r.message;
        // The reason is one short line before the help text, never a page of ranges.
        EXPECT_LT(r.message.find('\n'), 160u) << r.message;
    }
}

TEST(CommandLineTest, WindowSizeAndRecordingInFixedSteps) {
    auto r = Parse({"--window-size", "720x1280", "--record", "/tmp/frames"});
    ASSERT_FALSE(r.exitCode) << r.message;
    EXPECT_EQ(r.options.windowWidth, 720);
    EXPECT_EQ(r.options.windowHeight, 1280);
    EXPECT_TRUE(r.options.fixedStep) << "a recording is made of exact 1/60 s frames";
    EXPECT_FALSE(Parse({}).options.fixedStep);
    EXPECT_TRUE(Parse({"--fixed-step"}).options.fixedStep);
    auto safe = Parse({"--window-size", "540x1170", "--safe-area", "60,40"});
    ASSERT_FALSE(safe.exitCode) << safe.message;
    EXPECT_EQ(safe.options.safeAreaTop, 60);
    EXPECT_EQ(safe.options.safeAreaBottom, 40);
}

TEST(CommandLineTest, OnlyANamedDataFolderIsTheCallersChoice) {
    EXPECT_FALSE(Parse({}).options.dataDirGiven);
    EXPECT_TRUE(Parse({"--data-dir", "/tmp/d"}).options.dataDirGiven);
}

TEST(CommandLineTest, HelpNamesValueTypesAndEveryScriptVerb) {
    auto help = Parse({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* text :
         {"--seed INT", "--frames INT", "--level INT", "--levels INT", "--data-dir DIR", "--trace FILE",
          "--script FILE", "--clock TIME", "--until STATE", "--location PATH", "--window-size WxH", "tap X Y",
          "press ", "background", "foreground", "ad watch", "store complete"})
        EXPECT_NE(help.message.find(text), std::string::npos) << text;
    EXPECT_EQ(help.message.find(" TEXT "), std::string::npos) << help.message;
}

TEST(CommandLineTest, HelpAndVersionExitWithZero) {
    EXPECT_EQ(Parse({"--help"}).exitCode, 0);
    auto v = Parse({"--version"});
    EXPECT_EQ(v.exitCode, 0);
    EXPECT_EQ(v.message.rfind("vantle ", 0), 0u);
}

}  // namespace
