// The main menu: the level dots and location icons, the settings drawer, the shop badge and the
// no-ads purchase as the store reports.
#include <gtest/gtest.h>

#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/currency/game_currency_manager.h"
#include "framework/core/vibration/vibration_manager.h"
#include "framework/services/purchase/purchase_manager.h"
#include "framework/services/purchase/purchase_settings.h"
#include "game/session/game_data_manager.h"
#include "game/ui/main_menu_screen.h"
#include "platform/browser/web_browser.h"
#include "tests/game/ui/screens_fixture.h"

namespace Vantle::Testing {
namespace {

using Scripts::Game::Managers::GameDataManager;
using Scripts::UI::MainMenuScreen;
using Tolvar::Scripts::Systems::AudioSystem::AudioManager;
using Tolvar::Scripts::Systems::GameCurrencySystem::GameCurrencyManager;
using Tolvar::Scripts::Systems::PurchaseSystem::PurchaseManager;
using Tolvar::Scripts::Systems::VibrationSystem::VibrationManager;

// Both prefixes end in a slash, so a path is made by plain joining. The drawer's buttons lie under
// the settings panel, which is itself part of the main screen.
constexpr const char* Main = "Main Menu/Main Screen/";
constexpr const char* Drawer = "Main Menu/Main Screen/Settings Panel/";

class MainMenuScreenTest : public ScreensTest {
protected:
    MainMenuScreen& Menu() const { return Get<MainMenuScreen>("Main Menu"); }
    std::string M(const std::string& path) const { return Main + path; }
    std::string D(const std::string& path) const { return Drawer + path; }
    // Asks whether the buttons are visible, not whether they can be used: while the drawer grows
    // they are shown but do not take clicks yet.
    bool DrawerButtonsShown() const {
        return Shown(D("Vibration Button")) && Shown(D("Sound Button")) && Shown(D("Privacy Policy Button"));
    }
};

// The dots count from 0 and start again every ten levels, so the current one is (level - 1) % 10:
// level 10 gives 9, 11 gives 0, 15 gives 4. The states are 0 for complete, 1 for current and 2 for
// still to come.
TEST_F(MainMenuScreenTest, LevelDotsMarkTheCurrentLevelOfItsTen) {
    // For each level: the dot of the current level; those before are complete, those after to come.
    struct Case {
        int level, current;
    };
    for (const Case c : {Case{1, 0}, Case{10, 9}, Case{11, 0}, Case{20, 9}, Case{15, 4}}) {
        for (int dot = 0; dot < 10; ++dot) {
            const int expected = dot < c.current ? 0 : dot == c.current ? 1 : 2;
            EXPECT_EQ(MainMenuScreen::LevelDotState(c.level, dot), expected)
                << "level " << c.level << " dot " << dot;
        }
    }
    LoadLevel(3, 2);
    EXPECT_EQ(Get<Engine::Text>(M("Level Text")).String(), "Level 3");
    // The objects are named from 1, so on level 3 these are the last complete dot, the current one
    // and the first to come. The first two pairs must differ in colour, while dots 4 and 10 are
    // both still to come and must match.
    const Engine::Color dots[] = {Get<Engine::Image>(M("Level Dots/Dot 2")).Color(),
                                  Get<Engine::Image>(M("Level Dots/Dot 3")).Color(),
                                  Get<Engine::Image>(M("Level Dots/Dot 4")).Color()};
    EXPECT_NE(dots[0], dots[1]);
    EXPECT_NE(dots[1], dots[2]);
    EXPECT_EQ(dots[2], Get<Engine::Image>(M("Level Dots/Dot 10")).Color());
    // The test's location is a port: port now, the city next.
    EXPECT_EQ(Get<Engine::Text>(M("Current Location/Icon")).String(), "\u2693");
    EXPECT_EQ(Get<Engine::Text>(M("Target Location/Icon")).String(), "\u2302");
}

// The panel's width tells how far the drawer is: 0 closed, 400 open. The buttons show as soon as
// it starts to open but take clicks only later, and on closing they are checked as hidden after
// the half second. Opening the shop has to close the drawer without a second press on the cog.
TEST_F(MainMenuScreenTest, TheDrawerOpensItsButtonsOneByOneAndTheShopClosesIt) {
    LoadLevel(1, 2);
    RunSeconds(0.6);  // past the touch blocker of the scene start
    EXPECT_FALSE(Shown(D("Vibration Button")));
    EXPECT_FLOAT_EQ(Get<Engine::RectTransform>(M("Settings Panel")).SizeDelta().x, 0);

    Press(M("Settings Button"));
    EXPECT_TRUE(Menu().SettingsIsActive());
    EXPECT_TRUE(DrawerButtonsShown());
    EXPECT_FALSE(Get<Engine::Button>(D("Sound Button")).IsInteractable()) << "usable only once it has grown";
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(Get<Engine::RectTransform>(M("Settings Panel")).SizeDelta().x, 400);
    EXPECT_TRUE(Get<Engine::Button>(D("Privacy Policy Button")).IsInteractable());
    EXPECT_FALSE(Shown(D("Restore Purchases Button")));
    // The cog is drawn a quarter turn clockwise while the drawer is open, and upright again after.
    const auto cogTurn = [this] { return Get<Engine::RectTransform>(M("Settings Button/Cog")).Frame().turn; };
    EXPECT_NEAR(cogTurn().x, 0, 1e-3f);
    EXPECT_NEAR(cogTurn().y, -1, 1e-3f);

    Press(M("Shop Button"));
    EXPECT_TRUE(Shown("Main Menu/Shop"));
    EXPECT_FALSE(Menu().SettingsIsActive());
    RunSeconds(0.5);
    EXPECT_FALSE(Shown(D("Vibration Button")));
    EXPECT_FLOAT_EQ(Get<Engine::RectTransform>(M("Settings Panel")).SizeDelta().x, 0);
    EXPECT_NEAR(cogTurn().x, 1, 1e-3f);
    EXPECT_NEAR(cogTurn().y, 0, 1e-3f);
}

// Each switch is pressed twice, so both directions are covered and the settings end as they began.
// The mark means off: it shows while vibration is disabled or sound is muted.
TEST_F(MainMenuScreenTest, TheSwitchesFlipTheSettingsAndTheirCrossedOutMarksFollow) {
    LoadLevel(1, 2);
    AudioManager::Initialize();  // the sound's switch lives on its companion object
    RunSeconds(0.6);
    Press(M("Settings Button"));
    // The drawer's buttons do not take clicks until they have grown, so the presses below need
    // this wait.
    RunSeconds(0.5);
    // The starting values are asserted, because the flips that follow mean nothing if a setting
    // began the other way round.
    ASSERT_TRUE(VibrationManager::CanVibrate());
    ASSERT_FALSE(AudioManager::IsMuted());
    EXPECT_FALSE(Shown(D("Vibration Button/Off")));
    Press(D("Vibration Button"));
    EXPECT_FALSE(VibrationManager::CanVibrate());
    EXPECT_TRUE(Shown(D("Vibration Button/Off")));
    Press(D("Sound Button"));
    EXPECT_TRUE(AudioManager::IsMuted());
    EXPECT_TRUE(Shown(D("Sound Button/Off")));
    Press(D("Sound Button"));
    Press(D("Vibration Button"));
    EXPECT_FALSE(AudioManager::IsMuted());
    EXPECT_TRUE(VibrationManager::CanVibrate());
    EXPECT_FALSE(Shown(D("Sound Button/Off")));
    EXPECT_FALSE(Shown(D("Vibration Button/Off")));

    Press(D("Privacy Policy Button"));
    EXPECT_EQ(Platform::WebBrowser::LastOpened(), "https://vantle.example/privacy");
}

// The limit is inclusive: with exactly the price the badge shows, and with one less it goes. No
// frame is run between setting the amount and the check, so the badge has to follow the change of
// money directly.
TEST_F(MainMenuScreenTest, TheShopBadgeShowsWhileALockedSkinIsAffordable) {
    LoadLevel(1, 2);
    EXPECT_FALSE(Shown(M("Shop Button/Notification")));
    GameCurrencyManager::SetCurrencyAmount(static_cast<float>(GameDataManager::GetPriceForCommonSkin()));
    EXPECT_TRUE(Shown(M("Shop Button/Notification")));
    GameCurrencyManager::SetCurrencyAmount(static_cast<float>(GameDataManager::GetPriceForCommonSkin() - 1));
    EXPECT_FALSE(Shown(M("Shop Button/Notification")));
}

// The button goes through three stages: hidden until the store is ready, shown while the purchase
// is open, and gone for good after it. Pressing it only requests the product. Advertising is
// removed when the purchase completes, and only for the matching id.
TEST_F(MainMenuScreenTest, NoAdsShowsOnlyOnceTheStoreIsReadyAndGoesWithItsOwnPurchase) {
    LoadLevel(1, 2);
    EXPECT_FALSE(Shown(M("No Ads Button"))) << "the store is not ready";
    PurchaseManager::InitializeStore();
    ASSERT_TRUE(Shown(M("No Ads Button")));
    RunSeconds(0.6);
    Press(M("No Ads Button"));
    EXPECT_EQ(PurchaseManager::LastPurchaseRequested(), PurchaseManager::NoAdsProductId);
    PurchaseManager::CompletePurchase("vantle.coins");
    EXPECT_TRUE(Shown(M("No Ads Button"))) << "another product leaves the button";
    EXPECT_FALSE(GameDataManager::IsNoAdsActivated());
    PurchaseManager::CompletePurchase(PurchaseManager::NoAdsProductId);
    EXPECT_FALSE(Shown(M("No Ads Button")));
    EXPECT_TRUE(GameDataManager::IsNoAdsActivated());
    // A new scene builds the menu again, so this shows that the purchase is remembered outside the
    // menu object.
    LoadLevel(2, 2);
    EXPECT_FALSE(Shown(M("No Ads Button"))) << "advertising stays removed";
}

// The id is taken from the product asset, both for the request and for recognising the completed
// purchase. An id fixed in code would still pass the test above but fail here.
TEST_F(MainMenuScreenTest, NoAdsGoesWithTheProductOfItsAssetWhateverItsId) {
    LoadLevel(1, 2);
    // The product asset names the product: a store listing under another id is still the one.
    auto* product = const_cast<Tolvar::Scripts::Systems::PurchaseSystem::ProductInfo*>(
        GameDataManager::ProductInfoNoAds());
    ASSERT_NE(product, nullptr);
    // A copy, not a reference: the field is overwritten on the next line, and the old id is needed
    // twice more.
    const std::string listed = product->productId;
    product->productId = "vantle.no.ads.v2";
    // The store is started after the id has changed, so it never works with the old one.
    PurchaseManager::InitializeStore();
    RunSeconds(0.6);
    Press(M("No Ads Button"));
    EXPECT_EQ(PurchaseManager::LastPurchaseRequested(), "vantle.no.ads.v2");
    PurchaseManager::CompletePurchase(listed);
    EXPECT_FALSE(GameDataManager::IsNoAdsActivated()) << "the old id is another product now";
    PurchaseManager::CompletePurchase("vantle.no.ads.v2");
    EXPECT_TRUE(GameDataManager::IsNoAdsActivated());
    // The change was made on the asset the game data manager hands out, not on a copy, so the old
    // id is put back. The checks after the change do not end the test when they fail, so this line
    // is still reached.
    product->productId = listed;
}

}  // namespace
}  // namespace Vantle::Testing
