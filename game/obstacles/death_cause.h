#pragma once
#include <string>

#include "engine/scene/component.h"

namespace Vantle::Scripts::Game::Controllers::Obstacles {

/// Names what an enemy that dies of this object (or of anything below it) died of, where the tag
/// alone does not tell: the blast volume of a gas bottle is "Deadly" like a spike, but it kills by
/// "Explosion". Read only by the kill report.
class DeathCause final : public Engine::Component {
    VANTLE_COMPONENT(DeathCause)
public:
    /// The effect reported ("Explosion" ...).
    const std::string& Cause() const { return cause; }

    static void Describe(Engine::TypeBuilder<DeathCause>& t);

private:
    std::string cause;
};

/// What an enemy hurt by `object` dies of: the `DeathCause` on it or above it, else `fallback`.
std::string DeathCauseOf(const Engine::GameObject& object, const std::string& fallback);
/// The kind of object `object` belongs to, as a kill reports it: the name of its topmost object
/// below the platform ("Tesla 2" is a "Tesla"; a trailing number and "(Clone)" are dropped).
std::string KindOf(const Engine::GameObject& object);
/// An object's name without its instance number or "(Clone)": "Gas Bottle 2" gives "Gas Bottle".
std::string KindName(std::string name);

}  // namespace Vantle::Scripts::Game::Controllers::Obstacles
