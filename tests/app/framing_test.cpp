// Every fight of every level, seen on three phone screens: as the character arrives at a fighting
// spot, the character, the platform's enemies and its hazards are projected through the main camera
// and must fall inside the part of the screen the interface leaves free (below the HUD's top bar and
// the money counter, above the banner, off the notch), whole and in front of the camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "app/game_app.h"
#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/loop/game_loop.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/safe_area.h"
#include "framework/core/game_state_manager.h"
#include "game/player/camera_framing.h"
#include "game/player/player_move_controller.h"
#include "game/session/game_data_manager.h"
#include "game/session/path_point.h"
#include "game/session/platform_manager.h"

namespace {

using namespace Vantle;
using Scripts::Game::Controllers::Player::CameraFraming;
using Scripts::Game::Controllers::Player::PlayerMoveController;
using Tolvar::Scripts::Systems::GameStateSystem::GameState;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;

/// A phone's screen and what its notch and home bar cover.
struct Screen {
    int width, height;
    Engine::ScreenInsets insets;
    std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};
const Screen Screens[] = {{540, 960, {}}, {540, 1170, {0, 60, 0, 40}}, {720, 1280, {}}};

/// Whether `t` belongs to the first-appearance hint card, which shows for a few seconds once per kind
/// and so does not bound the part of the screen a fight is framed in.
bool InHintCard(const Engine::Transform& t) {
    for (const Engine::Transform* at = &t; at; at = at->Parent())
        if (at->gameObject().Name() == "Hint Card") return true;
    return false;
}

/// Rows of the screen (pixels from the bottom) that no interface element covers now: between the
/// lowest element of the upper half and the highest of the lower half. Full-screen and invisible
/// graphics (dims, touch blockers) leave the picture free.
std::pair<float, float> FreeRows(const Screen& screen) {
    float bottom = static_cast<float>(screen.insets.bottom);
    float top = static_cast<float>(screen.height - screen.insets.top);
    for (const Engine::Canvas* canvas : Engine::Canvas::All())
        for (const auto& element : canvas->Elements()) {
            const Engine::Rect r = element.frame.ScreenRect();
            if (element.graphic->Alpha() <= 0 || r.height >= 0.6f * screen.height || r.width <= 0) continue;
            if (InHintCard(element.graphic->transform())) continue;
            if (r.y + r.height / 2 > screen.height / 2.0f)
                top = std::min(top, r.y);
            else
                bottom = std::max(bottom, r.YMax());
        }
    return {bottom, top};
}

/// Lays the game out for `screen` as a phone of that shape would show it.
void UseScreen(const Screen& screen, Engine::Camera& camera) {
    Engine::Application::SetResolution(screen.width, screen.height, false);
    Engine::Application::SetSafeAreaInsets(screen.insets);
    camera.SetPixelWidth(screen.width);
    camera.SetPixelHeight(screen.height);
    for (Engine::Canvas* canvas : Engine::Canvas::All())
        for (Engine::SafeArea* area : canvas->gameObject().GetComponentsInChildren<Engine::SafeArea>())
            area->Refresh();
}

/// What is wrong with the picture of this moment on `screen` ("" when nothing).
std::string CheckFraming(CameraFraming& framing, Engine::Camera& camera, const Screen& screen) {
    UseScreen(screen, camera);
    const auto [bottom, top] = FreeRows(screen);
    std::ostringstream problems;
    for (const Engine::Aabb& box : framing.Subjects()) {
        const Engine::Vector3 lo = box.Min(), hi = box.Max();
        for (int corner = 0; corner < 8; ++corner) {
            const Engine::Vector3 p = camera.WorldToScreenPoint(
                {corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z});
            if (p.z > 0 && p.x >= 0 && p.x <= static_cast<float>(screen.width) && p.y >= bottom && p.y <= top)
                continue;
            problems << " box at (" << box.center.x << ", " << box.center.y << ", " << box.center.z
                     << ") reaches screen point (" << p.x << ", " << p.y << ") outside x 0.." << screen.width
                     << ", y " << bottom << ".." << top << ";";
            break;
        }
    }
    return problems.str();
}

class FramingTest : public testing::TestWithParam<int> {};

TEST_P(FramingTest, EveryFightIsInTheFreePartOfEveryScreen) {
    const int first = GetParam();
    const int count = 10;
    const auto dir =
        std::filesystem::temp_directory_path() / ("vantle-framing-" + std::to_string(std::random_device{}()));
    App::CommandLine options;
    options.headless = true;
    options.bot = true;
    options.level = first;
    options.levels = count;
    options.seed = 1;
    options.frames = count * 120 * 60;
    options.dataDir = dir.string();
    std::set<std::tuple<int, int, int>> checked;
    int failures = 0;
    {
        App::GameApp app(options);
        app.Loop().AddHook(Engine::FramePhase::Render, "framing", [&] {
            if (GameStateManager::CurrentState() != GameState::Game) return;
            Engine::GameObject* player = Engine::GameObject::Find("Player");
            Engine::Camera* camera = Engine::Camera::Main();
            auto* move = player ? player->GetComponent<PlayerMoveController>() : nullptr;
            auto* framing = camera ? camera->GetComponent<CameraFraming>() : nullptr;
            const auto* platform = move ? move->CurrentPlatform() : nullptr;
            if (!framing || !platform) return;
            const auto& points = platform->PathPoints();
            const int index = move->PathPointIndex();
            if (index < 0 || index >= static_cast<int>(points.size()) || !points[index]) return;
            const Scripts::Game::PathPoint& point = *points[index];
            // The moment the character arrives at a fighting spot.
            if (point.PathPointType() != Scripts::Game::PathPointType::Enemies ||
                Engine::Vector3::Distance(move->transform().Position(), point.transform().Position()) > 0.01f)
                return;
            const auto key = std::tuple{Scripts::Game::Managers::GameDataManager::CurrentLevel(),
                                        move->PlatformIndex(), index};
            if (!checked.insert(key).second) return;
            framing->Snap();
            for (const Screen& screen : Screens) {
                const std::string problems = CheckFraming(*framing, *camera, screen);
                if (problems.empty()) continue;
                ++failures;
                ADD_FAILURE() << "level " << std::get<0>(key) << ", platform " << std::get<1>(key) + 1
                              << " on " << screen.Name() << ":" << problems;
            }
            UseScreen(Screens[0], *camera);
        });
        EXPECT_EQ(app.Run(), 0);
    }
    std::filesystem::remove_all(dir);
    // Every level of the batch has at least one fight.
    std::set<int> levels;
    for (const auto& key : checked) levels.insert(std::get<0>(key));
    EXPECT_EQ(static_cast<int>(levels.size()), count) << "fights seen in " << levels.size() << " levels";
    EXPECT_EQ(failures, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, FramingTest, testing::Values(1, 11, 21, 31, 41, 51, 61, 71, 81),
                         [](const testing::TestParamInfo<int>& level) {
                             return "From" + std::to_string(level.param);
                         });

}  // namespace
