#pragma once
// The static facades of the framework and the game keep their state for the whole run, as their
// callers expect. Each one joins this registry where its state is defined (in the class, for state
// in `static inline` members), so that ending a run (the application's shutdown, every test's
// tear-down) resets all of them without a hand-kept list that could miss one:
//
//     static inline const bool resetJoined = ResetRegistry::Join("GameManager", &GameManager::Reset);
#include <string_view>

namespace Vantle::Base {

class ResetRegistry {
public:
    /// Adds `reset` under `name` for the life of the process; returns true, so that a namespace-scope
    /// constant can hold the joining. Joining the same name again replaces the earlier reset.
    static bool Join(std::string_view name, void (*reset)());
    /// Runs every joined reset, in the order they joined. Each reset must stand alone: the order
    /// of joining follows the order in which the program's files start.
    static void ResetAll();
    /// How many resets have joined (tests).
    static int Count();
};

}  // namespace Vantle::Base
