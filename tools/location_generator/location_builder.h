#pragma once
// Turns the rules of one level into its location template ("Locations/Location N"): the root with
// its `LocationManager`, then the platforms in walking order along +z.
#include "tools/location_generator/level_rules.h"
#include "tools/location_generator/template_library.h"

namespace Vantle::Tools::LocationGenerator {

/// Builds location templates from level rules; the same rules give the same tree on every run.
class LocationBuilder {
public:
    explicit LocationBuilder(TemplateLibrary& templates) : templates(templates) {}

    /// The location of `rule`. Throws `std::runtime_error` for rules the layout cannot honour (fewer
    /// than three or more than five platforms, enemies on the finish, a walkway between two heights).
    Json Build(const LevelRule& rule);

    /// The file text of `Build(rule)`, with its header comment.
    std::string Write(const LevelRule& rule);

private:
    /// Puts the tutorial's arrows on the first platform and the `TutorialManager` on the location.
    static void AddTutorial(Json& firstPlatform, Json& components);

    TemplateLibrary& templates;
};

/// The data asset of a location kind ("Locations/Data/Port").
std::string LocationDataPath(const std::string& locationType);
/// The style of the platforms of a location kind (its own name); an unknown kind throws.
std::string PlatformStyle(const std::string& locationType);

}  // namespace Vantle::Tools::LocationGenerator
