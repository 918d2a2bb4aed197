/*
 * Once a frame, in the input phase, a single hook either taps a random point while a level is
 * played or presses past whatever screen waits. What it remembers sits in one shared state, which
 * installing and uninstalling both wipe. Scene loads feed that state a serial and a frame number:
 * the first makes a completed level count once per scene, the second holds the hook back after a
 * load. A level limit has to be set after installing, or the wipe loses it.
 */
#include "game/bot/random_tapper.h"

#include <random>

#include "base/trace.h"
#include "engine/camera/camera.h"
#include "engine/input/pointer.h"
#include "engine/loop/game_loop.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_input.h"
#include "framework/core/game_state_manager.h"
#include "game/bot/modal_screens.h"

namespace Vantle::Scripts::Game::Bot {
namespace {

using Tolvar::Scripts::Systems::GameStateSystem::GameState;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;

constexpr int kTapperSettleFrames = 10;  // frames after a scene load before pressing on

struct TapperState {
    Engine::GameLoop* loop = nullptr;
    int hook = -1;
    int levelsCompleted = 0;
    int levelLimit = -1;
    long long sceneSerial = 0;
    // Serial of the last scene counted as completed; -1 matches none, as serials start at 0 and
    // rise.
    long long finishedScene = -1;
    long long sceneLoadedFrame = 0;
    double nextTap = 0;
    std::mt19937_64 dice;
};

TapperState& TapperS() {
    static TapperState s;
    return s;
}

void OnTapperSceneLoaded(Engine::Scene&) {
    ++TapperS().sceneSerial;
    TapperS().sceneLoadedFrame = Engine::Time::FrameCount();
}

float Uniform(float min, float max) {
    return std::uniform_real_distribution<float>(min, max)(TapperS().dice);
}

void TapSomewhere() {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    // Anywhere a thumb reaches in portrait play: the whole width, all but the top and bottom strips.
    const float w = static_cast<float>(camera->PixelWidth()), h = static_cast<float>(camera->PixelHeight());
    // On a screen 960 pixels high, y falls between 96 and 864.
    const Engine::Vector2 point{Uniform(0, w), Uniform(0.1f * h, 0.9f * h)};
    Base::Trace::Write("tap", {{"x", point.x}, {"y", point.y}});
    // The interface gets the tap first; the pointer is pressed only if nothing there took it.
    if (!Engine::CanvasInput::Tap(point)) Engine::Pointer::Press(point, Engine::Time::FrameCount());
}

void TapperFrame() {
    TapperState& s = TapperS();
    // After a load at frame 100, the hook acts again from frame 110.
    if (Engine::Time::FrameCount() - s.sceneLoadedFrame < kTapperSettleFrames) return;
    const GameState state = GameStateManager::CurrentState();
    if (state == GameState::Game) {
        if (Engine::Time::GameTime() < s.nextTap) return;
        TapSomewhere();
        s.nextTap = Engine::Time::GameTime() + Uniform(RandomTapper::MinPause, RandomTapper::MaxPause);
        return;
    }
    if (state == GameState::LevelComplete && s.finishedScene != s.sceneSerial) {
        s.finishedScene = s.sceneSerial;
        ++s.levelsCompleted;
    }
    // With a limit of 2, the second result is counted above and its screen then stays up; -1 means
    // no limit.
    if (s.levelLimit >= 0 && s.levelsCompleted >= s.levelLimit) return;
    ModalScreens::PressOn(ModalScreens::Current(state));
}

}  // namespace

void RandomTapper::Install(Engine::GameLoop& loop, std::uint64_t seed) {
    TapperState& s = TapperS();
    if (s.hook >= 0) return;
    // Wiping comes before seeding, which it would otherwise undo.
    s = TapperState{};
    s.dice.seed(seed);
    ModalScreens::Reset();
    s.loop = &loop;
    s.hook = loop.AddHook(Engine::FramePhase::Input, "random tapper", &TapperFrame);
    Engine::SceneManager::SceneLoaded() += &OnTapperSceneLoaded;
}

void RandomTapper::Uninstall() {
    TapperState& s = TapperS();
    if (s.hook >= 0) s.loop->RemoveHook(s.hook);
    Engine::SceneManager::SceneLoaded() -= &OnTapperSceneLoaded;
    s = TapperState{};
    ModalScreens::Reset();
}

void RandomTapper::SetLevelLimit(int levels) {
    TapperS().levelLimit = levels;
}

int RandomTapper::LevelsCompleted() {
    return TapperS().levelsCompleted;
}

}  // namespace Vantle::Scripts::Game::Bot
