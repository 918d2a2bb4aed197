#pragma once
// Moved to the base library below the engine and the platform layers; new code includes "base/date_time.h".
#include "base/date_time.h"
