#include "app/script_runner.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "base/bounded_read.h"
#include "base/float_chars.h"
#include "base/log.h"
#include "base/trace.h"
#include "engine/core/application.h"
#include "engine/input/pointer.h"
#include "engine/loop/game_loop.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/button_query.h"
#include "engine/ui/graphic.h"
#include "framework/services/advertising/advertising_manager.h"
#include "framework/services/purchase/purchase_manager.h"

namespace Vantle::App {
namespace {

using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;

struct RunnerState {
    std::vector<ScriptRunner::Action> actions;
    // Index of the line that is up; the actions before it have been run.
    std::size_t next = 0;
    // Not owned; kept so that Uninstall can remove the hook, and so the loop must outlive the
    // installation.
    Engine::GameLoop* loop = nullptr;
    // The hook's id, or -1 while nothing is installed.
    int hook = -1;
    std::string file;
    // Once this is not empty, Frame runs no further actions.
    std::string failure;
    long long staySerial = 0;    // counts the game's state changes
    double stayStart = 0;        // unscaled time the current state began
    long long awaitedStay = -1;  // the first stay a state-timed line may run in (-1: not up yet)
};

RunnerState& S() {
    static RunnerState s;
    return s;
}

[[noreturn]] void Fail(const std::string& file, int line, const std::string& why) {
    throw std::runtime_error("script " + file + ", line " + std::to_string(line) + ": " + why);
}

// A finite number (the script is parsed once; what it runs is the value read here). Values too
// small for a float, such as 1e-40, read as the nearest float rather than failing at run time.
float Number(const std::string& text, const std::string& file, int line, const char* field) {
    float value = 0;
    auto r = FloatFromChars(text.data(), text.data() + text.size(), value);
    if ((r.ec != std::errc() && r.ec != std::errc::result_out_of_range) || r.ptr != text.data() + text.size())
        Fail(file, line, std::string(field) + ": '" + text + "' is not a number");
    if (r.ec == std::errc::result_out_of_range || !std::isfinite(value)) {
        if (std::abs(std::strtod(text.c_str(), nullptr)) < 1.0) return 0.0f;  // below the smallest float
        Fail(file, line, std::string(field) + ": '" + text + "' is not a finite number");
    }
    return value;
}

// The latest time a line may name: a year of play, far past any run, and exact in a float's steps
// of a frame or so.
constexpr double LatestTime = 365.0 * 24 * 3600;

// A time in seconds: not negative and not past `LatestTime`.
float Seconds(const std::string& text, const std::string& file, int line) {
    const auto tooLate = [&] {
        Fail(file, line,
             "time: '" + text + "' is past the latest time a script can name (" +
                 std::to_string(static_cast<long long>(LatestTime)) + " seconds)");
    };
    // Read as a double first, so that 1e308 and 99999999999999999999 both get the same clear reason.
    char* end = nullptr;
    const double wide = std::strtod(text.c_str(), &end);
    if (!text.empty() && end == text.c_str() + text.size() && wide > LatestTime) tooLate();
    const float value = Number(text, file, line, "time");
    if (value < 0) Fail(file, line, "time: '" + text + "' is before the start; give 0 or more seconds");
    return value;
}

std::optional<ScriptRunner::GameState> StateNamed(const std::string& name) {
    using Tolvar::Scripts::Systems::GameStateSystem::GameState;
    // Names are matched through ToString, so a script spells states just as the trace's "state"
    // lines do. A new state must join this list before scripts can use it.
    for (GameState s : {GameState::None, GameState::Menu, GameState::PreGame, GameState::Game,
                        GameState::LevelComplete, GameState::LevelFailed})
        if (Tolvar::Scripts::Systems::GameStateSystem::ToString(s) == name) return s;
    return std::nullopt;
}

/// The "when" of a line: SECONDS, STATE+SECONDS or STATE alone (its first moment).
void ParseWhen(const std::string& text, ScriptRunner::Action& a, const std::string& file) {
    // "LevelComplete+1.5" splits into the state and 1.5 seconds. Without a plus, substr takes the
    // whole text, so "Menu" means time 0 in Menu, and "1.5" matches no state and is read as a
    // plain time.
    const auto plus = text.find('+');
    const std::string head = text.substr(0, plus);
    if (auto state = StateNamed(head)) {
        a.since = state;
        a.time = plus == std::string::npos ? 0 : Seconds(text.substr(plus + 1), file, a.line);
        return;
    }
    // A plus after anything but a state name is refused here, which includes an exponent such as
    // "1e+2".
    if (plus != std::string::npos && plus > 0)
        Fail(file, a.line, "time: '" + head + "' is not a game state (Menu, Game, LevelComplete, ...)");
    a.time = Seconds(text, file, a.line);
}

std::optional<Platform::AdViewerAction> AdActionNamed(const std::string& word) {
    using Platform::AdViewerAction;
    if (word == "watch") return AdViewerAction::Watch;
    if (word == "close") return AdViewerAction::Close;
    if (word == "fail") return AdViewerAction::Fail;
    return std::nullopt;
}

// Run relies on these checks: it indexes and converts arguments without testing them again, so a
// new verb needs a branch in both places.
void CheckArguments(ScriptRunner::Action& a, const std::string& file) {
    if (a.verb == "tap") {
        if (a.arguments.size() != 2) Fail(file, a.line, "tap: give x and y in screen pixels");
        a.x = Number(a.arguments[0], file, a.line, "tap x");
        a.y = Number(a.arguments[1], file, a.line, "tap y");
    } else if (a.verb == "press") {
        if (a.arguments.empty()) Fail(file, a.line, "press: give the button's object name or handler");
    } else if (a.verb == "ad") {
        if (a.arguments.size() != 1 || !AdActionNamed(a.arguments[0]))
            Fail(file, a.line, "ad: give watch, close or fail");
    } else if (a.verb == "store") {
        // The outcome is parsed only to validate the word; Run parses it again when the line is
        // due.
        Platform::PurchaseOutcome outcome;
        if (a.arguments.size() != 1 || !Platform::ParsePurchaseOutcome(a.arguments[0], outcome))
            Fail(file, a.line, "store: give complete, fail or cancel");
    } else if (a.verb != "background" && a.verb != "foreground") {
        Fail(file, a.line,
             "action: '" + a.verb + "' is not one of tap, press, background, foreground, ad, store");
    }
}

// Words are joined by single spaces, so extra blanks between them in a script do not matter. Press
// passes one less than the size to leave out a trailing number; count must not exceed the size.
std::string Joined(const std::vector<std::string>& words, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out += (i ? " " : "") + words[i];
    return out;
}

/// The trailing whole number of a press ("OnStarButtonClick 5"), or 0.
int PickNumber(const std::vector<std::string>& words) {
    // A single word is the name itself, even if it is a number. Zero, negative, partly numeric and
    // overflowing words also give 0, meaning there is no number to pick by.
    if (words.size() < 2) return 0;
    const std::string& last = words.back();
    int n = 0;
    auto r = std::from_chars(last.data(), last.data() + last.size(), n);
    return r.ec == std::errc() && r.ptr == last.data() + last.size() && n > 0 ? n : 0;
}

}  // namespace

std::vector<ScriptRunner::Action> ScriptRunner::Parse(const std::string& text, const std::string& file) {
    std::vector<Action> actions;
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    double last = 0;
    while (std::getline(in, raw)) {
        // Skipped lines are counted too, so the numbers in messages match the file.
        ++line;
        // A '#' starts a comment anywhere in the line, so no argument can contain one.
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        std::string when;
        if (!(words >> when)) continue;
        Action a;
        a.line = line;
        ParseWhen(when, a, file);
        if (a.since) {
            last = 0;  // after a line timed from a state, a plain time only waits for its turn
        } else {
            // Lines run in file order, so a time before the previous one could never be kept.
            if (a.time < last) Fail(file, line, "time: actions must come in time order");
            // "3" followed by "2" is refused, but "3", "Menu+1", "2" is accepted, because the
            // state-timed line set the mark back to 0.
            last = a.time;
        }
        if (!(words >> a.verb)) Fail(file, line, "action: missing after the time");
        for (std::string w; words >> w;) a.arguments.push_back(w);
        CheckArguments(a, file);
        actions.push_back(std::move(a));
    }
    return actions;
}

std::vector<ScriptRunner::Action> ScriptRunner::Read(const std::string& file) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec))
        throw std::runtime_error("script " + file + ": is a folder, not a file");
    Engine::BoundedText text = Engine::ReadBounded(file, ScriptLimits);
    if (!text.text) throw std::runtime_error("script " + file + ": " + text.problem);
    return Parse(*text.text, file);
}

