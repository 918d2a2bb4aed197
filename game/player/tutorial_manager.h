#pragma once
#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace Vantle::Scripts::Game::Managers {

/// The lesson of levels 1 and 2: tie an enemy to a deadly hazard. Sits on the location; the level
/// session hands it to the shooter, which reports each accepted step here. Step 1 shows the panel
/// pointing at the enemy, step 2 the panels pointing at the hazards; the lesson done, the location's
/// tutorial flag is saved once. From level 3 on the panels stay hidden. The panels face the camera
/// every frame, and the first one goes along with the enemy it points at when that enemy walks.
class TutorialManager final : public Engine::Component {
    VANTLE_COMPONENT(TutorialManager)
public:
    /// Levels below this one are tutorial levels.
    static constexpr int TutorialLevels = 3;
    /// The location whose lesson sets `PropaneTutorialActivated`, and the one of `BoxTutorialActivated`.
    static constexpr int PropaneLocation = 0;
    static constexpr int BoxLocation = 1;

    /// A step succeeded: 1 for the enemy, 2 for the hazard; other values do nothing.
    void Hit(int hitCount);
    /// Back to step 1 (the shooter calls it on a miss).
    void ResetPanels();

    /// The last step reported by `Hit` since the last `ResetPanels` (0 for none).
    int Step() const { return step; }

    /// Sets the panels of a tutorial built in code; `panel1Follows` is the enemy panel 1 points at
    /// (null: it stays where it is).
    void SetUp(Engine::Transform* panel1, std::vector<Engine::Ref<Engine::Transform>> panels2,
               Engine::Transform* panel1Follows = nullptr);

    static void Describe(Engine::TypeBuilder<TutorialManager>& t);

protected:
    /// Takes the camera and shows step 1 (levels 1 and 2) or hides every panel.
    void Awake() override;
    /// Panel 1 keeps up with its enemy; every panel faces the camera.
    void LateUpdate() override;

private:
    void ShowPanels(bool first, bool second);

    Engine::Ref<Engine::Transform> tutorialPanel1;
    std::vector<Engine::Ref<Engine::Transform>> tutorialPanels2;
    Engine::Ref<Engine::Transform> panel1Follows;
    Engine::Ref<Engine::Transform> cameraTransform;
    Engine::Vector3 followOffset{};
    int step = 0;
};

}  // namespace Vantle::Scripts::Game::Managers
