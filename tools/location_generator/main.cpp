// Writes the location templates of levels 1 to 90 from the design rules:
//   location_generator [--resources DIR] [--level N ...] [--overwrite]
// A location already in the resource folder is left alone (it may have been tuned by hand) unless
// --overwrite is given.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include "tools/location_generator/level_rules.h"
#include "tools/location_generator/location_builder.h"

int main(int argc, char** argv) {
    using namespace Vantle::Tools::LocationGenerator;
    CLI::App app{"Writes \"Locations/Location N\" from the level rules"};
    std::filesystem::path resources = std::filesystem::path(VANTLE_CONTENT_DIR) / "Resources";
    std::vector<int> levels;
    bool overwrite = false;
    app.add_option("--resources", resources, "the resource folder to read templates from and write to");
    app.add_option("--level", levels, "levels to write (default: all)")->check(CLI::Range(1, LastLevel));
    app.add_flag("--overwrite", overwrite, "replace locations that exist");
    // Returns from `main` on bad arguments or `--help`, before any file is touched.
    CLI11_PARSE(app, argc, argv);

    try {
        TemplateLibrary templates(resources);
        LocationBuilder builder(templates);
        // The rules drive the loop and `--level` only filters them, so levels 5, 3 and 3 again
        // give 3 and then 5, once each; an empty list lets all through.
        for (const LevelRule& rule : DesignRules()) {
            if (!levels.empty() && std::find(levels.begin(), levels.end(), rule.level) == levels.end())
                continue;
            const auto file = resources / "Locations" / ("Location " + std::to_string(rule.level) + ".json");
            // Tested before building, so a kept location costs no layout work and its rule is not
            // checked.
            if (std::filesystem::exists(file) && !overwrite) {
                std::printf("kept    %s (use --overwrite to replace it)\n", file.string().c_str());
                continue;
            }
            // The text is complete before the file is opened, because opening truncates it: a rule
            // that throws here leaves the old file as it was.
            const std::string text = builder.Write(rule);
            std::filesystem::create_directories(file.parent_path());
            // Binary mode keeps the line ends as written, so the output does not differ between
            // platforms.
            std::ofstream out(file, std::ios::binary);
            out << text;
            if (!out) throw std::runtime_error(file.string() + ": cannot write");
            std::printf("written %s: %d enemies\n", file.string().c_str(), rule.EnemyCount());
        }
    } catch (const std::exception& e) {
        // The first failure ends the run; locations written before it stay on disk.
        std::fprintf(stderr, "location_generator: %s\n", e.what());
        return 1;
    }
    return 0;
}
