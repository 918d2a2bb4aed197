// Files handed to the game (scripts, content) are read within limits: a wrong file stops at once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/bounded_read.h"
#include "engine/reflection/content_error.h"
#include "engine/resources/json_file.h"

namespace {
namespace fs = std::filesystem;
using Vantle::Engine::ReadBounded;
using Vantle::Engine::ReadLimits;

fs::path Write(const std::string& name, const std::string& text) {
    // The process id keeps test processes that run at the same time from overwriting each other's
    // files.
    const fs::path path = fs::temp_directory_path() / (std::to_string(::getpid()) + "-" + name);
    // Binary mode keeps "\r\n" as written. The temporary stream closes at the end of this
    // statement, so the content is on file before the path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(BoundedReadTest, ReadsWithinTheLimitsAndRefusesPastThem) {
    const ReadLimits limits{100, 10};
    struct Case {
        std::string text;
        const char* problem;  // empty: read whole
    };
    // The first text sits right on the line limit: 10 digits per line, with neither the line feed
    // nor the carriage return counted. The last has 101 empty lines, so only the total size can
    // refuse it.
    const Case cases[] = {
        {"0123456789\n0123456789\r\n", ""},
        {"", ""},
        {"01234567890", "line 1 is longer than 10 bytes"},
        {"short\n01234567890\n", "line 2 is longer than 10 bytes"},
        {std::string(101, '\n'), "larger than 100 bytes"},
    };
    for (const Case& c : cases) {
        const fs::path path = Write("bounded.txt", c.text);
        auto read = ReadBounded(path, limits);
        if (*c.problem == 0) {
            // Tests that a text is present, not that it has content: an empty file reads
            // successfully as an empty string.
            ASSERT_TRUE(read.text) << read.problem;
            EXPECT_EQ(*read.text, c.text);
        } else {
            EXPECT_FALSE(read.text);
            EXPECT_NE(read.problem.find(c.problem), std::string::npos) << read.problem;
        }
        fs::remove(path);
    }
}

TEST(BoundedReadTest, AnEndlessFileStopsAtItsFirstLongLine) {
    // /dev/zero has no end and no line break: it grew without bound.
    auto read = ReadBounded("/dev/zero", {1u << 30, 4096});
    // The total limit is 1 GiB, so the 4096 byte line limit is the one that ends this read, long
    // before the total is reached.
    EXPECT_FALSE(read.text);
    EXPECT_NE(read.problem.find("line 1 is longer than 4 KiB"), std::string::npos) << read.problem;
    // A file that cannot be opened is reported through the same problem text, not by an exception.
    EXPECT_NE(ReadBounded("/no/such/file", {}).problem.find("cannot be read"), std::string::npos);
}

TEST(BoundedReadTest, AContentFilePastTheLimitIsAContentErrorNamingIt) {
    // The x's alone are one byte more than 1 MiB, all on one line.
    const fs::path path = Write("huge.json", "{\"a\": \"" + std::string((1u << 20) + 1, 'x') + "\"}\n");
    try {
        Vantle::Engine::ReadJsonFile(path, "Locations/Huge.json");
        // Does not leave the test, so the temporary file is still removed below.
        ADD_FAILURE() << "a line past the limit was read";
    } catch (const Vantle::Engine::ContentError& e) {
        const std::string what = e.what();
        // The error carries the content name passed as the second argument, by which an author
        // knows the file.
        EXPECT_NE(what.find("Locations/Huge.json"), std::string::npos) << what;
        EXPECT_NE(what.find("longer than 1 MiB"), std::string::npos) << what;
    }
    fs::remove(path);
}

}  // namespace
