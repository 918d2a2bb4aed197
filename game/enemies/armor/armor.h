#pragma once
#include <vector>

#include "engine/scene/ref.h"
#include "game/session/active_object.h"

namespace Vantle::Engine {
class Collider;
class GameObject;
class Transform;
}  // namespace Vantle::Engine

namespace Vantle::Scripts::Game::Controllers::Enemy {

/// A piece of armour (a helmet, a breastplate) fastened to one bone of an enemy. A rope that lands
/// on it never reaches the enemy: each activation is one hit that throws every rope off and sheds
/// one visible plate, and the last hit point destroys the armour. Armour of two or more plates grows
/// tougher in later locations.
///
/// Its collider must not carry the tag "Enemy" (rope ends would take it for a body part).
class Armor final : public ActiveObject {
    VANTLE_COMPONENT(Armor)
public:
    static void Describe(Engine::TypeBuilder<Armor>& t);

    /// Hit points of armour with at least two plates in the location numbered `locationNumber`
    /// (1 up to 25, 2 up to 40, 3 up to 50, 4 beyond).
    static int HitPointsFor(int locationNumber);

    /// Settings: the collider whose centre shows the hit, the bone the armour rides on and the
    /// visible plates, shed one per hit in this order.
    Engine::Ref<Engine::Collider> collider;
    Engine::Ref<Engine::Transform> target;
    std::vector<Engine::Ref<Engine::GameObject>> armorParts;

    /// Hit points left (set before the first frame).
    int Hp() const { return hp; }
    /// Index of the last plate shed, -1 before the first hit.
    int PartIndex() const { return partIndex; }

    /// One hit, whatever the rope's damage.
    void Activate(int damage) override;

protected:
    /// Fastens the armour to its bone and sets its hit points from the location.
    void Start() override;

private:
    int hp = 1;
    int partIndex = -1;
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
