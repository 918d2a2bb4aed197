#pragma once
// One headless bot run of a test location, as the location tests play it: a fresh data folder,
// level 5 (past the tutorial), one level, and the trace read back line by line.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/game_app.h"

namespace Vantle::Testing {

/// Plays `location` with the bot on `seed` for at most `frames` frames; the trace's records.
inline std::vector<nlohmann::json> RunBotOnLocation(const std::string& location, int seed, int frames) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("vantle-location-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    App::CommandLine options;
    options.headless = true;
    options.bot = true;
    options.level = 5;  // past the tutorial levels, whose taps follow the lesson
    options.levels = 1;
    options.seed = static_cast<std::uint64_t>(seed);
    options.frames = frames;
    options.location = location;
    options.dataDir = dir.string();
    options.traceFile = (dir / "trace.jsonl").string();
    {
        App::GameApp app(options);
        EXPECT_EQ(app.Run(), 0);
    }
    std::vector<nlohmann::json> records;
    std::ifstream trace(dir / "trace.jsonl");
    for (std::string line; std::getline(trace, line);) records.push_back(nlohmann::json::parse(line));
    std::filesystem::remove_all(dir);
    return records;
}

}  // namespace Vantle::Testing
