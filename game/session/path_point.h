#pragma once
#include "engine/reflection/enum_builder.h"
#include "engine/scene/component.h"

namespace Vantle::Scripts::Game {

/// What the character does on reaching a point of a platform's walk path.
enum class PathPointType { Move = 0, Jump = 1, Enemies = 2 };

inline void Describe(Engine::EnumBuilder<PathPointType>& e) {
    e.Value("Move", PathPointType::Move)
        .Value("Jump", PathPointType::Jump)
        .Value("Enemies", PathPointType::Enemies);
}

/// One point of the walk path across a platform; its position is the object's position.
class PathPoint : public Engine::Component {
    VANTLE_COMPONENT(PathPoint)
public:
    /// How the character reaches this point, read by the player movement.
    Game::PathPointType PathPointType() const { return pathPointType; }
    /// Sets the kind of point (scenes built in code).
    void SetPathPointType(Game::PathPointType value) { pathPointType = value; }

    static void Describe(Engine::TypeBuilder<PathPoint>& t);

private:
    Game::PathPointType pathPointType = Game::PathPointType::Move;
};

}  // namespace Vantle::Scripts::Game
