#pragma once
// Timed actions for automated runs, one per line:
//
//   # seconds  action      arguments
//   1.5        tap         270 480        screen pixels, origin bottom-left
//   2.0        press       Play Button    the active button of that object name
//   3.0        background                 the application loses focus and pauses
//   9.0        foreground                 and comes back
//
// Times are seconds of unscaled game time since start; blank lines and '#' comments are skipped.
#include <string>
#include <vector>

namespace Vantle::App {

class ScriptRunner {
public:
    struct Action {
        double time = 0;
        std::string verb;
        std::vector<std::string> arguments;
        int line = 0;
    };

    /// Reads a script file. Throws std::runtime_error naming the file, line and field on bad input.
    static std::vector<Action> Parse(const std::string& text, const std::string& file);
    /// Reads the file and starts running it from the next frame on.
    static void Install(const std::string& file);
    static void Uninstall();
    /// Actions not yet run.
    static std::size_t Pending();

private:
    static void Frame();
    static void Run(const Action& action);
};

}  // namespace Vantle::App
