/*
 * Runs one screen transition at a time: the static service guards the start, and the component on
 * the canvas spawns and deletes the style's object. StartGameFade clears canStartFade, shows the
 * canvas and passes a completion handle down to the style. When its animation ends, the style
 * calls back through FadeBase to the service, which sets the flag again and raises OnFadeComplete.
 * Initialize must run first, since until then the flag is false and starts are ignored.
 */
#include "framework/ui/fade/fade_game_manager.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "framework/core/bootstrap/require_asset.h"
#include "framework/core/bootstrap/tolvar_core.h"

namespace Tolvar::Scripts::Systems::FadeGameSystem {

using Vantle::Engine::GameObject;

void FadeBase::FadeInDone() {
    FadeGameManager::FadeInDone();
}

void FadeBase::FadeOutDone() {
    FadeGameManager::FadeOutDone();
}

void FadeGameManager::Initialize() {
    const auto& canvasTemplate = RequireAsset<GameObject>(CanvasPath);
    GameObject* copy = Vantle::Engine::Instantiate(canvasTemplate, TolvarCore::BehavioursHolder());
    // Without a holder the copy is made with no parent, so it has to be kept across scene loads by
    // itself.
    if (!TolvarCore::BehavioursHolder()) Vantle::Engine::DontDestroyOnLoad(copy);
    fadeGameManagerBehaviour = copy->GetComponent<FadeGameManagerBehaviour>();
    if (fadeGameManagerBehaviour) fadeGameManagerBehaviour->DisableCanvas();
    canStartFade = true;
}

void FadeGameManager::StartGameFade(FadeType fadeType, const GameObject& fadeTemplate) {
    if (!canStartFade || !fadeGameManagerBehaviour) return;
    canStartFade = false;
    // Copies of a handle share one state that resolves only once, so each run needs a new one; a
    // reused handle would already read as resolved.
    completion = FadeCompletion();
    fadeGameManagerBehaviour->EnableCanvas();
    if (fadeType == FadeType::FadeIn)
        fadeGameManagerBehaviour->StartFadeIn(completion, fadeTemplate);
    else
        fadeGameManagerBehaviour->StartFadeOut(completion, fadeTemplate);
}

void FadeGameManager::FadeInDone() {
    // Set before the event, so that a handler may start the next transition at once.
    canStartFade = true;
    OnFadeComplete(FadeType::FadeIn);
}

void FadeGameManager::FadeOutDone() {
    canStartFade = true;
    // Raised before the canvas is hidden, so handlers still find the transition object.
    OnFadeComplete(FadeType::FadeOut);
    if (fadeGameManagerBehaviour) fadeGameManagerBehaviour->DisableCanvas();
}

void FadeGameManager::Reset() {
    canStartFade = false;
    completion = FadeCompletion();
    fadeGameManagerBehaviour = nullptr;
    // Replacing the delegate also drops its subscribers, who must subscribe again after a reset.
    OnFadeComplete = Vantle::Engine::Delegate<void(FadeType)>::DoNothing();
}

void FadeGameManagerBehaviour::Describe(Vantle::Engine::TypeBuilder<FadeGameManagerBehaviour>& t) {
    t.Field("canvas", &FadeGameManagerBehaviour::canvas);
}

void FadeGameManagerBehaviour::StartFadeIn(FadeCompletion ts, const GameObject& fadeTemplate) {
    SpawnTemplate(fadeTemplate);
    if (fadeBase) fadeBase->StartFadeIn(ts);
}

void FadeGameManagerBehaviour::StartFadeOut(FadeCompletion ts, const GameObject& fadeTemplate) {
    SpawnTemplate(fadeTemplate);
    if (fadeBase) fadeBase->StartFadeOut(ts);
}

void FadeGameManagerBehaviour::SpawnTemplate(const GameObject& fadeTemplate) {
    // The object of a finished fade-in is still here, keeping the screen covered, until this call
    // or DisableCanvas removes it.
    DeleteLastFadeObject();
    GameObject* parent = canvas ? canvas.Get() : &gameObject();
    GameObject* copy = Vantle::Engine::Instantiate(fadeTemplate, &parent->transform());
    fadeObject = copy;
    fadeBase = copy->GetComponentInChildren<FadeBase>();
}

void FadeGameManagerBehaviour::DeleteLastFadeObject() {
    if (fadeObject) Vantle::Engine::Destroy(fadeObject.Get());
    fadeObject = nullptr;
    fadeBase = nullptr;
}

void FadeGameManagerBehaviour::EnableCanvas() {
    if (canvas) canvas->SetActive(true);
}

void FadeGameManagerBehaviour::DisableCanvas() {
    if (canvas) canvas->SetActive(false);
    DeleteLastFadeObject();
}

bool FadeGameManagerBehaviour::IsCanvasShown() const {
    return canvas && canvas->ActiveSelf();
}

}  // namespace Tolvar::Scripts::Systems::FadeGameSystem
