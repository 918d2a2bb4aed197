#pragma once
// The game session on a fresh engine and framework: the player data launched from the real content,
// or from a copy of it with some files replaced, added or removed.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/framework/core/framework_fixture.h"

namespace Vantle::Testing {

class SessionTest : public FrameworkTest {
protected:
    SessionTest();
    ~SessionTest() override;

    /// Runs the player data's launch method.
    void Launch();
    /// A restart of the process: every manager forgets its state and the cache its assets; the save
    /// file stays. Then the launch runs again.
    void Relaunch();
    /// Serves resources from a copy of the real content in which each entry of `files` (a resource
    /// path without extension) is written with the given JSON, or removed when it is none, and each
    /// folder of `removedFolders` is gone.
    void UseContent(const std::map<std::string, std::optional<std::string>>& files,
                    const std::vector<std::string>& removedFolders = {});
    /// A location template with a `LocationManager` on its root.
    static std::string LocationTemplate();
    /// A hand skin of `rarity` ("Common", "Rare", "Epic").
    static std::string HandsSkin(const std::string& rarity);
};

}  // namespace Vantle::Testing
