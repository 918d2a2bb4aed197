#pragma once
#include "engine/scene/component.h"
#include "framework/core/game_state_manager.h"

namespace Vantle::Engine {
template <typename T>
class TypeBuilder;
}

namespace Tolvar::Scripts::UI {

/// The base of every screen: the game state it belongs to. A screen manager above it shows the
/// screen while that state holds and hides it otherwise.
///
/// A screen is opened when it is shown for its state and closed when it is hidden for another one;
/// hiding and showing the whole interface (the debug toggle) neither closes nor reopens it, so the
/// work a screen does on opening (paying a reward, recording a result) happens once per visit.
class UIScreen : public Vantle::Engine::Component {
public:
    /// The state in which this screen is shown.
    Systems::GameStateSystem::GameState State() const { return state; }
    /// True between the screen's opening and its closing.
    bool IsOpen() const { return isOpen; }

    static void Describe(Vantle::Engine::TypeBuilder<UIScreen>& t);

protected:
    UIScreen() = default;
    /// Opens the screen on the first enable since it was last hidden for another state.
    void OnEnable() override;
    /// Closes it when the screen's own object was hidden (not an ancestor).
    void OnDisable() override;
    /// Called when the screen opens for its state, after `OnEnable`.
    virtual void OnOpen() {}
    /// Called when the screen is hidden for another state.
    virtual void OnClose() {}

    Systems::GameStateSystem::GameState state = Systems::GameStateSystem::GameState::None;

private:
    bool isOpen = false;
};

}  // namespace Tolvar::Scripts::UI
