/*
 * Writes the engine's time scale directly; switching off sets 1, whatever the scale was before.
 */
#include "framework/core/debugging/slowmo_toggler.h"

#include "engine/time/time.h"

namespace Tolvar::Scripts::Systems::DebuggingSystem {

void SlowmoToggler::Slowmo(bool on) {
    Vantle::Engine::Time::SetTimeScale(on ? SlowTimeScale : 1.0f);
}

}  // namespace Tolvar::Scripts::Systems::DebuggingSystem
