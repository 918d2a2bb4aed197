#pragma once
// Lays out one platform of a location: its ground, the walk path, each enemy with the hazard it is
// meant to be tied to, the rolling obstacle and the walls. Local coordinates: the near edge's middle
// at the origin, the top surface at y = 0 (the death check compares a ragdoll's pelvis with the
// height of the object holding the enemy, which is the platform), the walk running along +z.
#include <string>

#include "tools/location_generator/level_rules.h"
#include "tools/location_generator/template_library.h"

namespace Vantle::Tools::LocationGenerator {

/// Where a platform goes and what it follows.
struct PlatformPlacement {
    /// Index in the location; 0 is where the character starts.
    int index = 0;
    /// Whether this is the last platform (the finish).
    bool finish = false;
    /// World position of the platform's origin.
    float z = 0;
    float height = 0;
    /// The style the ground is built in ("Port", "City" or "Airport"); the game dresses it for the
    /// location's kind from "Materials Data".
    std::string platformStyle;
    /// Whether planes fly round this platform (a fighting platform of an airfield).
    bool planes = false;
};

/// Builds the object tree of one platform.
class PlatformBuilder {
public:
    /// Half the ground's width: hazards stay well inside it.
    static constexpr float HalfWidth = 6.5f;
    /// Length of the walkway that joins a platform reached on foot to the one before.
    static constexpr float BridgeLength = 2;

    PlatformBuilder(TemplateLibrary& templates, std::string locationName)
        : templates(templates), locationName(std::move(locationName)) {}

    /// The platform's length along the walk for `rule`.
    static float Length(const PlatformRule& rule, bool finish);

    /// The platform object, with a `PlatformManager` on it.
    Json Build(const PlatformRule& rule, const PlatformPlacement& placement);

private:
    void AddPath(const PlatformRule& rule, const PlatformPlacement& placement, Json& children) const;
    void AddFight(const PlatformRule& rule, const PlatformPlacement& placement, const std::string& path,
                  Json& children);
    void AddBoss(const EnemyRule& boss, const std::string& path, Json& children);
    Json Ground(float length, const std::string& style) const;

    TemplateLibrary& templates;
    std::string locationName;
};

}  // namespace Vantle::Tools::LocationGenerator
