/*
 * Puts one location at a time into the scene so that a test can inspect it. The constructor
 * registers the game's types and clears the game's managers, and the destructor clears them again
 * after the engine. Instantiate swaps the previous location for the new one, runs a frame and
 * returns the manager found on its root.
 */
#include "tests/tools/location_fixture.h"

#include <gtest/gtest.h>

#include "engine/resources/resources.h"
#include "engine/scene/scene_graph.h"
#include "game/bootstrap/register_types.h"
#include "game/session/game_data_manager.h"
#include "game/session/game_manager.h"

namespace Vantle::Testing {

using Scripts::Game::Managers::GameDataManager;
using Scripts::Game::Managers::GameManager;
using Scripts::Game::Managers::LocationManager;

LocationTest::LocationTest() {
    Scripts::Game::RegisterTypes();
    GameDataManager::Reset();
    GameManager::Reset();
}

LocationTest::~LocationTest() {
    ResetEngine();
    GameDataManager::Reset();
    GameManager::Reset();
}

const LocationManager* LocationTest::Instantiate(int level) {
    const std::string path = "Locations/Location " + std::to_string(level);
    const auto* original = Engine::Resources::Load<Engine::GameObject>(path);
    // An EXPECT with a separate return, because gtest's ASSERT macros need a function that returns
    // void.
    EXPECT_NE(original, nullptr) << path;
    if (!original) return nullptr;
    // One location at a time: the checks cast rays and must not meet the last one's colliders.
    if (current) Engine::DestroyImmediate(current);
    Engine::GameObject* copy = Engine::Instantiate(*original);
    current = copy;
    loop.Frame();
    const auto* location = copy->GetComponent<LocationManager>();
    EXPECT_NE(location, nullptr) << path << " has no LocationManager on its root";
    return location;
}

}  // namespace Vantle::Testing
