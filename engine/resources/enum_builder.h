#pragma once
// Moved to the reflection module below the loaders; new code includes "engine/reflection/enum_builder.h".
#include "engine/reflection/enum_builder.h"
