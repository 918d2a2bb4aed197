#pragma once
// The notifications of the special-skin offer screen: raised when the player takes a special enemy or
// rope skin, so that the enemies re-dress and the shooter picks its next rope.
#include "base/reset_registry.h"
#include "engine/core/delegate.h"

namespace Vantle::Scripts::UI {

/// The special-skin offer of the level complete screen. Its static notifications start with a
/// do-nothing handler; a component adds its handler when created and removes it when destroyed.
class PreviewSpecialSkinReward {
public:
    using Action = Engine::Delegate<void()>;

    /// A special enemy skin was taken: the enemies dress in it.
    static inline Action ActivateSpecialEnemySkinAction = Action::DoNothing();
    /// A special rope skin was taken: the shooter's next rope is made from its template.
    static inline Action ActivateSpecialRopeSkinAction = Action::DoNothing();

    static void Reset() {
        ActivateSpecialEnemySkinAction = Action::DoNothing();
        ActivateSpecialRopeSkinAction = Action::DoNothing();
    }
};

/// Joins the reset registry wherever these notifications are used.
[[maybe_unused]] inline const bool previewSpecialSkinRewardResetJoined =
    Engine::ResetRegistry::Join("PreviewSpecialSkinReward", &PreviewSpecialSkinReward::Reset);

}  // namespace Vantle::Scripts::UI
