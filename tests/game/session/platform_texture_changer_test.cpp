// Platforms dressed by their style and the location's kind: every ground of a real location of each
// kind, the airport style taking the city materials, and a platform kept as authored when no
// "Materials Data" is loaded.
#include "game/session/platform_texture_changer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_graph.h"
#include "game/bootstrap/register_types.h"
#include "game/session/game_data_manager.h"
#include "game/session/game_manager.h"
#include "game/session/location_manager.h"
#include "game/session/platform_manager.h"
#include "tests/framework/core/framework_fixture.h"

namespace Vantle::Testing {
namespace {

using Scripts::Game::PlatformTextureChanger;
using Scripts::Game::Data::PlatformType;
using Scripts::Game::Managers::GameDataManager;
using Scripts::Game::Managers::GameManager;

class PlatformTextureChangerTest : public FrameworkTest {
protected:
    PlatformTextureChangerTest() {
        Scripts::Game::RegisterTypes();
        GameManager::Reset();
    }
    ~PlatformTextureChangerTest() override {
        ResetEngine();
        GameManager::Reset();
        GameDataManager::Reset();
    }

    /// A level session on the location at `path`, with the game's data loaded.
    GameManager* StartSession(const std::string& path) {
        GameDataManager::Initialize();
        GameDataManager::Assets().SetLocationOverride(path);
        GameDataManager::LoadLocation();
        return Engine::GameObject::Create("Game Manager")->AddComponent<GameManager>();
    }

    /// A box of `style` dressed now, under the running session.
    static Engine::MeshRenderer* Platform(PlatformType style) {
        auto* object = Engine::GameObject::Create("Platform Mesh");
        object->SetActive(false);
        auto* renderer = object->AddComponent<Engine::MeshRenderer>();
        object->AddComponent<PlatformTextureChanger>()->SetPlatformType(style);
        object->SetActive(true);
        return renderer;
    }

    /// The material name of every dressed ground of the location, platform by platform.
    static std::vector<std::string> Grounds(const Scripts::Game::Managers::LocationManager& location) {
        std::vector<std::string> names;
        for (const auto& platform : location.Platforms())
            for (auto* changer : platform->gameObject().GetComponentsInChildren<PlatformTextureChanger>()) {
                const auto material = changer->GetComponent<Engine::MeshRenderer>()->SharedMaterial();
                names.push_back(material ? material->Name() : "(none)");
            }
        return names;
    }
};

TEST_F(PlatformTextureChangerTest, EachKindOfLocationDressesEveryGroundAsTheLocationIsMade) {
    struct Case {
        const char* location;
        const char* material;
    } cases[] = {{"Locations/Location 1", "Port Platform (Port)"},
                 {"Locations/Location 5", "City Platform (City)"},
                 {"Locations/Location 10", "City Platform (Airport)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        GameManager* session = StartSession(c.location);
        const auto& platforms = session->Location()->Platforms();
        ASSERT_GE(platforms.size(), 3u);
        // Every platform is dressed while the location is made, before those ahead are hidden: the
        // location's kind must be known by then.
        for (const auto& platform : platforms) platform->gameObject().SetActive(true);
        const std::vector<std::string> grounds = Grounds(*session->Location());
        EXPECT_EQ(grounds.size(), platforms.size());
        EXPECT_TRUE(std::all_of(grounds.begin(), grounds.end(), [&](const auto& n) {
            return n == c.material;
        })) << ::testing::PrintToString(grounds);
        Engine::Destroy(&session->gameObject());
        loop.Frame();
    }
}

TEST_F(PlatformTextureChangerTest, AnAirportStylePlatformTakesTheCityMaterialOfThePort) {
    StartSession("Locations/Location 1");
    EXPECT_EQ(Platform(PlatformType::Airport)->SharedMaterial()->Name(), "City Platform (Port)");
    EXPECT_EQ(Platform(PlatformType::City)->SharedMaterial()->Name(), "City Platform (Port)");
    // Platforms of one kind share one material.
    EXPECT_EQ(Platform(PlatformType::Port)->SharedMaterial(), Platform(PlatformType::Port)->SharedMaterial());
}

TEST_F(PlatformTextureChangerTest, WithoutMaterialsDataAPlatformKeepsItsOwnMaterialAndSaysSo) {
    auto* object = Engine::GameObject::Create("Platform Mesh");
    object->SetActive(false);
    auto* renderer = object->AddComponent<Engine::MeshRenderer>();
    auto own = std::make_shared<Engine::Material>("Own");
    renderer->SetSharedMaterial(own);
    object->AddComponent<PlatformTextureChanger>();
    Base::Log::StartCapture();
    object->SetActive(true);
    const std::vector<std::string> lines = Base::Log::StopCapture();
    EXPECT_EQ(renderer->SharedMaterial(), own);
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.find("Error?") != std::string::npos; }),
              lines.end())
        << ::testing::PrintToString(lines);
}

}  // namespace
}  // namespace Vantle::Testing
