#include <gtest/gtest.h>

#include <filesystem>

#include "engine/resources/resources.h"
#include "engine/resources/scene_file.h"
#include "engine/scene/game_object.h"
#include "game/bootstrap/register_types.h"
#include "tests/framework/core/framework_fixture.h"

// Every file the game ships under content/Resources loads: a content error anywhere (a field that
// was renamed, a template that moved) fails here, naming the file, before a player meets it.
namespace {

namespace fs = std::filesystem;

class ContentLoadsTest : public Vantle::Testing::FrameworkTest {};

TEST_F(ContentLoadsTest, EveryShippedAssetTemplateAndSceneLoads) {
    Vantle::Scripts::Game::RegisterTypes();
    const fs::path root = Vantle::Engine::Resources::Root();
    int loaded = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".json" && ext != ".anim" && ext != ".controller" && ext != ".wav" && ext != ".png")
            continue;
        fs::path relative = fs::relative(entry.path(), root);
        relative.replace_extension();
        const std::string path = relative.generic_string();
        SCOPED_TRACE(path);
        try {
            if (path.rfind("Scenes/", 0) == 0) {
                Vantle::Engine::SceneFile::Definition(path);
            } else {
                EXPECT_NE(Vantle::Engine::Resources::LoadEntry(path), nullptr);
            }
            ++loaded;
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
    EXPECT_GT(loaded, 50) << "the content folder was not found at " << root;
}

}  // namespace
