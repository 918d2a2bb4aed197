#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Vantle::Engine {
class GameObject;
class Text;
template <typename T>
class TypeBuilder;
}  // namespace Vantle::Engine

namespace Tolvar::Scripts::Systems::AdvertisingSystem {

/// What stands for the ad network's ads in the window: a full-screen card with a countdown while a
/// rewarded video or an interstitial plays (it also takes every tap, as a real ad would), and a
/// strip at the bottom while the banner shows. Made from "Advertising System/Ad Overlay" under the
/// framework holder.
class AdOverlay final : public Vantle::Engine::Component {
    VANTLE_COMPONENT(AdOverlay)
public:
    static void Describe(Vantle::Engine::TypeBuilder<AdOverlay>& t);

    /// The full-screen card.
    Vantle::Engine::Ref<Vantle::Engine::GameObject> card;
    /// "Rewarded video" or "Advertisement".
    Vantle::Engine::Ref<Vantle::Engine::Text> titleText;
    /// Whole seconds left.
    Vantle::Engine::Ref<Vantle::Engine::Text> countdownText;
    /// The placement the ad plays for.
    Vantle::Engine::Ref<Vantle::Engine::Text> placementText;
    /// The banner strip.
    Vantle::Engine::Ref<Vantle::Engine::GameObject> banner;

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace Tolvar::Scripts::Systems::AdvertisingSystem
