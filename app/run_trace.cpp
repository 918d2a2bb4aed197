/*
 * Writes a trace line for each notification it listens to and tallies wins, losses and kills for a
 * closing summary. `Attach` zeroes the tallies and subscribes the handlers, which then run
 * whenever the game's managers raise their events; `Detach` unsubscribes them. The handlers are
 * plain functions sharing one file-wide set of tallies, so there is one trace at a time. `Summary`
 * joins those tallies with the money and game time current when it is called.
 */
#include "app/run_trace.h"

#include <cstdio>
#include <string>
#include <vector>

#include "base/trace.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "framework/core/currency/game_currency_manager.h"
#include "framework/core/game_state_manager.h"
#include "framework/core/save/save_manager.h"
#include "game/session/game_data_manager.h"
#include "game/session/game_manager.h"
#include "game/session/play_events.h"

namespace Vantle::App {
namespace {
using Scripts::Game::PlayEvents;
using Scripts::Game::Managers::GameDataManager;
using Scripts::Game::Managers::GameManager;
using Tolvar::Scripts::Systems::GameCurrencySystem::GameCurrencyManager;
using Tolvar::Scripts::Systems::GameStateSystem::GameState;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;
using Tolvar::Scripts::Systems::SaveSystem::SaveManager;

struct Counts {
    int won = 0;
    int lost = 0;
    int kills = 0;
};
Counts counts;

void OnState(GameState state) {
    Base::Trace::Write("state", {{"state", std::string(ToString(state))}});
    if (state == GameState::LevelComplete) ++counts.won;
    if (state == GameState::LevelFailed) ++counts.lost;
    // Written after the "state" line of the same change, so a finished level leaves two lines, the
    // second with the enemy figures as they stand at that moment.
    if (state == GameState::LevelComplete || state == GameState::LevelFailed)
        Base::Trace::Write("level_result",
                           {{"level", GameDataManager::CurrentLevel()},
                            {"result", state == GameState::LevelComplete ? "complete" : "failed"},
                            {"enemies", GameManager::EnemiesCount()},
                            {"killed", GameManager::EnemiesDead()},
                            {"bosses_killed", GameManager::BossesDead()}});
}
// Written just before each save transaction, with the state it leaves in the file: a run killed at
// any moment leaves a save that matches the last "save" line or the one before it.
void OnSave(const std::vector<std::string>& keys) {
    // Level, location and money come from the managers, not from `keys`, so each line has them
    // whichever keys are being saved.
    Base::Trace::Write("save", {{"keys", keys},
                                {"level", GameDataManager::CurrentLevel()},
                                {"location", GameDataManager::CurrentLocationIndex()},
                                {"money", GameCurrencyManager::CurrencyAmount()}});
}
void OnMoney(float amount, float delta) {
    Base::Trace::Write("money", {{"amount", amount}, {"delta", delta}});
}
// The event passes only `isBoss`; the rest is read from `LastKill`, which must be filled before
// the event is raised, or the line would describe an earlier kill.
void OnKill(bool isBoss) {
    ++counts.kills;
    Base::Trace::Write("kill", {{"kind", PlayEvents::LastKill.kind},
                                {"cause", PlayEvents::LastKill.cause},
                                {"by", PlayEvents::LastKill.by},
                                {"boss", isBoss},
                                {"level", GameDataManager::CurrentLevel()}});
}
void OnRopeShot(int end) {
    Base::Trace::Write("rope_shot", {{"end", end}});
}
// Adds nothing to the lost levels: those are counted in `OnState` on `LevelFailed`, so a defeat is
// not counted twice.
void OnPlayerDefeated(const char* cause) {
    Base::Trace::Write("player_defeated", {{"cause", cause}});
}
// The event has no arguments, so both ends come from `LastRope`, which must be set before it is
// raised.
void OnRopeConnected() {
    Base::Trace::Write("rope_connected", {{"a", PlayEvents::LastRope.a}, {"b", PlayEvents::LastRope.b}});
}
void OnScene(Engine::Scene& scene) {
    Base::Trace::Write("scene", {{"scene", scene.Name()},
                                 {"level", GameDataManager::CurrentLevel()},
                                 {"location", GameDataManager::Assets().CurrentLocationPath()}});
}
}  // namespace

void RunTrace::Attach() {
    // Zeroed before subscribing, so a second run in the same process does not inherit the first
    // one's tallies.
    counts = {};
    GameStateManager::OnGameStateChange += &OnState;
    GameCurrencyManager::OnGameCurrencyChange += &OnMoney;
    PlayEvents::EnemyKilled += &OnKill;
    PlayEvents::RopeShot += &OnRopeShot;
    PlayEvents::RopeConnected += &OnRopeConnected;
    PlayEvents::PlayerDefeated += &OnPlayerDefeated;
    Engine::SceneManager::SceneLoaded() += &OnScene;
    SaveManager::SetWriteListener(&OnSave);
}

// Mirrors `Attach` entry by entry: a handler added there must be removed here, or it would go on
// writing after the run. The tallies are left alone, so they can still be summed up afterwards.
void RunTrace::Detach() {
    GameStateManager::OnGameStateChange -= &OnState;
    GameCurrencyManager::OnGameCurrencyChange -= &OnMoney;
    PlayEvents::EnemyKilled -= &OnKill;
    PlayEvents::RopeShot -= &OnRopeShot;
    PlayEvents::RopeConnected -= &OnRopeConnected;
    PlayEvents::PlayerDefeated -= &OnPlayerDefeated;
    Engine::SceneManager::SceneLoaded() -= &OnScene;
    // The save listener is set rather than added to an event, so null takes it away.
    SaveManager::SetWriteListener(nullptr);
}

std::string RunTrace::Summary(double wallSeconds) {
    char wall[32];
    std::snprintf(wall, sizeof wall, "%.1f", wallSeconds);
    // Money loses its fraction (1020.9 shows as 1020), while game time has 0.5 added before the
    // cut and so rounds to the nearest second (603.6 shows as 604).
    return std::to_string(counts.won) + (counts.won == 1 ? " level" : " levels") + " won, " +
           std::to_string(counts.lost) + " lost; money " +
           std::to_string(static_cast<long long>(GameCurrencyManager::CurrencyAmount())) + "; " +
           std::to_string(counts.kills) + (counts.kills == 1 ? " kill" : " kills") + "; " +
           std::to_string(static_cast<long long>(Engine::Time::GameTime() + 0.5)) + " s of play in " + wall +
           " s";
}

}  // namespace Vantle::App
