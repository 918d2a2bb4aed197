#pragma once
#include "base/reset_registry.h"
#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Vantle::Engine {
template <typename T>
class TypeBuilder;
class GameObject;
}  // namespace Vantle::Engine

namespace Vantle::Scripts::Game::Preview {

/// The three-dimensional model of the equipped hand beside the shop's tiles. The shop reaches it
/// through two static hooks that the preview sets to itself when it is created.
class PreviewSkinForShop final : public Engine::Component {
    VANTLE_COMPONENT(PreviewSkinForShop)
public:
    /// Shows or hides the preview.
    static inline Engine::Delegate<void(bool)> ShowSkinPreviewAction =
        Engine::Delegate<void(bool)>::DoNothing();
    /// Shows the model of skin `skinIndex` (nothing when it is shown already).
    static inline Engine::Delegate<void(int)> UpdateSkinPreviewAction =
        Engine::Delegate<void(int)>::DoNothing();

    /// See `ShowSkinPreviewAction`.
    void ShowSkinPreview(bool shown);
    /// See `UpdateSkinPreviewAction`.
    void UpdateSkinPreview(int skinIndex);
    /// The skin whose model is shown, -1 for none.
    int CurrentSkinIndexForPreview() const { return currentSkinIndexForPreview; }
    /// The model shown, or null.
    Engine::GameObject* CurrentSkinPreview() const { return currentSkinPreview.Get(); }

    static void Describe(Engine::TypeBuilder<PreviewSkinForShop>& t);
    /// Back to the do-nothing hooks (shutdown and tests).
    static void Reset();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::GameObject> rotForSkinPreview;
    /// What turns while the preview shows (about its own up axis): a parent of `rotForSkinPreview`,
    /// so that the model can stand upright on it; `rotForSkinPreview` itself when not set.
    Engine::Ref<Engine::GameObject> turntable;
    /// Degrees a second the turntable turns while it is shown.
    float turnSpeed = 40;

    Engine::Ref<Engine::GameObject> currentSkinPreview;
    int currentSkinIndexForPreview = -1;
    /// Joins the reset registry wherever this header is used.
    static inline const bool resetJoined =
        Vantle::Base::ResetRegistry::Join("PreviewSkinForShop", &PreviewSkinForShop::Reset);
};

}  // namespace Vantle::Scripts::Game::Preview
