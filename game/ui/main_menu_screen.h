#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/ref.h"
#include "framework/ui/ui_screen.h"
#include "game/preview/special_skin_type.h"

namespace Vantle::Engine {
template <typename T>
class TypeBuilder;
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Vantle::Engine

namespace Tolvar::Scripts::Systems::PurchaseSystem {
struct PurchaseCompleteEvent;
}

namespace Vantle::Scripts::UI {

class SpecialSkinPanel;

/// The screen of the `Menu` state: the level number and the dots of the current ten levels, the
/// current and next kind of location, the shop button with its badge, the settings drawer
/// (vibration, sound, privacy policy), the no-ads purchase, and Play, which at a special-skin target
/// level first shows the special skin offer.
class MainMenuScreen final : public Tolvar::Scripts::UI::UIScreen {
    VANTLE_COMPONENT(MainMenuScreen)
public:
    /// Size of the settings drawer when closed and when open.
    static constexpr float DrawerHeight = 92, DrawerOpenWidth = 400;

    /// Play: the special skin offer when one is due, else `PlayGame`.
    void OnPlayButtonClick();
    /// Starts the level: the player data counts the start, the start is reported and the state
    /// turns `Game`, which brings the HUD in. Also called by the special skin offer.
    void PlayGame();
    /// Opens the shop, closing the drawer first.
    void OnShopButtonClick();
    /// Opens or closes the settings drawer.
    void OnSettingsButtonClick();
    /// Flips the vibration setting.
    void OnToggleVibrationButtonClick();
    /// Mutes or unmutes the sound.
    void OnToggleSoundButtonClick();
    /// Opens the privacy policy in the system browser.
    void OnPrivacyPolicyButtonClick();
    /// Buys the product that removes advertising.
    void OnNoAdsButtonClick();
    /// Asks the store for earlier purchases.
    void OnRestorePurchasesButtonClick();

    /// Shows the crossed-out vibration mark while vibration is off.
    void HandleVibrationStateChange();
    /// Shows the crossed-out sound mark while the sound is muted.
    void HandleSoundStateChange();
    /// The money changed: the shop badge may come or go.
    void GameCurrencyChange(float amount, float deltaAmount);
    /// Shows the shop badge while a locked skin is affordable.
    void UpdateNotificationForShop();
    /// The no-ads product was handed over: advertising is removed and its button goes.
    void HandlePurchaseComplete(const Tolvar::Scripts::Systems::PurchaseSystem::PurchaseCompleteEvent& event);
    /// The store became ready: the no-ads button shows unless advertising is already removed.
    void HandleStoreInitialized();

    /// Whether the settings drawer is open (or opening).
    bool SettingsIsActive() const { return settingsIsActive; }
    /// Which colour dot `dot` (0..9) of the current ten levels has at `level`: 0 complete, 1
    /// current, 2 still to come.
    static int LevelDotState(int level, int dot);

    static void Describe(Engine::TypeBuilder<MainMenuScreen>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowNoAdsButtonIfSellable();
    void WriteLevelProgress();
    void ShowSpecialSkinPanel(Game::Preview::SpecialSkinType type);
    void OpenSettings();
    void CloseSettings(bool animate);
    std::array<Engine::Button*, 3> DrawerButtons() const;

    Engine::Ref<Engine::GameObject> turnedOffVibrationIcon;
    Engine::Ref<Engine::GameObject> turnedOffSoundIcon;
    Engine::Ref<Engine::GameObject> shopScreen;
    Engine::Ref<Engine::GameObject> notificationForShop;
    Engine::Ref<Engine::GameObject> noAdsButton;
    Engine::Ref<Engine::GameObject> settingsIcon;
    Engine::Ref<Engine::RectTransform> settingsPanel;
    Engine::Ref<Engine::Button> vibrationButton;
    Engine::Ref<Engine::Button> soundButton;
    Engine::Ref<Engine::Button> privacyPolicyButton;
    Engine::Ref<Engine::Button> restorePurchasesButton;
    Engine::Ref<Engine::Text> currentLevelText;
    /// The current and the next kind of location; the icons are glyphs of the interface font.
    Engine::Ref<Engine::Text> currentLocationImage;
    Engine::Ref<Engine::Text> targetLocationImage;
    std::string portIcon = "P";
    std::string cityIcon = "C";
    std::string airportIcon = "A";
    std::vector<Engine::Ref<Engine::Image>> levels;
    Engine::Color completeLevelColor = Engine::Color::White();
    Engine::Color currentLevelColor = Engine::Color::White();
    Engine::Color targetLevelColor = Engine::Color::White();
    Engine::Ref<Engine::GameObject> mainScreen;
    Engine::Ref<SpecialSkinPanel> specialSkinPanel;
    Engine::Ref<Engine::GameObject> moneyPanel;
    /// The privacy policy's web address (http or https).
    std::string privacyPolicyLink;

    bool settingsIsActive = false;
    bool firstEnabled = false;
    bool storeListenerRegistered = false;
    bool shopWasOpen = false;
};

}  // namespace Vantle::Scripts::UI
