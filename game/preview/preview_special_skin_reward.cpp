/*
 * Sets special skin items in a ring around a hub and spins the hub to the current skin.
 * `InitializePreviewSpecialSkins` has to run first: it stores the skin type, the angle between
 * items and the item list, which `ShowUnlockSkinAnimation` then uses to reveal the items and work
 * out the turn. When the spin completes, one of two static hooks is called, chosen by the type.
 * The object starts hidden, is shown by either call and hides again when the game state becomes
 * `Game`.
 */
#include "game/preview/preview_special_skin_reward.h"

#include "base/log.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_manager.h"
#include "game/preview/special_skin_preview.h"
#include "game/session/game_data_manager.h"

namespace Vantle::Scripts::Game::Preview {

using Managers::GameDataManager;
using Tolvar::Scripts::Systems::GameStateSystem::GameState;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;

namespace {

// Adding and removing build the handler in this one place, so the removal in `OnDestroy` names the
// same object and method as the subscription in `Awake`.
auto StateHandler(PreviewSpecialSkinReward* self) {
    return Tolvar::Scripts::Systems::GameStateSystem::GameStateChangeDelegate::HandlerType::Method(
        self, &PreviewSpecialSkinReward::HandleGameStateChangeForWheel);
}

}  // namespace

void PreviewSpecialSkinReward::Describe(Engine::TypeBuilder<PreviewSpecialSkinReward>& t) {
    t.Field("itemTemplate", &PreviewSpecialSkinReward::itemTemplate)
        .Field("root", &PreviewSpecialSkinReward::root)
        .Field("arrow", &PreviewSpecialSkinReward::arrow);
}

void PreviewSpecialSkinReward::Reset() {
    InitializePreviewSpecialSkinsAction = Engine::Delegate<void(SpecialSkinType)>::DoNothing();
    ShowUnlockSkinAnimationAction = Engine::Delegate<void(float)>::DoNothing();
    ActivateSpecialEnemySkinAction = Engine::Delegate<void()>::DoNothing();
    ActivateSpecialRopeSkinAction = Engine::Delegate<void()>::DoNothing();
    sceneArrow = nullptr;
}

void PreviewSpecialSkinReward::Awake() {
    using Build = Engine::Delegate<void(SpecialSkinType)>;
    using Spin = Engine::Delegate<void(float)>;
    InitializePreviewSpecialSkinsAction =
        Build(Build::HandlerType::Method(this, &PreviewSpecialSkinReward::InitializePreviewSpecialSkins));
    ShowUnlockSkinAnimationAction =
        Spin(Spin::HandlerType::Method(this, &PreviewSpecialSkinReward::ShowUnlockSkinAnimation));
    GameStateManager::OnGameStateChange += StateHandler(this);
    sceneArrow = arrow;
    gameObject().SetActive(false);
}

void PreviewSpecialSkinReward::OnDestroy() {
    // The subscription and the two hooks below point at this object, so they are all taken back
    // before it is gone.
    GameStateManager::OnGameStateChange -= StateHandler(this);
    InitializePreviewSpecialSkinsAction = Engine::Delegate<void(SpecialSkinType)>::DoNothing();
    ShowUnlockSkinAnimationAction = Engine::Delegate<void(float)>::DoNothing();
}

void PreviewSpecialSkinReward::HandleGameStateChangeForWheel(GameState state) {
    if (state == GameState::Game) gameObject().SetActive(false);
}

void PreviewSpecialSkinReward::InitializePreviewSpecialSkins(SpecialSkinType type) {
    gameObject().SetActive(true);
    for (const auto& item : specialSkinPreviews)
        if (item) Engine::Destroy(&item->gameObject());
    specialSkinPreviews.clear();
    specialSkinType = type;
    std::size_t count = 0;
    switch (type) {
        case SpecialSkinType::EnemySkin:
            count = GameDataManager::SpecialEnemySkins().size();
            break;
        case SpecialSkinType::RopeSkin:
            count = GameDataManager::SpecialRopeSkins().size();
            if (root)
                root->transform().SetLocalPosition(root->transform().LocalPosition() +
                                                   Engine::Vector3{0, RopeHubRaise, 0});
            break;
        default:
            Base::Log::Error("PreviewSpecialSkinReward: Error? unknown special skin type " +
                             std::to_string(static_cast<int>(type)));
            // The old items are already destroyed and the list is empty here, so an unknown type
            // leaves no ring behind.
            return;
    }
    // The test for zero also guards the division below.
    if (count == 0 || !itemTemplate || !root) return;
    // Eight skins give a step of 45 degrees, which puts the items at 0, 45, 90 and so on up to
    // 315.
    step = 360.0f / static_cast<float>(count);
    const bool rope = type == SpecialSkinType::RopeSkin;
    for (std::size_t i = 0; i < count; ++i) {
        Engine::GameObject* object = Engine::Instantiate(*itemTemplate, &root->transform());
        object->SetName("Item " + std::to_string(i + 1));
        object->SetActive(true);
        auto* item = object->GetComponent<SpecialSkinPreview>();
        if (!item) continue;
        item->SetSkinIndex(static_cast<int>(i), type, rope ? RopeScaleFactor : 1.0f,
                           rope ? RopeScaleX : 1.0f);
        object->transform().SetLocalRotation(object->transform().LocalRotation() *
                                             Engine::Quaternion::Euler(0, step * static_cast<float>(i), 0));
        specialSkinPreviews.emplace_back(item);
    }
}

void PreviewSpecialSkinReward::ShowUnlockSkinAnimation(float duration) {
    gameObject().SetActive(true);
    for (const auto& item : specialSkinPreviews)
        if (item) item->ShowSkin();
    if (!root) return;
    const int k = specialSkinType == SpecialSkinType::EnemySkin
                      ? GameDataManager::CurrentSpecialEnemySkinIndex()
                      : GameDataManager::CurrentSpecialRopeSkinIndex();
    // About the hub's downward axis: a turn of a about it is a turn of -a about its up axis.
    const Engine::Quaternion start = root->transform().LocalRotation();
    // Item k stands at step * k, so turning the hub back by that much brings it to where item 0
    // stood when the spin began, given a template without a tilt of its own. The extra 360 adds
    // one whole turn without changing the resting place: with a step of 45 and k = 3 the total is
    // 495 degrees.
    const float total = step * static_cast<float>(k) + 360.0f;
    Engine::Ref<Engine::GameObject> hub = root;
    // Shared by the getter and the setter, which run after this method has returned; a local
    // variable would be gone by then.
    auto angle = std::make_shared<float>(0.0f);
    // Copied so that the completion picks its hook by the type this spin began with, even if the
    // ring is rebuilt for the other type meanwhile.
    const SpecialSkinType type = specialSkinType;
    // `OutCubic` starts fast and slows towards the end: halfway through the duration 87.5 percent
    // of the turn is done, about 433 of 495 degrees.
    Engine::TweenManager::To<float>(
        [angle] { return *angle; },
        [angle, hub, start](float value) {
            *angle = value;
            // Each value is applied to the rotation saved at the start, not to the last one, so
            // rounding does not pile up. The hub is tested each time because it may be destroyed
            // during the spin.
            if (hub) hub->transform().SetLocalRotation(start * Engine::Quaternion::Euler(0, -value, 0));
        },
        total, duration, root->Id())
        .SetEase(Engine::Ease::OutCubic)
        .OnComplete([type] {
            if (type == SpecialSkinType::EnemySkin) {
                ActivateSpecialEnemySkinAction();
            } else {
                ActivateSpecialRopeSkinAction();
            }
        });
}

}  // namespace Vantle::Scripts::Game::Preview
