// The game's entry point in the browser. The page hands it the command line (from the address's
// "args"); the frames then run on the browser's animation frame instead of a loop of our own, since
// a page that never returns to the browser draws nothing. Headless runs play as many frames a turn
// as fit in a short slice, so that a bot run goes at the machine's speed and the page still answers.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "app/game_app.h"
#include "engine/core/application.h"
#include "platform/save/save_file_inspector.h"

extern "C" void vantle_keep_sdl_helpers();  // web/library_vantle.js

namespace {
using Vantle::App::GameApp;

// Milliseconds of frames a headless run plays before handing the turn back to the browser.
constexpr double HeadlessSliceMs = 50;

std::unique_ptr<GameApp> app;
bool headless = false;
bool firstFrameReported = false;

// Tells the page that the run ended: its exit code and the summary line or error message.
void ReportEnd(int code, const std::string& text) {
    // clang-format off
    EM_ASM({ if (Module.vantleEnded) Module.vantleEnded($0, UTF8ToString($1)); }, code, text.c_str());
    // clang-format on
}

void End(int code, const std::string& text) {
    emscripten_cancel_main_loop();
    app.reset();
    ReportEnd(code, text);
}

void Fail(int code, const std::string& message) {
    std::fprintf(stderr, "vantle: %s\n", message.c_str());
    End(code, "vantle: " + message);
}

// Plays one turn's frames; false once the run is over.
bool PlayTurn() {
    if (!headless) return app->Frame();
    const double start = emscripten_get_now();
    do {
        if (!app->Frame()) return false;
    } while (emscripten_get_now() - start < HeadlessSliceMs);
    return true;
}

void Tick() {
    try {
        if (PlayTurn()) {
            if (!headless && !firstFrameReported) {
                firstFrameReported = true;
                EM_ASM({
                    if (Module.vantleFirstFrame) Module.vantleFirstFrame();
                });
            }
            return;
        }
        const int code = app->Finish();
        End(code, app ? app->Summary() : std::string());
    } catch (const Vantle::App::UsageError& e) {
        Fail(2, e.what());
    } catch (const std::exception& e) {
        Fail(1, e.what());
    }
}

}  // namespace

/// The page went hidden (or was left) or came back: the game's pause and focus, as a phone's app
/// sent to the background; the page flushes the data folder right after.
extern "C" EMSCRIPTEN_KEEPALIVE void vantle_page_visibility(int hidden) {
    if (!app) return;
    Vantle::Engine::Application::NotifyFocus(hidden == 0);
    Vantle::Engine::Application::NotifyPause(hidden != 0);
}

/// Checks a save file that the player imports, as a save found on start is checked: empty when it
/// can be used, else why not. The text lives until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* vantle_inspect_save(const char* path) {
    static std::string why;
    const auto finding = Vantle::Platform::SaveFileInspector::Inspect(path);
    const bool usable = finding.problem == Vantle::Platform::SaveOpenProblem::None;
    why =
        usable ? std::string() : (finding.why.empty() ? std::string("the file cannot be read") : finding.why);
    return why.c_str();
}

int main(int argc, char** argv) {
    vantle_keep_sdl_helpers();
    Vantle::App::ParseResult parsed = Vantle::App::ParseCommandLine(argc, argv);
    if (parsed.exitCode) {
        std::fputs(parsed.message.c_str(), *parsed.exitCode == 0 ? stdout : stderr);
        ReportEnd(*parsed.exitCode, parsed.message);
        return *parsed.exitCode;
    }
    headless = parsed.options.headless;
    try {
        app = std::make_unique<GameApp>(parsed.options);
        app->SetExternallyPaced(true);
        app->Begin();
    } catch (const Vantle::App::UsageError& e) {
        Fail(2, e.what());
        return 2;
    } catch (const std::exception& e) {
        Fail(1, e.what());
        return 1;
    }
    emscripten_set_main_loop(Tick, 0, false);
    return 0;
}
