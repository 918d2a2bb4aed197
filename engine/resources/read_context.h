#pragma once
// Moved to the reflection module below the loaders; new code includes "engine/reflection/read_context.h".
#include "engine/reflection/read_context.h"
