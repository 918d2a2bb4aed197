#pragma once
#include <vector>

#include "framework/core/bootstrap/launch_method.h"

namespace Vantle::Scripts::Game {

/// Every launch method of the program, in declaration order, with the dependencies each declares.
/// The bootstrap orders them; this list only says what exists and what each needs first.
std::vector<Tolvar::Scripts::LaunchMethod> LaunchMethods();

/// Resets the static state of every manager, framework and game (process shutdown and tests).
void ResetManagers();

}  // namespace Vantle::Scripts::Game
