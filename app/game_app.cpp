#include "app/game_app.h"

#include "app/content_locator.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <thread>

#include "app/content_locator.h"
#include "app/run_trace.h"
#include "app/script_runner.h"
#include "base/log.h"
#include "base/reset_registry.h"
#include "base/trace.h"
#include "engine/audio/audio_output.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/loop/game_loop.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/sequence/sequence.h"
#include "engine/time/time.h"
#include "engine/window/display.h"
#include "framework/core/bootstrap/tolvar_core.h"
#include "framework/core/debugging/debugging_manager.h"
#include "framework/core/game_state_manager.h"
#include "framework/core/save/save_manager.h"
#include "framework/services/advertising/advertising_manager.h"
#include "game/bootstrap/game_scenes.h"
#include "game/bootstrap/launch_methods.h"
#include "game/bootstrap/register_types.h"
#include "game/bot/autoplay_bot.h"
#include "game/bot/random_tapper.h"
#include "game/session/game_data_manager.h"
#include "platform/ads/local_ad_network_settings.h"
#include "platform/browser/web_browser.h"
#include "platform/files/data_folder.h"

namespace Vantle::App {
namespace {
// Players get release builds: their developer tools stay off unless asked for with --dev.
#ifdef NDEBUG
constexpr bool DeveloperBuild = false;
#else
constexpr bool DeveloperBuild = true;
#endif
std::atomic<bool> stopRequested{false};

// Why `folder` cannot hold the game's files, or empty. A folder that cannot be written but holds a
// save is played from that save (the save layer keeps the changes in memory and says so).
std::string DataFolderProblem(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return "cannot be created as a folder";
    const std::filesystem::path probe = folder / ".vantle-write-test";
    std::FILE* file = std::fopen(probe.c_str(), "wx");
    if (file) {
        std::fclose(file);
        std::filesystem::remove(probe, ec);
        return {};
    }
    if (errno == EEXIST) return {};  // a probe left by a run that was killed: the folder was writable
    const std::string why = std::strerror(errno);
    if (std::filesystem::exists(folder / Platform::DataFolder::SaveFileName, ec)) return {};
    return "cannot be written (" + why + ")";
}

bool OffscreenVideo() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
}
}  // namespace

GameApp::GameApp(CommandLine o) : options(std::move(o)), world(std::make_unique<Engine::World>()) {
    Engine::GameLoop::Settings settings;
    // A fixed-step window run takes the headless clock: rendering then never changes what the game does.
    settings.simulatedClock = options.headless || options.fixedStep;
    loop = std::make_unique<Engine::GameLoop>(settings);
}

GameApp::~GameApp() {
    if (started) Shutdown();
    display.reset();
    loop.reset();
    world.reset();
}

void GameApp::RequestStop() {
    stopRequested = true;
}

