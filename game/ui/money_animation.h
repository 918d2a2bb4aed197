#pragma once
#include <vector>

#include "base/reset_registry.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Vantle::Engine {
template <typename T>
class TypeBuilder;
class RectTransform;
class Text;
}  // namespace Vantle::Engine

namespace Vantle::Scripts::UI {

/// The coin flight of a reward: ten coins burst out where the reward is shown, fly to the money
/// counter, and the counter then swells and shows the new amount. One per scene; its settings are
/// copied into statics at creation so that any screen can start a flight.
class MoneyAnimation final : public Engine::Component {
    VANTLE_COMPONENT(MoneyAnimation)
public:
    /// Coins per flight.
    static constexpr int CoinsCount = 10;
    /// Largest offset of a coin's burst from the start, per axis, in canvas units.
    static constexpr float BurstSpread = 120;
    /// Seconds of one coin's burst.
    static constexpr float BurstDuration = 0.1f;
    /// Seconds between two coins' bursts.
    static constexpr float BurstStagger = 0.02f;
    /// Real seconds from the start until the coins fly to the counter.
    static constexpr float FlyDelay = 0.7f;
    /// Seconds of the flight to the counter.
    static constexpr float FlyDuration = 0.3f;
    /// Real seconds from the start until the counter shows the new amount.
    static constexpr float CountDelay = 1.0f;
    /// The counter's swell and the time of each half of it.
    static constexpr float CounterScale = 1.1f;
    static constexpr float CounterDuration = 0.1f;

    /// Starts a flight from `startPos` (screen pixels): the counter shows `oldMoneyCount` until the
    /// coins arrive, then `newMoneyCount`. Nothing when the scene has no money animation.
    static void ShowMoneyAnimation(Engine::Vector2 startPos, int oldMoneyCount, int newMoneyCount);
    /// The coins of flights still on the way (destroyed ones test false).
    static const std::vector<Engine::Ref<Engine::GameObject>>& Coins() { return coins; }

    /// Forgets the settings and the coins (shutdown and tests).
    static void Reset();

    static void Describe(Engine::TypeBuilder<MoneyAnimation>& t);

    /// Where the coins fly to: the money counter.
    static inline Engine::Ref<Engine::RectTransform> target;
    /// The coin template.
    static inline Engine::Ref<Engine::GameObject> money;
    /// The money counter's label.
    static inline Engine::Ref<Engine::Text> currentMoneyText;
    /// The parent of the coins.
    static inline Engine::Ref<Engine::Transform> root;

protected:
    void Awake() override;

private:
    static void FlyToCounter(std::vector<Engine::Ref<Engine::GameObject>> flight);
    static void ShowNewAmount(int newMoneyCount);

    Engine::Ref<Engine::RectTransform> targetTransform;
    Engine::Ref<Engine::GameObject> coinTemplate;
    Engine::Ref<Engine::Text> moneyText;

    static inline std::vector<Engine::Ref<Engine::GameObject>> coins;
    /// Joins the reset registry wherever this header is used.
    static inline const bool resetJoined =
        Vantle::Base::ResetRegistry::Join("MoneyAnimation", &MoneyAnimation::Reset);
};

}  // namespace Vantle::Scripts::UI
