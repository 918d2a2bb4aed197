// The game's executable: the window (or headless) runner and its command line.
#include <csignal>
#include <cstdio>
#include <exception>

#include "app/command_line.h"
#include "app/game_app.h"

int main(int argc, char** argv) {
    Vantle::App::ParseResult parsed = Vantle::App::ParseCommandLine(argc, argv);
    // A set exitCode ends the run before any game object exists; text for code 0 goes to stdout,
    // for other codes to stderr.
    if (parsed.exitCode) {
        std::fputs(parsed.message.c_str(), *parsed.exitCode == 0 ? stdout : stderr);
        return *parsed.exitCode;
    }
    // RequestStop needs no GameApp object, so both handlers can be in place before the app is
    // built.
    std::signal(SIGINT, [](int) { Vantle::App::GameApp::RequestStop(); });
    std::signal(SIGTERM, [](int) { Vantle::App::GameApp::RequestStop(); });
    try {
        Vantle::App::GameApp app(parsed.options);
        return app.Run();
    } catch (const Vantle::App::UsageError& e) {
        // Usage errors exit with 2, other standard exceptions with 1.
        std::fprintf(stderr, "vantle: %s\nRun 'vantle --help' for the options.\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vantle: %s\n", e.what());
        return 1;
    }
}
