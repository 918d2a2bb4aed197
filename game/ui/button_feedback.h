#pragma once

namespace Vantle::Scripts::UI {

/// What every button press gives before it acts: the light haptic and the button sound.
struct ButtonFeedback {
    /// The light-impact haptic, then the button sound.
    static void Play();
    /// The light-impact haptic alone (a decline made by a timer is felt but not heard).
    static void Haptic();
};

}  // namespace Vantle::Scripts::UI
