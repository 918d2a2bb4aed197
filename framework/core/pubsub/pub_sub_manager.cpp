/*
 * Sets up and clears the bus's shared state: sequence listeners need Initialize to have run, while
 * plain listeners and Publish work without it.
 */
#include "framework/core/pubsub/pub_sub_manager.h"

#include "framework/core/bootstrap/tolvar_core.h"

namespace Tolvar::Scripts::Systems::PubSubSystem {

void PubSubManager::Initialize() {
    sequencesManager = TolvarCore::InitializeManagerBehaviour<PubSubManagerBehaviour>();
}

void PubSubManager::Reset() {
    parameterized.clear();
    parameterless.clear();
    sequencesManager = nullptr;
}

}  // namespace Tolvar::Scripts::Systems::PubSubSystem
