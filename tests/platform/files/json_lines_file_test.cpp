// The game's own records (ads, analytics) are capped on disk: a long run keeps two files at most.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files/json_lines_file.h"

namespace {
namespace fs = std::filesystem;

TEST(JsonLinesFileTest, AFileRotatesAtItsSizeAndKeepsOneOlderFile) {
    const fs::path dir = fs::temp_directory_path() / ("vantle-lines-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const fs::path path = dir / "ads.jsonl";
    {
        Vantle::Platform::JsonLinesFile file(path, 1000);
        for (int i = 0; i < 500; ++i) file.Write(nlohmann::json{{"event", "shown"}, {"n", i}});
    }
    EXPECT_LE(fs::file_size(path), 1000u);
    EXPECT_LE(fs::file_size(dir / "ads.jsonl.1"), 1000u);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
    // The newest line is in the current file, whole.
    std::ifstream in(path);
    std::string line, last;
    while (std::getline(in, line)) last = line;
    EXPECT_EQ(nlohmann::json::parse(last)["n"], 499);
    // A file reopened counts from what it already holds.
    {
        Vantle::Platform::JsonLinesFile file(path, 1000);
        for (int i = 0; i < 100; ++i) file.Write(nlohmann::json{{"event", "again"}, {"n", i}});
    }
    EXPECT_LE(fs::file_size(path), 1000u);
    fs::remove_all(dir);
}

}  // namespace
