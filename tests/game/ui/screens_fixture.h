#pragma once
// The game's interface on a fresh engine and framework: a copy of the real content with a level
// of the test's own, a game scene made of the level session and the "UI/Game UI" template, and
// helpers to play the level from the interface.
#include <string>

#include "engine/scene/game_object.h"
#include "game/ui/ui_game_manager.h"
#include "tests/framework/core/framework_fixture.h"

namespace Vantle::Testing {

class ScreensTest : public FrameworkTest {
protected:
    ScreensTest();
    ~ScreensTest() override;

    /// Jumps to `level`, played on a location with `enemies` enemies (the last of them a boss on
    /// the second-to-last platform when `boss`); the scene loads anew, in `Menu`.
    void LoadLevel(int level, int enemies, bool boss = false);
    /// Clicks the button of the object at `path` below the interface root in the next frame, as the
    /// finger would once the blocker is gone. Fails the test when there is no active button there.
    void Press(const std::string& path);
    /// Reports kills to the level session.
    void Kill(int enemies, int bosses = 0);
    /// Runs frames for `seconds` of simulated time (1/60 s each).
    void RunSeconds(double seconds);

    /// The object at `path` below the interface root ("HUD/Progress/Bar").
    Engine::GameObject& At(const std::string& path) const;
    /// The component `T` on the object at `path`.
    template <typename T>
    T& Get(const std::string& path) const {
        T* c = At(path).GetComponent<T>();
        if (!c) throw std::runtime_error("no such component at " + path);
        return *c;
    }
    bool Shown(const std::string& path) const { return At(path).ActiveInHierarchy(); }
    Scripts::UI::UIGameManager& Ui() const;

    /// How many times the game scene has been built.
    static inline int sceneBuilds = 0;
};

}  // namespace Vantle::Testing
