#pragma once
#include <limits>

#include "base/reset_registry.h"
#include "engine/core/delegate.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace Tolvar::Scripts::Systems::DebuggingSystem {

/// The hidden corner gesture of the developer tools: a double tap (the second release within
/// `MaxIntervalBetweenTaps` of the first, both in the same corner) toggles the frame-rate counter
/// (top left), opens the console (top right) or asks the game to hide or show its interface
/// (bottom left). Lives under the framework holder, only while logs are enabled.
class DebuggingManagerBehaviour : public Vantle::Engine::Component {
    VANTLE_COMPONENT(DebuggingManagerBehaviour)
public:
    /// The longest gap between the two releases of a double tap, in milliseconds.
    static constexpr double MaxIntervalBetweenTaps = 400;
    /// The corner zones' width as a fraction of the screen width.
    static constexpr float Offset = 0.07f;

    /// The corners the gesture knows.
    enum class Corner { None, TopLeft, TopRight, BottomLeft };

    /// Raised by a double tap in the bottom-left corner. The framework knows no interface, so the game
    /// fills it (with its own interface-toggle event) at launch. Starts with a do-nothing handler.
    static inline Vantle::Engine::Delegate<void()> OnToggleInterfaceRequested =
        Vantle::Engine::Delegate<void()>::DoNothing();
    /// Puts the do-nothing handler back (the end of a run).
    static void ResetHooks() { OnToggleInterfaceRequested = Vantle::Engine::Delegate<void()>::DoNothing(); }

    /// Sizes the corner zones for the current screen.
    void Awake() override;
    /// Listens to the pointer's releases while enabled.
    void OnEnable() override;
    void OnDisable() override;

    /// Handles one release of the primary pointer at `screen` (pixels from the bottom left).
    void OnPointerReleased(Vantle::Engine::Vector2 screen);
    /// The corner zones' size in screen fractions (x of the width, y of the height): square in pixels.
    Vantle::Engine::Vector2 DynamicOffset() const { return dynamicOffset; }
    /// The corner that `screen` falls in, or `None`.
    Corner CornerAt(Vantle::Engine::Vector2 screen) const;

private:
    void RefreshDynamicOffset();

    /// Local time of the last release, in milliseconds.
    double lastTapTime = std::numeric_limits<double>::lowest();
    /// Where the last release fell; a pair counts only when both taps are in one corner.
    Corner lastTapCorner = Corner::None;
    Vantle::Engine::Vector2 dynamicOffset{Offset, Offset};
    /// Joins the reset registry wherever this header is used.
    static inline const bool resetJoined = Vantle::Base::ResetRegistry::Join(
        "DebuggingManagerBehaviour", &DebuggingManagerBehaviour::ResetHooks);
};

}  // namespace Tolvar::Scripts::Systems::DebuggingSystem
