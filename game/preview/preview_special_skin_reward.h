#pragma once
#include <vector>

#include "base/reset_registry.h"
#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/core/game_state_manager.h"
#include "game/preview/special_skin_type.h"

namespace Vantle::Engine {
template <typename T>
class TypeBuilder;
class GameObject;
}  // namespace Vantle::Engine

namespace Vantle::Scripts::Game::Preview {

class SpecialSkinPreview;

/// The wheel of the special-skin offer in the scene: one item per special skin of the offered kind
/// around a hub, hidden until the reward is claimed, then revealed and spun until the skin won stands
/// in front. The panel reaches it through static hooks the wheel sets to itself when created.
class PreviewSpecialSkinReward final : public Engine::Component {
    VANTLE_COMPONENT(PreviewSpecialSkinReward)
public:
    /// Builds the wheel for a kind of skin.
    static inline Engine::Delegate<void(SpecialSkinType)> InitializePreviewSpecialSkinsAction =
        Engine::Delegate<void(SpecialSkinType)>::DoNothing();
    /// Reveals the items and spins the wheel for the given seconds.
    static inline Engine::Delegate<void(float)> ShowUnlockSkinAnimationAction =
        Engine::Delegate<void(float)>::DoNothing();
    /// Raised when the wheel stops on a special enemy skin (the enemies put it on).
    static inline Engine::Delegate<void()> ActivateSpecialEnemySkinAction =
        Engine::Delegate<void()>::DoNothing();
    /// Raised when the wheel stops on a special rope skin (the rope launcher takes it).
    static inline Engine::Delegate<void()> ActivateSpecialRopeSkinAction =
        Engine::Delegate<void()>::DoNothing();

    /// Width factor of a revealed rope item.
    static constexpr float RopeScaleX = 0.7258f;
    /// Scale of the rope items.
    static constexpr float RopeScaleFactor = 1.4f;
    /// How far the hub rises each time a rope wheel is built.
    static constexpr float RopeHubRaise = 0.2f;

    /// See `InitializePreviewSpecialSkinsAction`.
    void InitializePreviewSpecialSkins(SpecialSkinType type);
    /// See `ShowUnlockSkinAnimationAction`.
    void ShowUnlockSkinAnimation(float duration);
    /// Degrees between neighbouring items.
    float Step() const { return step; }
    /// The items, in skin order.
    const std::vector<Engine::Ref<SpecialSkinPreview>>& Items() const { return specialSkinPreviews; }
    /// The pointer above the front of the wheel, for a panel whose content cannot name scene objects.
    static Engine::GameObject* SceneArrow() { return sceneArrow.Get(); }
    /// The hub, whose rotation spins the wheel.
    Engine::GameObject* Root() const { return root.Get(); }

    static void Describe(Engine::TypeBuilder<PreviewSpecialSkinReward>& t);
    /// Back to the do-nothing hooks (shutdown and tests).
    static void Reset();

protected:
    void Awake() override;
    void OnDestroy() override;

public:
    /// The wheel hides itself when a level starts.
    void HandleGameStateChangeForWheel(Tolvar::Scripts::Systems::GameStateSystem::GameState state);

private:
    Engine::Ref<Engine::GameObject> itemTemplate;
    Engine::Ref<Engine::GameObject> root;
    Engine::Ref<Engine::GameObject> arrow;
    static inline Engine::Ref<Engine::GameObject> sceneArrow;

    float step = 0;
    SpecialSkinType specialSkinType = SpecialSkinType::EnemySkin;
    std::vector<Engine::Ref<SpecialSkinPreview>> specialSkinPreviews;
    /// Joins the reset registry wherever this header is used.
    static inline const bool resetJoined =
        Vantle::Base::ResetRegistry::Join("PreviewSpecialSkinReward", &PreviewSpecialSkinReward::Reset);
};

}  // namespace Vantle::Scripts::Game::Preview
