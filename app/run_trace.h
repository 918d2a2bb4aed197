#pragma once
#include <string>

namespace Vantle::App {

/// Feeds the trace from the managers' notifications (game states, money, kills, ropes, scenes) and
/// counts what a run's summary tells.
class RunTrace {
public:
    /// Starts listening and counting from zero.
    static void Attach();
    static void Detach();
    /// One line for the end of a run: "9 levels won, 0 lost; money 1020; 57 kills; 604 s of play in
    /// 3.0 s" (game time, then wall time).
    static std::string Summary(double wallSeconds);
};

}  // namespace Vantle::App
