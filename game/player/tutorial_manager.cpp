/*
 * Walks the player through a two-step lesson by switching two groups of panels, and keeps the
 * panels placed and turned towards the camera. `Awake` picks the starting state from the level,
 * `Hit` moves the lesson on and `ResetPanels` takes it back; all of them switch panels through
 * `ShowPanels`. `followOffset` links the set-up to `LateUpdate`, which adds it to the followed
 * enemy's position.
 */
#include "game/player/tutorial_manager.h"

#include "engine/camera/camera.h"
#include "engine/reflection/field_codec.h"
#include "engine/reflection/type_builder.h"
#include "game/session/game_data_manager.h"

namespace Vantle::Scripts::Game::Managers {

void TutorialManager::Describe(Engine::TypeBuilder<TutorialManager>& t) {
    t.Field("tutorialPanel1", &TutorialManager::tutorialPanel1)
        .Field("tutorialPanels2", &TutorialManager::tutorialPanels2)
        .Field("panel1Follows", &TutorialManager::panel1Follows);
}

void TutorialManager::SetUp(Engine::Transform* panel1, std::vector<Engine::Ref<Engine::Transform>> panels2,
                            Engine::Transform* follows) {
    tutorialPanel1 = panel1;
    tutorialPanels2 = std::move(panels2);
    panel1Follows = follows;
    // The gap is measured once and then kept: a panel at x = 3 beside an enemy at x = 2 stores 1,
    // so when the enemy reaches x = 5 the panel goes to x = 6.
    if (panel1 && follows) followOffset = panel1->Position() - follows->Position();
}

void TutorialManager::Awake() {
    if (Engine::Camera* camera = Engine::Camera::Main()) cameraTransform = &camera->transform();
    // Measures the gap again for panels that came from the described fields and not through
    // `SetUp`.
    if (auto* panel = tutorialPanel1.Get(); panel && panel1Follows)
        followOffset = panel->Position() - panel1Follows->Position();
    // Levels 1 and 2 pass this test; level 3 is the first to start with the panels hidden.
    if (GameDataManager::CurrentLevel() < TutorialLevels) {
        ResetPanels();
    } else {
        ShowPanels(false, false);
    }
}

void TutorialManager::LateUpdate() {
    Engine::Transform* panel1 = tutorialPanel1.Get();
    // The move comes before the turn below, so that the panel faces the camera from its new place.
    // It also happens without a camera.
    if (panel1 && panel1Follows) panel1->SetPosition(panel1Follows->Position() + followOffset);
    Engine::Transform* camera = cameraTransform.Get();
    if (!camera) return;
    // Hidden panels turn too, so that one shown later already faces the camera.
    if (panel1) panel1->LookAt(camera->Position());
    for (const auto& p : tutorialPanels2)
        if (auto* panel = p.Get()) panel->LookAt(camera->Position());
}

void TutorialManager::Hit(int hitCount) {
    if (hitCount == 1) {
        ShowPanels(false, true);
    } else if (hitCount == 2) {
        ShowPanels(false, false);
        // Each location's lesson is recorded (saved and reported) the first time only.
        const int location = GameDataManager::CurrentLocationIndex();
        // The saved flag is tested first, so replaying the location hides the panels again but
        // records nothing. Locations other than these two have no flag to set.
        if (location == BoxLocation && !GameDataManager::BoxTutorialActivated()) {
            GameDataManager::ActivateBoxTutorial();
        } else if (location == PropaneLocation && !GameDataManager::PropaneTutorialActivated()) {
            GameDataManager::ActivatePropaneTutorial();
        }
    } else {
        return;
    }
    // Reached for 1 and 2 only, so `Step` never reports another value passed to `Hit`.
    step = hitCount;
}

void TutorialManager::ResetPanels() {
    ShowPanels(true, false);
    step = 0;
}

void TutorialManager::ShowPanels(bool first, bool second) {
    if (auto* panel = tutorialPanel1.Get()) panel->gameObject().SetActive(first);
    for (const auto& p : tutorialPanels2)
        if (auto* panel = p.Get()) panel->gameObject().SetActive(second);
}

}  // namespace Vantle::Scripts::Game::Managers
