#pragma once
#include "engine/scene/component.h"
#include "engine/sequence/sequence.h"
#include "platform/ads/ad_network.h"

namespace Tolvar::Scripts::Systems::AdvertisingSystem {

/// The advertising facade's component under the framework holder: it drives the ad network every
/// frame, runs the delayed loads, and announces consent once it is handled.
class AdvertisingManagerBehaviour final : public Vantle::Engine::Component {
    VANTLE_COMPONENT(AdvertisingManagerBehaviour)
public:
    /// Loads an ad of `format` after `seconds` of real time.
    void StartDelayedLoad(Vantle::Platform::AdFormat format, double seconds);

protected:
    void OnFirstEnable() override;
    void Update() override;

private:
    Vantle::Engine::Sequence AnnounceConsent();
    Vantle::Engine::Sequence DelayedLoad(Vantle::Platform::AdFormat format, double seconds);
};

}  // namespace Tolvar::Scripts::Systems::AdvertisingSystem
