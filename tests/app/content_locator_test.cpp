/*
 * Checks where LocateContent looks for the content folder, and that the command line applies the
 * same demand to --content. The fixture builds a scratch tree for each test in which every valid
 * candidate holds a Resources folder. A search takes the flag, the variable and the executable's
 * folder, in that order of strength, and an empty string means that source was not given. Failures
 * arrive as exceptions, which Error turns into text to search.
 */
#include "app/content_locator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "app/command_line.h"

namespace Vantle::App {
namespace {

namespace fs = std::filesystem;

/// A scratch tree: an installed layout (prefix/bin, prefix/share/vantle), a build-tree layout
/// (build/app with content beside it), and two loose content folders for the flag and the variable.
class ContentLocatorTest : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time out of each other's trees. The
    // paths below are built from root, so it must stay declared first.
    fs::path root = fs::temp_directory_path() / ("vantle_locator_" + std::to_string(::getpid()));
    fs::path prefixBin = root / "prefix/bin";
    fs::path installed = root / "prefix/share/vantle";
    fs::path buildApp = root / "build/app";
    fs::path flagDir = root / "flag";
    fs::path envDir = root / "env";

    void SetUp() override {
        // A process id can come round again, so leftovers of an aborted run are cleared before the
        // tree is built.
        fs::remove_all(root);
        for (const fs::path& p : {installed, buildApp / "content", flagDir, envDir})
            fs::create_directories(p / "Resources");
        fs::create_directories(prefixBin);
    }
    void TearDown() override { fs::remove_all(root); }

    // Returns "" when the search succeeds, which makes the callers' checks for text in the message
    // fail.
    static std::string Error(const ContentSearch& search) {
        try {
            LocateContent(search);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(ContentLocatorTest, TriesTheFlagThenTheVariableThenBesideTheExecutableThenTheInstalledPrefix) {
    // Each line drops the strongest source left, so the next one must win. The flag and the
    // variable name the content folder itself, while the executable's folder gets "content" added;
    // prefixBin has none beside it, so the search moves on to ../share/vantle.
    EXPECT_EQ(LocateContent({flagDir.string(), envDir.string(), buildApp}), flagDir);
    EXPECT_EQ(LocateContent({"", envDir.string(), buildApp}), envDir);
    EXPECT_EQ(LocateContent({"", "", buildApp}), buildApp / "content");
    EXPECT_EQ(LocateContent({"", "", prefixBin}), installed);
}

TEST_F(ContentLocatorTest, AMissingFolderListsEveryPlaceItLooked) {
    std::string message = Error({"", "", root / "elsewhere/bin"});
    EXPECT_NE(message.find("content folder is missing"), std::string::npos) << message;
    EXPECT_NE(message.find((root / "elsewhere/bin/content").string()), std::string::npos) << message;
    EXPECT_NE(message.find((root / "elsewhere/share/vantle").string()), std::string::npos) << message;
    EXPECT_NE(message.find("--content"), std::string::npos) << "the message names the fix: " << message;
}

TEST_F(ContentLocatorTest, AFlagOrVariableNamingNoContentIsAnErrorNotAReasonToLookFurther) {
    // The variable and the build folder are both valid here, so falling through to them would
    // return a path and leave this message empty.
    std::string flag = Error({(root / "typo").string(), envDir.string(), buildApp});
    EXPECT_NE(flag.find("--content \"" + (root / "typo").string() + "\""), std::string::npos) << flag;
    std::string env = Error({"", (root / "typo").string(), buildApp});
    EXPECT_NE(env.find("VANTLE_CONTENT=\"" + (root / "typo").string() + "\""), std::string::npos) << env;
}

TEST_F(ContentLocatorTest, TheCommandLineRefusesAContentFlagWithoutResources) {
    const std::string bad = (root / "typo").string(), good = flagDir.string();
    const char* badArgs[] = {"vantle", "--content", bad.c_str()};
    ParseResult refused = ParseCommandLine(3, badArgs);
    ASSERT_TRUE(refused.exitCode);
    EXPECT_EQ(*refused.exitCode, 2);
    EXPECT_NE(refused.message.find("--content"), std::string::npos) << refused.message;
    const char* goodArgs[] = {"vantle", "--content", good.c_str()};
    EXPECT_EQ(ParseCommandLine(3, goodArgs).options.contentDir, good);
}

TEST(BuildInfoTest, VersionNamesTheVersionAndTheCommit) {
    const char* args[] = {"vantle", "--version"};
    ParseResult r = ParseCommandLine(2, args);
    ASSERT_TRUE(r.exitCode);
    EXPECT_EQ(*r.exitCode, 0);
    // Finding the prefix at position 0 means the message starts with it; a major version other
    // than 0 needs this text changed.
    EXPECT_EQ(r.message.rfind("vantle 0.", 0), 0u) << r.message;
    EXPECT_NE(r.message.find("(commit "), std::string::npos) << r.message;
}

}  // namespace
}  // namespace Vantle::App
