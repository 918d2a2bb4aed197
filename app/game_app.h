#pragma once
#include <chrono>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/command_line.h"

namespace Vantle::Engine {
class Display;
class GameLoop;
class World;
}  // namespace Vantle::Engine

namespace Vantle::App {

/// A command line that parsed but asks for what cannot be done (a level that cannot be played): the
/// run stops before anything is saved, with exit code 2 and a usage message.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One run of the game: sets up the data folder, logs, trace and clocks from the command line, runs
/// the framework's bootstrap, loads the game scene and plays frames until asked to stop. The run owns
/// the engine's world and its game loop from construction on; ending the run ends both and resets
/// the framework's and the game's static facades.
class GameApp {
public:
    explicit GameApp(CommandLine options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    /// Runs to the end; returns the process exit code. Runtime errors propagate as exceptions, and so
    /// does, at the end of a headless run, a location that could not be played (the game played
    /// another one): tests and bots must not pass over missing content. `UsageError` comes before
    /// anything is saved.
    int Run();

    /// The three parts of `Run`, for a host that owns the frame loop (the browser's animation frame):
    /// `Begin` starts the run, `Frame` plays one frame and returns false (playing none) once the run
    /// is over, and `Finish` ends it as `Run` does, with its exit code or exception.
    void Begin();
    bool Frame();
    int Finish();
    /// The host paces the frames itself (the browser's animation frame): `Frame` never sleeps.
    void SetExternallyPaced(bool paced) { externallyPaced = paced; }
    /// The headless run's summary line, once `Finish` has printed it.
    const std::string& Summary() const { return summary; }

    /// Asks a running game to stop at the end of the current frame (the SIGINT handler calls it).
    static void RequestStop();
    /// The window and renderer of a window run (null when headless or before `Run`).
    Engine::Display* GetDisplay() const { return display.get(); }
    /// The loop that plays the frames; hooks added before `Run` take part from the first frame.
    Engine::GameLoop& Loop() { return *loop; }

private:
    void Start();
    /// Makes the data folder and the log file in it; a folder that cannot be written is reported, not fatal.
    void OpenDataFolder();
    void Shutdown();
    /// Writes the frame just rendered into the record folder.
    void RecordFrame(long long frame) const;
    /// The changes of the run the save file still lacks at its end, after one more try to write them.
    static std::size_t UnsavedChangesAtEnd();
    /// True when the run should end before the next frame.
    bool Done() const;

    CommandLine options;
    std::unique_ptr<Engine::World> world;
    std::unique_ptr<Engine::GameLoop> loop;
    std::unique_ptr<Engine::Display> display;
    bool started = false;
    bool externallyPaced = false;
    long long framesPlayed = 0;
    std::chrono::steady_clock::time_point runStart;
    std::chrono::steady_clock::time_point frameStart;
    std::string summary;
};

}  // namespace Vantle::App
