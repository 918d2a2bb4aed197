#pragma once
#include <optional>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/aabb.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Vantle::Engine {
class MeshRenderer;
}
namespace Vantle::Scripts::Game::Managers {
class PlatformManager;
}

namespace Vantle::Scripts::Game::Controllers::Player {

class PlayerMoveController;

/// Keeps the fight in the picture: while a level is played, the main camera slides in its own plane
/// and, when that is not enough, widens its view, so that the character, the living enemies on their
/// feet and the hazards of the current platform lie inside the part of the reference view the
/// interface leaves free (below the HUD's top bar, above the banner). It comes closer than authored
/// (down to `minZoom`) while the fight still fits, so that targets are bigger; the camera eases to
/// each new framing, and a cleared platform keeps its last one.
/// Everything is worked out in the reference view (`Camera::ReferenceSize`), so the framing, and what
/// the death check calls "in view", is the same on every screen; a taller screen only shows more
/// around it.
class CameraFraming final : public Engine::Component {
    VANTLE_COMPONENT(CameraFraming)
public:
    /// How the camera stands off its authored pose: moved `right` and `up` along its own axes, and
    /// the tangent of its half field of view times `zoom` (1: as authored).
    struct Framing {
        float right = 0;
        float up = 0;
        float zoom = 1;
    };
    /// The part of the reference view subjects must lie in, in viewport units (0 to 1, origin
    /// bottom-left).
    struct FreeArea {
        Engine::Vector2 min{0, 0};
        Engine::Vector2 max{1, 1};
    };

    /// The framing that brings every point (in the camera space of the authored pose, in front of
    /// it) inside `area` of a view of `tanHalfHeight` and `aspect`: the least zoom from `minZoom`
    /// (below 1: closer than authored) up to `maxZoom`, then the least move. With too much to show
    /// even at `maxZoom`, the move centres the points.
    static Framing Fit(const std::vector<Engine::Vector3>& points, float tanHalfHeight, float aspect,
                       FreeArea area, float maxZoom, float minZoom = 1);
    /// Whether `framing` already brings every point inside `area` (same terms as `Fit`).
    static bool Holds(const std::vector<Engine::Vector3>& points, float tanHalfHeight, float aspect,
                      FreeArea area, Framing framing);

    /// The boxes kept in the picture now: the character, the living enemies of the current platform
    /// (where they first stood, and where they are while on their feet: a thrown body is not
    /// followed) and what is drawn of its hazards and obstacles.
    std::vector<Engine::Aabb> Subjects();
    /// The free area of the reference view.
    FreeArea Area() const { return {freeAreaMin, freeAreaMax}; }
    /// Takes the framing of this moment at once, without easing (a test, a picture).
    void Snap();
    /// Sets up a camera built in code.
    void SetUp(PlayerMoveController* character) { playerMoveController = character; }

    static void Describe(Engine::TypeBuilder<CameraFraming>& t);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Framing Target();
    void Apply(Framing framing);
    void CollectHazards(const Managers::PlatformManager& platform);

    Engine::Ref<PlayerMoveController> playerMoveController;
    Engine::Vector2 freeAreaMin{0.03f, 0.1f};
    Engine::Vector2 freeAreaMax{0.97f, 0.8f};
    float maxZoom = 1.5f;
    /// The closest the camera comes when the fight fits (1: never closer than authored).
    float minZoom = 1;
    float smoothTime = 0.5f;

    Engine::Ref<Engine::Camera> camera;
    Engine::Vector3 authoredPosition{};
    Engine::Quaternion authoredRotation{};
    float authoredFieldOfView = 60;
    Framing current;
    Engine::Vector3 velocity{};
    // The last framing worked out, the platform it was for, and whether it was taken with the
    // character at that platform's fighting spot.
    Framing held;
    const Managers::PlatformManager* heldFor = nullptr;
    bool heldAtSpot = false;
    // What is drawn of the hazards of the platform last framed, taken once per platform.
    const Managers::PlatformManager* hazardsOf = nullptr;
    std::vector<Engine::Ref<Engine::MeshRenderer>> hazards;
    // Where each enemy of that platform was first seen on its feet, by its place in the platform's list.
    std::vector<std::optional<Engine::Aabb>> startBoxes;
};

}  // namespace Vantle::Scripts::Game::Controllers::Player
