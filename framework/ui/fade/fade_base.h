#pragma once
#include <memory>

#include "engine/scene/component.h"

namespace Tolvar::Scripts::Systems::FadeGameSystem {

/// Which way a transition goes.
enum class FadeType {
    /// Cover the screen.
    FadeIn = 0,
    /// Uncover it.
    FadeOut = 1,
};

/// A one-shot completion handle: the style resolves it when its animation ends.
class FadeCompletion {
public:
    FadeCompletion() : state(std::make_shared<State>()) {}
    void Resolve(bool value) {
        if (state->resolved) return;
        state->resolved = true;
        state->value = value;
    }
    bool IsResolved() const { return state->resolved; }
    bool Value() const { return state->value; }

private:
    struct State {
        bool resolved = false;
        bool value = false;
    };
    std::shared_ptr<State> state;
};

/// A transition style: it animates covering or uncovering the screen and reports the end.
class FadeBase : public Vantle::Engine::Component {
public:
    virtual void StartFadeIn(FadeCompletion ts) = 0;
    virtual void StartFadeOut(FadeCompletion ts) = 0;

protected:
    /// Reports to the transition service that the screen is covered.
    static void FadeInDone();
    /// Reports to the transition service that the screen is uncovered.
    static void FadeOutDone();
};

}  // namespace Tolvar::Scripts::Systems::FadeGameSystem
