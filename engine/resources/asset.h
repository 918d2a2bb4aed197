#pragma once
// Moved to the reflection module below the loaders; new code includes "engine/reflection/asset.h".
#include "engine/reflection/asset.h"