void ScriptRunner::Install(Engine::GameLoop& loop, const std::string& file, std::vector<Action> actions) {
    RunnerState& s = S();
    s.actions = std::move(actions);
    s.next = 0;
    s.file = file;
    s.failure.clear();
    s.staySerial = 0;
    s.stayStart = 0;  // the state at install has held since the start of the run
    s.awaitedStay = -1;
    if (s.hook < 0) {
        s.loop = &loop;
        s.hook = loop.AddHook(Engine::FramePhase::Input, "script", &Frame);
        GameStateManager::OnGameStateChange += &OnStateChange;
    }
}

// Does no unhooking when nothing is installed. The reset also clears the failure text and the
// pending actions, so read Failure and Pending first.
void ScriptRunner::Uninstall() {
    RunnerState& s = S();
    if (s.hook >= 0) {
        s.loop->RemoveHook(s.hook);
        GameStateManager::OnGameStateChange -= &OnStateChange;
    }
    s = RunnerState{};
}

std::size_t ScriptRunner::Pending() {
    return S().actions.size() - S().next;
}

const std::string& ScriptRunner::Failure() {
    return S().failure;
}

void ScriptRunner::OnStateChange(GameState) {
    ++S().staySerial;
    S().stayStart = Engine::Time::UnscaledTime();
}

