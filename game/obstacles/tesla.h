#pragma once
#include "engine/scene/component.h"

namespace Vantle::Scripts::Game::Controllers::Obstacles {

/// Marks an electric pylon. An electric rope with one end on a living enemy and the other on a
/// pylon turns into an electric blast at the pylon end; the pylon's object also carries the tag
/// "Electricity", so an enemy that touches it is electrocuted. No behaviour of its own.
class Tesla final : public Engine::Component {
    VANTLE_COMPONENT(Tesla)
public:
    static void Describe(Engine::TypeBuilder<Tesla>& t);
};

}  // namespace Vantle::Scripts::Game::Controllers::Obstacles
