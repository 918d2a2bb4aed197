#pragma once
#include <vector>

#include "framework/core/bootstrap/launch_method.h"

namespace Vantle::Scripts::Game {

/// Every launch method of the program, in declaration order, with the dependencies each declares.
/// The bootstrap orders them; this list only says what exists and what each needs first.
std::vector<Tolvar::Scripts::LaunchMethod> LaunchMethods();

}  // namespace Vantle::Scripts::Game
