#pragma once
// What the level session hands over to the player once the location is set up, so that the session
// need not know the player's controllers.

namespace Vantle::Scripts::Game::Managers {

class LocationManager;

/// The player's movement, as the level session sees it. Implemented by the player movement.
class ILevelPlayerMovement {
public:
    virtual ~ILevelPlayerMovement() = default;
    /// Takes this level's location and puts the character on its first point; called once by the
    /// level session after the location is built.
    virtual void Initialize(LocationManager* locationManager) = 0;
};

/// The player's shooting, as the level session sees it. Implemented by the player's shooter.
class ILevelPlayerShooting {
public:
    virtual ~ILevelPlayerShooting() = default;
    /// Takes the tutorial that sits on the root of `location`; called by the level session on the
    /// tutorial levels after the location is built.
    virtual void InitializeTutorial(LocationManager& location) = 0;
};

}  // namespace Vantle::Scripts::Game::Managers
