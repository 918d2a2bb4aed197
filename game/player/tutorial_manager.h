#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace Vantle::Scripts::Game::Managers {

/// The lesson of levels 1 and 2: tie an enemy to a deadly hazard. Sits on the location; the level
/// session hands it to the shooter, which reports each accepted step here. Step 1 shows the panel
/// pointing at the enemy, step 2 the panels pointing at the hazards.
class TutorialManager final : public Engine::Component {
    VANTLE_COMPONENT(TutorialManager)
public:
    /// A step succeeded: 1 for the enemy, 2 for the hazard; other values do nothing.
    void Hit(int hitCount);
    /// Back to step 1 (the shooter calls it on a miss).
    void ResetPanels();

    /// The last step reported by `Hit` since the last `ResetPanels` (0 for none).
    int Step() const { return step; }

    /// Sets the panels of a tutorial built in code.
    void SetUp(Engine::Transform* panel1, std::vector<Engine::Ref<Engine::Transform>> panels2);

    static void Describe(Engine::TypeBuilder<TutorialManager>& t);

private:
    void ShowPanels(bool first, bool second);

    Engine::Ref<Engine::Transform> tutorialPanel1;
    std::vector<Engine::Ref<Engine::Transform>> tutorialPanels2;
    int step = 0;
};

}  // namespace Vantle::Scripts::Game::Managers
