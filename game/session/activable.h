#pragma once

namespace Vantle::Scripts::Game {

/// An obstacle that works only while the character is on its platform (wheels, pendulums,
/// catapults, mini-guns). The player movement switches it as it walks from platform to platform.
class IActivable {
public:
    virtual ~IActivable() = default;
    /// Switches the obstacle on (`isActive` true) or off.
    virtual void Activate(bool isActive) = 0;
};

}  // namespace Vantle::Scripts::Game
