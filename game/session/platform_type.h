#pragma once
#include "engine/reflection/enum_builder.h"

namespace Vantle::Scripts::Game::Data {

/// The style a platform is built in; with the location's type it picks the platform's material.
enum class PlatformType { Port = 0, City = 1, Airport = 2 };

inline void Describe(Engine::EnumBuilder<PlatformType>& e) {
    e.Value("Port", PlatformType::Port)
        .Value("City", PlatformType::City)
        .Value("Airport", PlatformType::Airport);
}

}  // namespace Vantle::Scripts::Game::Data
