#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/preview/special_skin_type.h"

namespace Vantle::Engine {
template <typename T>
class TypeBuilder;
class GameObject;
}  // namespace Vantle::Engine

namespace Vantle::Scripts::UI {

class MainMenuScreen;

/// The special-skin offer inside the main menu: the wheel of hidden skins, a free claim below level
/// 10 or a video claim above it, no thanks, and after the spin the Next button that starts the level.
class SpecialSkinPanel final : public Engine::Component {
    VANTLE_COMPONENT(SpecialSkinPanel)
public:
    /// The rewarded-video placement of the claim.
    static constexpr const char* GetSkinPlacement = "get_skin";
    /// How long the wheel spins, and when Next comes (real time).
    static constexpr float SpinSeconds = 3.5f;

    /// Called by the menu right after showing the panel: builds the wheel and shows the claim.
    void SetSpecialSkinType(Game::Preview::SpecialSkinType type);
    void OnGetSkinButtonClick();
    void OnGetAdvSkinButtonClick();
    void OnNoThanksSkinButtonClick();
    void OnNextButtonClick();
    /// The rewarded video closed: claims when it was watched to the end.
    void GetSkinFromAdv(bool success);
    /// The arrow's tick as an item passes the front.
    void RotateArrow();

    bool SkinActivated() const { return skinActivated; }

    static void Describe(Engine::TypeBuilder<SpecialSkinPanel>& t);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void GetSkin();

    Engine::Ref<MainMenuScreen> mainMenuScreen;
    Engine::Ref<Engine::GameObject> noThanksButton;
    Engine::Ref<Engine::GameObject> nextButton;
    Engine::Ref<Engine::GameObject> arrow;
    Engine::Ref<Engine::GameObject> newSkinPanelIcon;
    Engine::Ref<Engine::GameObject> newWeaponPanelIcon;
    Engine::Ref<Engine::GameObject> activeAdvButton;
    Engine::Ref<Engine::GameObject> inactiveAdvButton;
    Engine::Ref<Engine::GameObject> advButtonParent;
    Engine::Ref<Engine::GameObject> buttonParent;

    bool skinActivated = false;
    Game::Preview::SpecialSkinType specialSkinType = Game::Preview::SpecialSkinType::EnemySkin;
};

}  // namespace Vantle::Scripts::UI
