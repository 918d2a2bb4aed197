/*
 * Flies reward coins to the money counter on real-time timers. Awake copies the component's
 * references into statics, which the static entry point then works from. One call spawns the
 * coins, staggers their burst and schedules two delayed steps, the flight and the counter update.
 * Nothing but the header's times keeps these in step: the last burst ends at 9 * 0.02 + 0.1 = 0.28
 * s, the flight runs from 0.7 to 1.0 s, and the amount changes at 1.0 s.
 */
#include "game/ui/money_animation.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/random.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace Vantle::Scripts::UI {

void MoneyAnimation::Describe(Engine::TypeBuilder<MoneyAnimation>& t) {
    t.Field("targetTransform", &MoneyAnimation::targetTransform)
        .Field("coinTemplate", &MoneyAnimation::coinTemplate)
        .Field("moneyText", &MoneyAnimation::moneyText);
}

// Drops the references only; coins still in the scene are not destroyed here.
void MoneyAnimation::Reset() {
    target = nullptr;
    money = nullptr;
    currentMoneyText = nullptr;
    root = nullptr;
    coins.clear();
}

void MoneyAnimation::Awake() {
    target = targetTransform;
    money = coinTemplate;
    currentMoneyText = moneyText;
    root = &transform();
}

void MoneyAnimation::ShowMoneyAnimation(Engine::Vector2 startPos, int oldMoneyCount, int newMoneyCount) {
    // Leaves before touching the label, so without a parent or a template the counter keeps its
    // text.
    if (!root || !money) return;
    if (currentMoneyText) currentMoneyText->SetText(std::to_string(oldMoneyCount));
    // The spread is in canvas units; the coins move in screen pixels.
    const Engine::Vector2 units = Engine::RectTransform::FrameOf(root->gameObject()).scale;
    std::vector<Engine::Ref<Engine::GameObject>> flight;
    for (int i = 0; i < CoinsCount; ++i) {
        Engine::GameObject* coin = Engine::Instantiate(*money, root.Get());
        coin->SetActive(true);
        coin->transform().SetLocalRotation(Engine::Quaternion::Identity());
        flight.emplace_back(coin);
        auto* rect = coin->GetComponent<Engine::RectTransform>();
        if (!rect) continue;
        rect->SetScreenPosition(startPos);
        // Each axis is drawn separately, so the burst fills a square: at a scale of 2 it reaches
        // up to 240 pixels either way.
        const Engine::Vector2 offset{Engine::Random::Range(-BurstSpread, BurstSpread) * units.x,
                                     Engine::Random::Range(-BurstSpread, BurstSpread) * units.y};
        Engine::UiTweens::ScreenMove(*rect, startPos + offset, BurstDuration)
            .SetDelay(static_cast<float>(i) * BurstStagger)
            .SetUpdate(true);
    }
    // Landed coins leave the list here, when the next flight starts, not as they are destroyed.
    coins.erase(std::remove_if(coins.begin(), coins.end(), [](const auto& c) { return !c; }), coins.end());
    coins.insert(coins.end(), flight.begin(), flight.end());
    // The call holds its own copy of the list, so overlapping flights each move only their own
    // coins.
    Engine::TweenManager::DelayedCall(
        FlyDelay, [flight] { FlyToCounter(flight); }, true);
    Engine::TweenManager::DelayedCall(
        CountDelay, [newMoneyCount] { ShowNewAmount(newMoneyCount); }, true);
}

void MoneyAnimation::FlyToCounter(std::vector<Engine::Ref<Engine::GameObject>> flight) {
    if (!target) return;
    // Read once: the coins head for where the counter is as they set off.
    const Engine::Vector2 counter = target->ScreenPosition();
    for (const auto& coin : flight) {
        if (!coin) continue;
        auto* rect = coin->GetComponent<Engine::RectTransform>();
        if (!rect) {
            Engine::Destroy(coin.Get());
            continue;
        }
        Engine::UiTweens::ScreenMove(*rect, counter, FlyDuration).SetUpdate(true).OnComplete([coin] {
            if (coin) Engine::Destroy(coin.Get());
        });
    }
}

void MoneyAnimation::ShowNewAmount(int newMoneyCount) {
    if (!currentMoneyText) return;
    Engine::Transform& counter = currentMoneyText->transform();
    // Kept so that the second tween can return the label to the scale it had before the swell.
    const Engine::Vector3 rest = counter.LocalScale();
    Engine::Ref<Engine::Transform> self = &counter;
    Engine::TransformTweens::Scale(counter, rest * CounterScale, CounterDuration)
        .SetUpdate(true)
        .OnComplete([self, rest] {
            if (self) Engine::TransformTweens::Scale(*self, rest, CounterDuration).SetUpdate(true);
        });
    currentMoneyText->SetText(std::to_string(newMoneyCount));
}

}  // namespace Vantle::Scripts::UI