void GameApp::Start() {
    stopRequested = false;
    if (!world) world = std::make_unique<Engine::World>();  // a second run of the same app
    // Content first: a game without it cannot start, and a data folder made for nothing helps no one.
    Engine::Resources::SetDefaultRoot(LocateContent(DefaultContentSearch(options.contentDir)) / "Resources");
    // The script is read and checked before anything else is opened: a run refused for its script
    // has not touched the data folder or the save.
    std::vector<ScriptRunner::Action> script;
    if (!options.scriptFile.empty()) script = ScriptRunner::Read(options.scriptFile);
    OpenDataFolder();
    if (!options.recordDir.empty()) std::filesystem::create_directories(options.recordDir);
    Engine::Time::Loop::Reset(options.clock.value_or(Base::DateTime::SystemNow()));
    Engine::Random::InitState(options.seed.value_or(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())));
    if (!options.traceFile.empty()) Base::Trace::Open(options.traceFile);
    Scripts::Game::RegisterTypes();
    Platform::DataFolder::Set(options.dataDir);
    if (!options.location.empty()) {
        // Checked before the save is opened, like a level: a run of a location that cannot be played
        // would play a stand-in and change the player's progress for nothing.
        const std::string problem =
            Scripts::Game::Managers::GameAssets::CheckLocationPlayable(options.location);
        if (!problem.empty())
            throw UsageError("--location \"" + options.location + "\": that location cannot be played (" +
                             problem + ")");
    }
    if (options.level && options.location.empty()) {
        // Checked before the save is opened: a jump to a level that cannot be played changes nothing.
        const std::string problem = Scripts::Game::Managers::GameAssets::CheckLevelPlayable(*options.level);
        if (!problem.empty())
            throw UsageError("--level " + std::to_string(*options.level) + ": that level cannot be played (" +
                             problem + ")");
    }
    Tolvar::Scripts::Systems::SaveSystem::SaveManager::Open(options.dataDir);
    if (Tolvar::Scripts::Systems::SaveSystem::SaveManager::InMemory())
        std::fprintf(
            stderr,
            "vantle: the save file in '%s' cannot be used (the log says why); this run saves nothing\n",
            options.dataDir.c_str());
    if (Platform::AdFill fill; Platform::ParseAdFill(options.ads, fill))
        Tolvar::Scripts::Systems::AdvertisingSystem::AdvertisingManager::OverrideFill(fill);
    Engine::AudioOutput::Open(options.headless);
    // Only a person at a real window gets the system's browser: automated runs (headless, scripted,
    // the bot, the offscreen driver) record the addresses they would open.
    if (options.headless || options.bot || !options.scriptFile.empty() || OffscreenVideo())
        Platform::WebBrowser::SetOpener(Platform::WebBrowser::Recording());
    RunTrace::Attach();
    started = true;
    Engine::Application::SetSafeAreaInsets({0, options.safeAreaTop, 0, options.safeAreaBottom});

    if (!options.headless) {
        std::string error;
        Engine::WindowSettings window;
        window.width = options.windowWidth;
        window.height = options.windowHeight;
        Engine::ForwardRendererSettings rendererSettings;
        // A second start takes the linked programs from here instead of compiling them again.
        rendererSettings.programCache = std::filesystem::path(options.dataDir) / "programs.bin";
        display = Engine::Display::Create(window, rendererSettings, error);
        if (!display)
            // Each reason the window gives already names its fix.
            throw std::runtime_error("cannot open the game window: " + error);
        display->Install(*loop);
        // A screenshot shows what a player sees, overlays included.
        if (!options.screenshotFile.empty()) display->Window().SetKeepPicture(true);
    }
    Engine::SceneManager::SetBuildList(Scripts::Game::GameScenes());
    if (!options.location.empty())
        Scripts::Game::Managers::GameDataManager::Assets().SetLocationOverride(options.location);
    Tolvar::Scripts::Systems::DebuggingSystem::DebuggingManager::SetToolsAllowed(options.dev ||
                                                                                 DeveloperBuild);
    Tolvar::Scripts::TolvarCore::Initialize(Scripts::Game::LaunchMethods());
    if (options.level) {
        // Jumping to a level saves it and loads the game scene for it.
        Scripts::Game::Managers::GameDataManager::LevelSet(*options.level);
    } else {
        Engine::SceneManager::LoadScene(0);
    }
    // The script's hook goes first, so that its lines act before the bot in every frame; the bot
    // then gives the script time on each result screen and popup before pressing on.
    if (!options.scriptFile.empty()) ScriptRunner::Install(*loop, options.scriptFile, std::move(script));
    if (options.bot) {
        Scripts::Game::Bot::AutoplayBot::Install(*loop);
        Scripts::Game::Bot::AutoplayBot::SetSettings(options.botSettings);
        if (options.levels) Scripts::Game::Bot::AutoplayBot::SetLevelLimit(*options.levels);
        if (!options.scriptFile.empty())
            Scripts::Game::Bot::AutoplayBot::SetModalPatience(
                Scripts::Game::Bot::AutoplayBot::ScriptPatienceSeconds);
    }
    if (options.tapper) {
        // Its taps come from the run's seed, so a seeded run taps the same way every time.
        Scripts::Game::Bot::RandomTapper::Install(
            *loop, static_cast<std::uint64_t>(Engine::Random::Range(0, std::numeric_limits<int>::max())));
        if (options.levels) Scripts::Game::Bot::RandomTapper::SetLevelLimit(*options.levels);
    }
}

void GameApp::OpenDataFolder() {
    // The default data folder that cannot be written is no reason to stop: the game plays, saves
    // nothing, and says so on standard error (the save layer runs in memory and logs why). A folder
    // named on the command line is the caller's choice, so one that cannot be used stops the run.
    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);
    if (options.dataDirGiven) {
        if (const std::string problem = DataFolderProblem(options.dataDir); !problem.empty())
            throw UsageError("--data-dir '" + options.dataDir + "': " + problem);
    }
    Base::Log::Initialize();
    const std::string logFile =
        (std::filesystem::path(options.dataDir) / Platform::DataFolder::LogFileName).string();
    try {
        Base::Log::AddFile(logFile);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vantle: cannot write the log file '%s' (%s); logging to standard error only\n",
                     logFile.c_str(), e.what());
    }
}

