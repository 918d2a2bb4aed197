#pragma once
// Moved to the base library below the engine and the platform layers; new code includes "base/log.h".
#include "base/log.h"
