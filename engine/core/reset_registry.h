#pragma once
// Moved to the base library below the engine and the platform layers; new code includes
// "base/reset_registry.h".
#include "base/reset_registry.h"
