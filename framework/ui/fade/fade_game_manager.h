#pragma once
// The full-screen transition service: a canvas over everything that plays one transition style at
// a time. It is created at launch and ready for use; the game's level changes reload the scene
// directly and start no transition.
#include "base/reset_registry.h"
#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/ui/fade/fade_base.h"

namespace Vantle::Engine {
class GameObject;
template <typename T>
class TypeBuilder;
}  // namespace Vantle::Engine

namespace Tolvar::Scripts::Systems::FadeGameSystem {

class FadeGameManagerBehaviour;

class FadeGameManager {
public:
    static constexpr const char* CanvasPath = "Game Fade System/Game Fade UI";

    /// Launch method: creates the canvas, hidden, and makes the service ready.
    static void Initialize();
    /// Plays `fadeTemplate` covering (`FadeIn`) or uncovering (`FadeOut`) the screen. Ignored while
    /// another transition runs.
    static void StartGameFade(FadeType fadeType, const Vantle::Engine::GameObject& fadeTemplate);
    /// The screen is covered: the service is ready again; the canvas stays shown.
    static void FadeInDone();
    /// The screen is uncovered: the service is ready again; the canvas is hidden and the
    /// transition object deleted.
    static void FadeOutDone();
    /// Whether a transition may start.
    static bool CanStartFade() { return canStartFade; }
    /// The completion handle of the transition last started.
    static const FadeCompletion& LastCompletion() { return completion; }
    /// The behaviour on the canvas, or null before `Initialize`.
    static FadeGameManagerBehaviour* Behaviour() { return fadeGameManagerBehaviour.Get(); }

    /// Raised when a transition ends, with its type.
    static inline Vantle::Engine::Delegate<void(FadeType)> OnFadeComplete =
        Vantle::Engine::Delegate<void(FadeType)>::DoNothing();

    static void Reset();

private:
    static inline bool canStartFade = false;
    static inline FadeCompletion completion;
    static inline Vantle::Engine::Ref<FadeGameManagerBehaviour> fadeGameManagerBehaviour;
    /// Joins the reset registry wherever this header is used.
    static inline const bool resetJoined =
        Vantle::Base::ResetRegistry::Join("FadeGameManager", &FadeGameManager::Reset);
};

/// The component on the transition canvas: spawns the style's template under it and shows or hides it.
class FadeGameManagerBehaviour final : public Vantle::Engine::Component {
    VANTLE_COMPONENT(FadeGameManagerBehaviour)
public:
    static void Describe(Vantle::Engine::TypeBuilder<FadeGameManagerBehaviour>& t);

    void StartFadeIn(FadeCompletion ts, const Vantle::Engine::GameObject& fadeTemplate);
    void StartFadeOut(FadeCompletion ts, const Vantle::Engine::GameObject& fadeTemplate);
    /// Replaces the current transition object by a copy of `fadeTemplate` under the canvas.
    void SpawnTemplate(const Vantle::Engine::GameObject& fadeTemplate);
    void DeleteLastFadeObject();
    void EnableCanvas();
    /// Hides the canvas and deletes the transition object.
    void DisableCanvas();
    bool IsCanvasShown() const;
    /// The current transition object, or null.
    Vantle::Engine::GameObject* FadeObject() const { return fadeObject.Get(); }

    /// The object shown while a transition plays; transitions are made under it.
    Vantle::Engine::Ref<Vantle::Engine::GameObject> canvas;

private:
    Vantle::Engine::Ref<Vantle::Engine::GameObject> fadeObject;
    Vantle::Engine::Ref<FadeBase> fadeBase;
};

}  // namespace Tolvar::Scripts::Systems::FadeGameSystem
