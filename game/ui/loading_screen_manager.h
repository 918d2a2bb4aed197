#pragma once
#include "base/reset_registry.h"
#include "engine/scene/component.h"

namespace Vantle::Engine {
template <typename T>
class TypeBuilder;
}

namespace Vantle::Scripts::UI {

/// The cover over the first game scene of a run, until the advertising service has handled the
/// player's consent. Later scenes of the run open without it.
class LoadingScreenManager final : public Engine::Component {
    VANTLE_COMPONENT(LoadingScreenManager)
public:
    /// Consent is handled: the cover goes and stops listening.
    void ConsentReceived();

    static void Describe(Engine::TypeBuilder<LoadingScreenManager>& t);

    /// The cover has been used in this run.
    static inline bool isDisabled = false;
    /// Whether the cover is up now (benchmarks time it and the frames after it).
    static bool IsShowing() { return showing; }
    /// A new run shows the cover again.
    static void Reset() {
        isDisabled = false;
        showing = false;
    }

    /// Frames the cover stays up in a window once consent is handled: the first frames of what it
    /// covers are drawn beneath it, so the driver finishes its programs for them there.
    static constexpr int HeldFrames = 4;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Hide();

    static inline bool showing = false;
    int framesToHold = 0;
    /// Joins the reset registry wherever this header is used.
    static inline const bool resetJoined =
        Vantle::Base::ResetRegistry::Join("LoadingScreenManager", &LoadingScreenManager::Reset);
};

}  // namespace Vantle::Scripts::UI