void ScriptRunner::Frame() {
    RunnerState& s = S();
    // Several lines can run in one frame if they are due. The awaited stay is cleared before each
    // so that the next state-timed line picks its own.
    while (s.failure.empty() && s.next < s.actions.size() && Due(s.actions[s.next])) {
        s.awaitedStay = -1;
        Run(s.actions[s.next++]);
    }
}

// Not a pure test: the first call for a state-timed line fixes which stay it waits for. With
// serial 4, a line for LevelComplete gets 4 if that state holds now, otherwise 5.
bool ScriptRunner::Due(const Action& a) {
    RunnerState& s = S();
    const double now = Engine::Time::UnscaledTime();
    if (!a.since) return a.time <= now;
    const bool inState = GameStateManager::CurrentState() == *a.since;
    // The line counts from the stay it finds when it comes up, or else from the next one.
    if (s.awaitedStay < 0) s.awaitedStay = inState ? s.staySerial : s.staySerial + 1;
    // The time counts from the start of the stay, not from when the line came up: "Menu+1.5"
    // reached 3 s into Menu is due at once. If the stay ends too early, the line waits for a later
    // one and needs the full time there.
    return inState && s.staySerial >= s.awaitedStay && now - s.stayStart >= a.time;
}

void ScriptRunner::Run(const Action& a) {
    Base::Trace::Write("script", {{"action", a.verb}, {"line", a.line}});
    if (a.verb == "tap") {
        Engine::Pointer::Press({a.x, a.y}, Engine::Time::FrameCount());
    } else if (a.verb == "background") {
        Engine::Application::NotifyFocus(false);
        Engine::Application::NotifyPause(true);
    } else if (a.verb == "foreground") {
        Engine::Application::NotifyPause(false);
        Engine::Application::NotifyFocus(true);
    } else if (a.verb == "ad") {
        Tolvar::Scripts::Systems::AdvertisingSystem::AdvertisingManager::ViewerAct(
            *AdActionNamed(a.arguments[0]));
    } else if (a.verb == "store") {
        Platform::PurchaseOutcome outcome = Platform::PurchaseOutcome::Complete;
        Platform::ParsePurchaseOutcome(a.arguments[0], outcome);
        Tolvar::Scripts::Systems::PurchaseSystem::PurchaseManager::Decide(outcome);
    } else if (a.verb == "press") {
        Press(a);
    }
}

void ScriptRunner::Press(const Action& a) {
    RunnerState& s = S();
    // "Star 5" may be an object's whole name; otherwise the trailing number picks among several.
    std::string name = Joined(a.arguments, a.arguments.size());
    int n = 0;
    Engine::Button* button = Engine::ButtonQuery::Find(name);
    if (!button && (n = PickNumber(a.arguments)) > 0) {
        name = Joined(a.arguments, a.arguments.size() - 1);
        button = Engine::ButtonQuery::Find(name, n);
    }
    const std::string where = "script " + s.file + ", line " + std::to_string(a.line) + ": ";
    // Chars, not one-letter strings: GCC 12 warns falsely (-Wrestrict) on "x" + a temporary string
    // (GCC bug 105651).
    const std::string label = '\'' + name + '\'' + (n > 0 ? ' ' + std::to_string(n) : "");
    if (!button) {
        s.failure = where + "no active button " + label + " to press";
    } else {
        Engine::Graphic* hit = nullptr;
        if (Engine::ButtonQuery::Tap(*button, &hit) != button)
            s.failure = where + "button " + label + " is covered by '" + (hit ? hit->Name() : "?") +
                        "' and did not take the tap";
    }
    if (s.failure.empty()) return;
    Base::Log::Error(s.failure);
    Engine::Application::RequestQuit();
}

}  // namespace Vantle::App
