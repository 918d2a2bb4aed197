#pragma once
// Moved to the reflection module below the loaders; new code includes "engine/reflection/field_codec.h".
#include "engine/reflection/field_codec.h"
