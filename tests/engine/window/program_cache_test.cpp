// The linked programs kept between starts: a second renderer takes them from the file, and a file
// that is damaged, cut short or of another driver is ignored, the programs compiled again and the
// file written anew.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/window/display.h"
#include "tests/support/engine_fixture.h"

using namespace Vantle::Engine;
namespace fs = std::filesystem;

namespace {

class ProgramCacheTest : public Vantle::Testing::EngineTest {
protected:
    ProgramCacheTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // mkdtemp replaces the six X's in place, so the pattern has to be a writable string. The
        // folder takes the path only on success and otherwise stays empty.
        std::string pattern = (fs::temp_directory_path() / "vantle-programs-XXXXXX").string();
        if (mkdtemp(pattern.data())) folder = pattern;
    }
    ~ProgramCacheTest() override {
        // The error code overload keeps a failed removal from throwing out of the destructor,
        // which would end the whole test run.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    fs::path File() const { return folder / "programs.bin"; }

    // A renderer started with the cache file; what its cache did, or none without a GL context.
    struct Start {
        bool usable = false;
        int restored = 0, kept = 0;
    };
    // The display lives only for this call. The counts are copied into the result before it is
    // destroyed, so the next call starts afresh and knows only what is on disk. None comes back
    // when no display could be created.
    std::optional<Start> StartRenderer() {
        ForwardRendererSettings settings;
        settings.programCache = File();
        std::string error;
        auto display = Display::Create(WindowSettings{}, settings, error);
        if (!display) return std::nullopt;
        const GlProgramCache& cache = display->Renderer().Programs();
        return Start{cache.Usable(), cache.Restored(), cache.Kept()};
    }
    std::string Bytes() const {
        std::ifstream in(File(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // the next renderer opens the file. Opening it for output drops the old content.
    void Write(const std::string& bytes) const { std::ofstream(File(), std::ios::binary) << bytes; }

    fs::path folder;
};

TEST_F(ProgramCacheTest, ASecondStartTakesTheProgramsFromTheFileAndABadFileIsCompiledAgain) {
    auto first = StartRenderer();
    if (!first) GTEST_SKIP() << "no GL context under the offscreen driver";
    if (!first->usable) GTEST_SKIP() << "the driver offers no program binary format";
    EXPECT_EQ(first->restored, 0);
    ASSERT_GT(first->kept, 0);
    const std::string good = Bytes();
    ASSERT_FALSE(good.empty());

    auto second = StartRenderer();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->restored, first->kept) << "every program comes from the file";
    EXPECT_EQ(second->kept, 0);

    struct Case {
        const char* name;
        std::function<std::string(std::string)> damage;
    };
    // Each function gets its own copy of the good bytes, so the damage of one case does not carry
    // into the next.
    const std::vector<Case> cases{
        {"a byte flipped in a binary",
         [](std::string b) {
             b[b.size() - 10] = static_cast<char>(b[b.size() - 10] ^ 0x55);
             return b;
         }},
        {"cut short", [](std::string b) { return b.substr(0, b.size() / 2); }},
        {"another driver",
         [](std::string b) {
             // Counting from 0, the magic fills bytes 0 to 7, so index 9 is the second byte of the
             // hash.
             b[9] = static_cast<char>(b[9] ^ 0x01);  // the driver's hash follows the 8-byte magic
             return b;
         }},
        {"not ours at all", [](std::string) { return std::string("garbage"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.damage(good));
        auto damaged = StartRenderer();
        ASSERT_TRUE(damaged);
        // The check leaves open how many programs a damaged file still yields; it asks only that
        // at least one was compiled.
        EXPECT_GT(damaged->kept, 0) << "what the file could not give is compiled";
        auto after = StartRenderer();
        ASSERT_TRUE(after);
        EXPECT_EQ(after->restored, first->kept) << "and the file is whole again";
    }
}

}  // namespace
