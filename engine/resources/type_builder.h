#pragma once
// Moved to the reflection module below the loaders; new code includes "engine/reflection/type_builder.h".
#include "engine/reflection/type_builder.h"
