#pragma once

namespace Vantle::App {

/// Feeds the trace from the managers' notifications: game state changes and money changes.
class RunTrace {
public:
    static void Attach();
    static void Detach();
};

}  // namespace Vantle::App
