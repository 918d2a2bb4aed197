#pragma once
#include <memory>

#include "app/command_line.h"

namespace Vantle::Engine {
class Display;
}

namespace Vantle::App {

/// One run of the game: sets up the data folder, logs, trace and clocks from the command line, runs
/// the framework's bootstrap, loads the game scene and plays frames until asked to stop.
class GameApp {
public:
    explicit GameApp(CommandLine options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    /// Runs to the end; returns the process exit code. Runtime errors propagate as exceptions.
    int Run();

    /// Asks a running game to stop at the end of the current frame (the SIGINT handler calls it).
    static void RequestStop();
    /// The window and renderer of a window run (null when headless or before `Run`).
    Engine::Display* GetDisplay() const { return display.get(); }

private:
    void Start();
    void Shutdown();

    CommandLine options;
    std::unique_ptr<Engine::Display> display;
    bool started = false;
};

}  // namespace Vantle::App
