#include "app/script_runner.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "engine/input/pointer.h"
#include "engine/loop/game_loop.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"

namespace Vantle::App {
namespace {
struct RunnerState {
    std::vector<ScriptRunner::Action> actions;
    std::size_t next = 0;
    int hook = -1;
    std::string file;
};

RunnerState& S() {
    static RunnerState s;
    return s;
}

[[noreturn]] void Fail(const std::string& file, int line, const std::string& why) {
    throw std::runtime_error("script " + file + ", line " + std::to_string(line) + ": " + why);
}

float Number(const std::string& text, const std::string& file, int line, const char* field) {
    float value = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size())
        Fail(file, line, std::string(field) + ": '" + text + "' is not a number");
    return value;
}
}  // namespace

std::vector<ScriptRunner::Action> ScriptRunner::Parse(const std::string& text, const std::string& file) {
    std::vector<Action> actions;
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    double last = 0;
    while (std::getline(in, raw)) {
        ++line;
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        std::string time;
        if (!(words >> time)) continue;
        Action a;
        a.line = line;
        a.time = Number(time, file, line, "time");
        if (a.time < last) Fail(file, line, "time: actions must come in time order");
        last = a.time;
        if (!(words >> a.verb)) Fail(file, line, "action: missing after the time");
        for (std::string w; words >> w;) a.arguments.push_back(w);
        if (a.verb == "tap") {
            if (a.arguments.size() != 2) Fail(file, line, "tap: give x and y in screen pixels");
            Number(a.arguments[0], file, line, "tap x");
            Number(a.arguments[1], file, line, "tap y");
        } else if (a.verb == "press") {
            if (a.arguments.empty()) Fail(file, line, "press: give the button's object name");
        } else if (a.verb != "background" && a.verb != "foreground") {
            Fail(file, line, "action: '" + a.verb + "' is not one of tap, press, background, foreground");
        }
        actions.push_back(std::move(a));
    }
    return actions;
}

void ScriptRunner::Install(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("script " + file + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    RunnerState& s = S();
    s.actions = Parse(text.str(), file);
    s.next = 0;
    s.file = file;
    if (s.hook < 0) s.hook = Engine::GameLoop::AddHook(Engine::FramePhase::Input, "script", &Frame);
}

void ScriptRunner::Uninstall() {
    RunnerState& s = S();
    if (s.hook >= 0) Engine::GameLoop::RemoveHook(s.hook);
    s = RunnerState{};
}

std::size_t ScriptRunner::Pending() {
    return S().actions.size() - S().next;
}

void ScriptRunner::Frame() {
    RunnerState& s = S();
    while (s.next < s.actions.size() && s.actions[s.next].time <= Engine::Time::UnscaledTime())
        Run(s.actions[s.next++]);
}

void ScriptRunner::Run(const Action& a) {
    Engine::Trace::Write("script", {{"action", a.verb}, {"line", a.line}});
    if (a.verb == "tap") {
        Engine::Pointer::Press({std::stof(a.arguments[0]), std::stof(a.arguments[1])},
                               Engine::Time::FrameCount());
    } else if (a.verb == "background") {
        Engine::Application::NotifyFocus(false);
        Engine::Application::NotifyPause(true);
    } else if (a.verb == "foreground") {
        Engine::Application::NotifyPause(false);
        Engine::Application::NotifyFocus(true);
    } else if (a.verb == "press") {
        std::string name;
        for (const auto& w : a.arguments) name += (name.empty() ? "" : " ") + w;
        Engine::GameObject* object = Engine::GameObject::Find(name);
        Engine::Button* button = object ? object->GetComponent<Engine::Button>() : nullptr;
        if (!button) {
            Engine::Log::Warning("script " + S().file + ", line " + std::to_string(a.line) +
                                 ": no active button '" + name + "' to press");
            return;
        }
        button->Click();
    }
}

}  // namespace Vantle::App