int GameApp::Run() {
    Begin();
    while (Frame()) {
    }
    return Finish();
}

void GameApp::Begin() {
    runStart = std::chrono::steady_clock::now();
    Start();
    frameStart = std::chrono::steady_clock::now();
    framesPlayed = 0;
}

bool GameApp::Done() const {
    if (stopRequested || Engine::Application::QuitRequested() ||
        (display && display->Window().QuitRequested()))
        return true;
    if (!options.untilState.empty() &&
        ToString(Tolvar::Scripts::Systems::GameStateSystem::GameStateManager::CurrentState()) ==
            options.untilState)
        return true;
    // The last level's result screen stays for the script's remaining lines and the ad on screen.
    return options.levels &&
           std::max(Scripts::Game::Bot::AutoplayBot::LevelsCompleted(),
                    Scripts::Game::Bot::RandomTapper::LevelsCompleted()) >= *options.levels &&
           ScriptRunner::Pending() == 0 &&
           !Tolvar::Scripts::Systems::AdvertisingSystem::AdvertisingManager::IsAdShowing();
}

bool GameApp::Frame() {
    const long long maxFrames = options.frames.value_or(-1);
    if ((maxFrames >= 0 && framesPlayed >= maxFrames) || Done()) return false;
    loop->Frame();
    if (display && !options.recordDir.empty()) RecordFrame(framesPlayed);
    ++framesPlayed;
    if (!options.headless && options.paced && options.recordDir.empty() &&
        Engine::Application::TargetFrameRate() > 0 && !externallyPaced) {
        // Pace to the target frame rate; headless runs go as fast as they can.
        auto period = std::chrono::duration<double>(1.0 / Engine::Application::TargetFrameRate());
        auto next = frameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(period);
        std::this_thread::sleep_until(next);
        frameStart = std::max(next, std::chrono::steady_clock::now() - std::chrono::milliseconds(100));
    }
    return true;
}

int GameApp::Finish() {
    Base::Log::Info("Run ended after " + std::to_string(Engine::Time::FrameCount()) + " frames");
    const std::size_t unsaved = UnsavedChangesAtEnd();
    if (options.headless) {
        summary = RunTrace::Summary(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - runStart).count());
        if (unsaved > 0) summary += "; " + std::to_string(unsaved) + " change(s) lost, not saved";
        std::printf("%s\n", summary.c_str());
        std::fflush(stdout);
    }
    if (unsaved > 0)
        throw std::runtime_error("the disk refused the save: " + std::to_string(unsaved) +
                                 " change(s) of this run were lost; the save keeps its last good state");
    if (!ScriptRunner::Failure().empty()) throw std::runtime_error(ScriptRunner::Failure());
    if (!Base::Trace::Failure().empty()) throw std::runtime_error(Base::Trace::Failure());
    if (!options.screenshotFile.empty()) {
        std::string error;
        if (!display->SaveScreenshot(options.screenshotFile, error))
            throw std::runtime_error("cannot write the screenshot: " + error);
    }
    const std::string& missing = Scripts::Game::Managers::GameDataManager::Assets().LocationFailure();
    if (options.headless && !missing.empty())
        throw std::runtime_error("a location could not be played, another was played instead: " + missing);
    return 0;
}

std::size_t GameApp::UnsavedChangesAtEnd() {
    using Tolvar::Scripts::Systems::SaveSystem::SaveManager;
    if (SaveManager::UnsavedChanges() == 0) return 0;
    // One last try: space may have come back since the last save.
    SaveManager::BeginBatch();
    SaveManager::EndBatch();
    return SaveManager::UnsavedChanges();
}

void GameApp::RecordFrame(long long frame) const {
    char name[32];
    std::snprintf(name, sizeof name, "frame_%05lld.png", frame);
    std::string error;
    if (!display->SaveScreenshot(std::filesystem::path(options.recordDir) / name, error))
        throw std::runtime_error("cannot record frame " + std::to_string(frame) + ": " + error);
}

void GameApp::Shutdown() {
    // Components unregister from the managers first (the world's end destroys every object and
    // closes the sound device), then the managers forget their state.
    Scripts::Game::Bot::AutoplayBot::Uninstall();
    Scripts::Game::Bot::RandomTapper::Uninstall();
    ScriptRunner::Uninstall();
    RunTrace::Detach();
    display.reset();
    world.reset();
    Base::ResetRegistry::ResetAll();
    Tolvar::Scripts::Systems::SaveSystem::SaveManager::Close();
    Base::Trace::Close();
    Platform::DataFolder::Set({});
    started = false;
}

}  // namespace Vantle::App
