#pragma once
#include "engine/reflection/enum_builder.h"

namespace Vantle::Scripts::Game::Preview {

/// Which kind of special skin an offer is for.
enum class SpecialSkinType { EnemySkin = 0, RopeSkin = 1 };

inline void Describe(Engine::EnumBuilder<SpecialSkinType>& e) {
    e.Value("EnemySkin", SpecialSkinType::EnemySkin).Value("RopeSkin", SpecialSkinType::RopeSkin);
}

}  // namespace Vantle::Scripts::Game::Preview
