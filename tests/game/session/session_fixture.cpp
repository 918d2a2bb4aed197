/*
 * Builds the state that session tests start from and can restart it within one process. A test may
 * first call UseContent to swap the resources, then Launch to read them. Relaunch drops what is in
 * memory and launches again from the save.
 */
#include "tests/game/session/session_fixture.h"

#include <fstream>

#include "base/reset_registry.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "game/bootstrap/register_types.h"
#include "game/session/game_data_manager.h"

namespace Vantle::Testing {

namespace fs = std::filesystem;
using Scripts::Game::Managers::GameDataManager;

SessionTest::SessionTest() {
    Scripts::Game::RegisterTypes();
    GameDataManager::Reset();
    // The debug level jump reloads build index 0.
    Engine::SceneManager::SetBuildList({{"Game", [](Engine::Scene&) {}}});
}

SessionTest::~SessionTest() {
    GameDataManager::Reset();
}

void SessionTest::Launch() {
    GameDataManager::Initialize();
}

void SessionTest::Relaunch() {
    // All in-memory state goes before Launch, or the launch could find values that the save does
    // not hold.
    GameDataManager::Reset();
    Vantle::Base::ResetRegistry::ResetAll();
    Engine::Resources::Clear();
    Restart();
    Launch();
}

void SessionTest::UseContent(const std::map<std::string, std::optional<std::string>>& files,
                             const std::vector<std::string>& removedFolders) {
    const fs::path root = dataDir / "Resources";
    // Starts from an empty folder, since the copy fails on files that already exist.
    fs::remove_all(root);
    fs::copy(fs::path(VANTLE_CONTENT_DIR) / "Resources", root, fs::copy_options::recursive);
    // Folders go before files are written, so a test can empty a folder and then put single files
    // back.
    for (const auto& folder : removedFolders) fs::remove_all(root / folder);
    for (const auto& [path, text] : files) {
        const fs::path file = root / (path + ".json");
        if (!text) {
            fs::remove(file);
            continue;
        }
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is read.
        std::ofstream(file) << *text;
    }
    Engine::Resources::Clear();
    Engine::Resources::SetRoot(root);
}

std::string SessionTest::LocationTemplate() {
    return R"({ "components": [ { "type": "LocationManager" } ] })";
}

std::string SessionTest::HandsSkin(const std::string& rarity) {
    return R"({ "type": "HandsData", "handsRarityType": ")" + rarity + R"(" })";
}

}  // namespace Vantle::Testing
