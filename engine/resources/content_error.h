#pragma once
// Moved to the reflection module below the loaders; new code includes "engine/reflection/content_error.h".
#include "engine/reflection/content_error.h"
