#include "game/player/tutorial_manager.h"

#include "engine/reflection/field_codec.h"
#include "engine/reflection/type_builder.h"

namespace Vantle::Scripts::Game::Managers {

void TutorialManager::Describe(Engine::TypeBuilder<TutorialManager>& t) {
    t.Field("tutorialPanel1", &TutorialManager::tutorialPanel1)
        .Field("tutorialPanels2", &TutorialManager::tutorialPanels2);
}

void TutorialManager::SetUp(Engine::Transform* panel1, std::vector<Engine::Ref<Engine::Transform>> panels2) {
    tutorialPanel1 = panel1;
    tutorialPanels2 = std::move(panels2);
}

void TutorialManager::Hit(int hitCount) {
    if (hitCount == 1)
        ShowPanels(false, true);
    else if (hitCount == 2)
        ShowPanels(false, false);
    else
        return;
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
