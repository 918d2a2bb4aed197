#include "framework/services/advertising/advertising_manager_behaviour.h"

#include "framework/services/advertising/advertising_manager.h"

namespace Tolvar::Scripts::Systems::AdvertisingSystem {

void AdvertisingManagerBehaviour::OnFirstEnable() {
    StartSequence(AnnounceConsent());
}

void AdvertisingManagerBehaviour::Update() {
    AdvertisingManager::Tick();
}

void AdvertisingManagerBehaviour::StartDelayedLoad(Vantle::Platform::AdFormat format, double seconds) {
    StartSequence(DelayedLoad(format, seconds));
}

Vantle::Engine::Sequence AdvertisingManagerBehaviour::AnnounceConsent() {
    // The condition is made before the wait: a lambda inside the co_await expression would be kept
    // in the coroutine's frame, a type without linkage there (GCC's -Wsubobject-linkage).
    std::function<bool()> consent = [] { return AdvertisingManager::IsConsentReceived(); };
    co_await Vantle::Engine::WaitUntil(std::move(consent));
    AdvertisingManager::AnnounceConsent();
}

// Both parameters are taken by value so that the coroutine holds its own copies across the wait.
Vantle::Engine::Sequence AdvertisingManagerBehaviour::DelayedLoad(Vantle::Platform::AdFormat format,
                                                                  double seconds) {
    co_await Vantle::Engine::WaitSecondsRealtime(seconds);
    AdvertisingManager::RunDelayedLoad(format);
}

}  // namespace Tolvar::Scripts::Systems::AdvertisingSystem
