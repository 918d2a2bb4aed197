#pragma once
// A player who does not aim: the yardstick of the balancing report. It gets past the menu and the
// result screens as the bot does, and in play taps random points of the screen at a finger's pace.
// A level that such a player wins by chance is too easy; the share of levels it wins should fall as
// the ladder climbs.
#include <cstdint>

namespace Vantle::Engine {
class GameLoop;
}

namespace Vantle::Scripts::Game::Bot {

class RandomTapper {
public:
    /// Starts tapping from the next frame on, with taps drawn from `seed`. Installing twice does nothing.
    static void Install(Engine::GameLoop& loop, std::uint64_t seed);
    static void Uninstall();
    /// Stops moving on after `levels` completed levels.
    static void SetLevelLimit(int levels);
    /// Levels completed since `Install`.
    static int LevelsCompleted();
    /// Shortest and longest pause between two taps, in seconds of game time.
    static constexpr float MinPause = 0.3f, MaxPause = 1.5f;
};

}  // namespace Vantle::Scripts::Game::Bot
