/*
 * Fills the two tables that let content reach code by name: the type registry for components and
 * assets, and the button actions, which pair a class and a text with a member function.
 * Registration runs from the engine through the framework to the game, whose types follow area by
 * area, partly through registration functions of their own. The button actions come last and refer
 * to classes added earlier in the same function. Nothing is created or pressed here; the entries
 * wait until a scene or a button asks for them.
 */
#include "game/bootstrap/register_types.h"

#include "engine/loop/engine_types.h"
#include "engine/reflection/type_registry.h"
#include "engine/ui/button_actions.h"
#include "framework/core/bootstrap/register_framework_types.h"
#include "game/enemies/animation_controller.h"
#include "game/enemies/body_controller.h"
#include "game/enemies/effects/connect_with_trampoline_controller.h"
#include "game/enemies/effects/electric_controller.h"
#include "game/enemies/effects/fire_controller.h"
#include "game/enemies/effects/ice_controller.h"
#include "game/enemies/effects/shock_controller.h"
#include "game/enemies/enemy_attack.h"
#include "game/enemies/enemy_controller.h"
#include "game/enemies/move_controller.h"
#include "game/enemies/physic_controller.h"
#include "game/enemies/register_enemy_types.h"
#include "game/enemies/static_enemy_controller.h"
#include "game/obstacles/dangerous_obstacle_controller.h"
#include "game/obstacles/register_obstacle_types.h"
#include "game/obstacles/spinner.h"
#include "game/obstacles/vfx_manager.h"
#include "game/player/camera_framing.h"
#include "game/player/current_skin_controller.h"
#include "game/player/end_of_rope_controller.h"
#include "game/player/initialize_rope_color.h"
#include "game/player/player_look_controller.h"
#include "game/player/player_move_controller.h"
#include "game/player/player_shoot_controller.h"
#include "game/player/register_special_rope_types.h"
#include "game/player/rope_controller.h"
#include "game/player/ropes_manager.h"
#include "game/player/tutorial_manager.h"
#include "game/preview/preview_skin_for_shop.h"
#include "game/preview/preview_special_skin_reward.h"
#include "game/preview/special_skin_preview.h"
#include "game/session/game_manager.h"
#include "game/session/path_point.h"
#include "game/session/platform_manager.h"
#include "game/session/register_session_types.h"
#include "game/ui/button_animation.h"
#include "game/ui/deactivate_touch_manager.h"
#include "game/ui/hint_cards.h"
#include "game/ui/hud_screen.h"
#include "game/ui/level_complete_screen.h"
#include "game/ui/level_failed_screen.h"
#include "game/ui/loading_screen_manager.h"
#include "game/ui/main_menu_screen.h"
#include "game/ui/money_animation.h"
#include "game/ui/rate_us_popup.h"
#include "game/ui/restart_scene.h"
#include "game/ui/shop_manager.h"
#include "game/ui/show_up_animation.h"
#include "game/ui/skin_preview.h"
#include "game/ui/special_skin_panel.h"
#include "game/ui/ui_game_manager.h"

namespace Vantle::Scripts::Game {

// The body has no guard of its own, so the promise that later calls do nothing rests on the
// functions called here accepting the same entry twice.
void RegisterTypes() {
    Engine::RegisterEngineTypes();
    Tolvar::Scripts::RegisterFrameworkTypes();
    // The game's own components and data assets are added here as they arrive.
    RegisterSessionTypes();
    // Only the type is passed, so the name content uses has to come from the type itself. A new
    // component needs its header included above and a line like this one, or a place in one of the
    // grouped functions.
    Engine::TypeRegistry::Add<Managers::GameManager>();
    Engine::TypeRegistry::Add<Managers::PlatformManager>();
    Engine::TypeRegistry::Add<PathPoint>();
    Engine::TypeRegistry::Add<Controllers::Obstacles::DangerousObstacleController>();
    Engine::TypeRegistry::Add<Controllers::Obstacles::Spinner>();
    // Obstacles are split between the two lines above and this function, so look in both places
    // before adding or removing one.
    RegisterObstacleTypes();
    // The namespace does not follow the folder: this class comes from the obstacles headers but
    // lives in Managers, as RopesManager and TutorialManager do from the player headers.
    Engine::TypeRegistry::Add<Managers::VfxManager>();
    Engine::TypeRegistry::Add<Controllers::Player::EndOfRopeController>();
    Engine::TypeRegistry::Add<Controllers::Player::InitializeRopeColor>();
    Engine::TypeRegistry::Add<Controllers::Player::PlayerLookController>();
    Engine::TypeRegistry::Add<Controllers::Player::CameraFraming>();
    Engine::TypeRegistry::Add<Controllers::Player::CurrentSkinController>();
    Engine::TypeRegistry::Add<Controllers::Player::PlayerMoveController>();
    Engine::TypeRegistry::Add<Controllers::Player::PlayerShootController>();
    Engine::TypeRegistry::Add<Controllers::Player::RopeController>();
    // The rope types in this group have their own function, apart from the general RopeController
    // added above.
    RegisterSpecialRopeTypes();
    Engine::TypeRegistry::Add<Managers::RopesManager>();
    Engine::TypeRegistry::Add<Managers::TutorialManager>();
    Engine::TypeRegistry::Add<Controllers::Enemy::EnemyController>();
    // A separate entry beside EnemyController: registering one enemy class does not cover another,
    // so each class that content may name needs its own.
    Engine::TypeRegistry::Add<Controllers::Enemy::StaticEnemyController>();
    Engine::TypeRegistry::Add<Controllers::Enemy::PhysicController>();
    Engine::TypeRegistry::Add<Controllers::Enemy::BodyController>();
    Engine::TypeRegistry::Add<Controllers::Enemy::AnimationController>();
    Engine::TypeRegistry::Add<Controllers::Enemy::MoveController>();
    Engine::TypeRegistry::Add<Controllers::Enemy::EnemyAttack>();
    Engine::TypeRegistry::Add<Controllers::Enemy::FireController>();
    Engine::TypeRegistry::Add<Controllers::Enemy::ElectricController>();
    Engine::TypeRegistry::Add<Controllers::Enemy::ShockController>();
    Engine::TypeRegistry::Add<Controllers::Enemy::IceController>();
    Engine::TypeRegistry::Add<Controllers::Enemy::ConnectWithTrampolineController>();
    // The remaining enemy types are added by this function, which lies in the enemies' namespace,
    // unlike the session and obstacle functions called above.
    Controllers::Enemy::RegisterEnemyArsenalTypes();
    Engine::TypeRegistry::Add<UI::UIGameManager>();
    Engine::TypeRegistry::Add<UI::DeactivateTouchManager>();
    Engine::TypeRegistry::Add<UI::ButtonAnimation>();
    Engine::TypeRegistry::Add<UI::ShowUpAnimation>();
    Engine::TypeRegistry::Add<UI::HudScreen>();
    Engine::TypeRegistry::Add<UI::HintCards>();
    // This is the game's own menu, not the framework's class of the same name. The framework's is
    // known to content as "Screens::MainMenuScreen", which leaves the plain name free for this
    // one.
    Engine::TypeRegistry::Add<UI::MainMenuScreen>();
    Engine::TypeRegistry::Add<UI::ShopManager>();
    Engine::TypeRegistry::Add<UI::SkinPreview>();
    // The preview components have their own namespace, although the shop and skin screens around
    // them are in UI.
    Engine::TypeRegistry::Add<Preview::PreviewSkinForShop>();
    Engine::TypeRegistry::Add<Preview::PreviewSpecialSkinReward>();
    Engine::TypeRegistry::Add<Preview::SpecialSkinPreview>();
    Engine::TypeRegistry::Add<UI::SpecialSkinPanel>();
    Engine::TypeRegistry::Add<UI::RateUsPopup>();
    Engine::TypeRegistry::Add<UI::LevelCompleteScreen>();
    Engine::TypeRegistry::Add<UI::LevelFailedScreen>();
    Engine::TypeRegistry::Add<UI::MoneyAnimation>();
    Engine::TypeRegistry::Add<UI::LoadingScreenManager>();
    Engine::TypeRegistry::Add<UI::RestartScene>();
    using UI::MainMenuScreen;
    // The text is the key and the pointer is what runs. The compiler checks that the method exists
    // but not that the text matches it, so a renamed method keeps working under its old text,
    // while a changed text must be changed wherever a button names it.
    Engine::ButtonActions::Add<MainMenuScreen>("OnPlayButtonClick", &MainMenuScreen::OnPlayButtonClick);
    Engine::ButtonActions::Add<MainMenuScreen>("OnShopButtonClick", &MainMenuScreen::OnShopButtonClick);
    Engine::ButtonActions::Add<MainMenuScreen>("OnSettingsButtonClick",
                                               &MainMenuScreen::OnSettingsButtonClick);
    // The framework's menu has a method of this name too; the pointer and the class given here
    // bind the entry to the game's menu.
    Engine::ButtonActions::Add<MainMenuScreen>("OnToggleVibrationButtonClick",
                                               &MainMenuScreen::OnToggleVibrationButtonClick);
    Engine::ButtonActions::Add<MainMenuScreen>("OnToggleSoundButtonClick",
                                               &MainMenuScreen::OnToggleSoundButtonClick);
    Engine::ButtonActions::Add<MainMenuScreen>("OnPrivacyPolicyButtonClick",
                                               &MainMenuScreen::OnPrivacyPolicyButtonClick);
    Engine::ButtonActions::Add<MainMenuScreen>("OnNoAdsButtonClick", &MainMenuScreen::OnNoAdsButtonClick);
    Engine::ButtonActions::Add<MainMenuScreen>("OnRestorePurchasesButtonClick",
                                               &MainMenuScreen::OnRestorePurchasesButtonClick);
    using UI::ShopManager;
    // The skin rarity is part of each method's name, so a further rarity would need its own method
    // and its own line.
    Engine::ButtonActions::Add<ShopManager>("OnCommonSkinsButtonClick",
                                            &ShopManager::OnCommonSkinsButtonClick);
    Engine::ButtonActions::Add<ShopManager>("OnRareSkinsButtonClick", &ShopManager::OnRareSkinsButtonClick);
    Engine::ButtonActions::Add<ShopManager>("OnEpicSkinsButtonClick", &ShopManager::OnEpicSkinsButtonClick);
    Engine::ButtonActions::Add<ShopManager>("OnReturnButtonClick", &ShopManager::OnReturnButtonClick);
    // Common and rare skins have two opening actions each, the plain one and the ForAdv one; epic
    // skins have the single unlock action that ends the shop's list.
    Engine::ButtonActions::Add<ShopManager>("OnOpenRandomCommonSkinButtonClick",
                                            &ShopManager::OnOpenRandomCommonSkinButtonClick);
    Engine::ButtonActions::Add<ShopManager>("OnOpenRandomRareSkinButtonClick",
                                            &ShopManager::OnOpenRandomRareSkinButtonClick);
    Engine::ButtonActions::Add<ShopManager>("OnOpenRandomCommonSkinForAdvButtonClick",
                                            &ShopManager::OnOpenRandomCommonSkinForAdvButtonClick);
    Engine::ButtonActions::Add<ShopManager>("OnOpenRandomRareSkinForAdvButtonClick",
                                            &ShopManager::OnOpenRandomRareSkinForAdvButtonClick);
    Engine::ButtonActions::Add<ShopManager>("OnUnlockEpicSkinButtonClick",
                                            &ShopManager::OnUnlockEpicSkinButtonClick);
    // The action belongs to the single preview, not to ShopManager, so the press reaches the skin
    // that was touched.
    Engine::ButtonActions::Add<UI::SkinPreview>("OnSkinButtonClick", &UI::SkinPreview::OnSkinButtonClick);
    using UI::RateUsPopup;
    // One entry covers the star buttons; there is no separate action for each number of stars.
    Engine::ButtonActions::Add<RateUsPopup>("OnStarButtonClick", &RateUsPopup::OnStarButtonClick);
    // The inactive and the active rate button are separate actions, so a press on either reaches
    // its own method.
    Engine::ButtonActions::Add<RateUsPopup>("OnInactiveRateUsButtonClick",
                                            &RateUsPopup::OnInactiveRateUsButtonClick);
    Engine::ButtonActions::Add<RateUsPopup>("OnActiveRateUsButtonClick",
                                            &RateUsPopup::OnActiveRateUsButtonClick);
    Engine::ButtonActions::Add<RateUsPopup>("OnClosePopupButtonClick", &RateUsPopup::OnClosePopupButtonClick);
    using UI::SpecialSkinPanel;
    Engine::ButtonActions::Add<SpecialSkinPanel>("OnGetSkinButtonClick",
                                                 &SpecialSkinPanel::OnGetSkinButtonClick);
    Engine::ButtonActions::Add<SpecialSkinPanel>("OnGetAdvSkinButtonClick",
                                                 &SpecialSkinPanel::OnGetAdvSkinButtonClick);
    Engine::ButtonActions::Add<SpecialSkinPanel>("OnNoThanksSkinButtonClick",
                                                 &SpecialSkinPanel::OnNoThanksSkinButtonClick);
    // The next line registers the same text for LevelCompleteScreen. The text alone therefore does
    // not choose the method; the class given as the template argument does, and it must match the
    // component that owns the button.
    Engine::ButtonActions::Add<SpecialSkinPanel>("OnNextButtonClick", &SpecialSkinPanel::OnNextButtonClick);
    Engine::ButtonActions::Add<UI::LevelCompleteScreen>("OnNextButtonClick",
                                                        &UI::LevelCompleteScreen::OnNextButtonClick);
    Engine::ButtonActions::Add<UI::LevelCompleteScreen>("OnGetX2ButtonClick",
                                                        &UI::LevelCompleteScreen::OnGetX2ButtonClick);
    // Accepting the revive, declining it and restarting are three actions, because declining the
    // offer and leaving by Restart are separate presses.
    Engine::ButtonActions::Add<UI::LevelFailedScreen>("OnReviveButtonClick",
                                                      &UI::LevelFailedScreen::OnReviveButtonClick);
    Engine::ButtonActions::Add<UI::LevelFailedScreen>("OnNoThanksButtonClick",
                                                      &UI::LevelFailedScreen::OnNoThanksButtonClick);
    Engine::ButtonActions::Add<UI::LevelFailedScreen>("OnRestartButtonClick",
                                                      &UI::LevelFailedScreen::OnRestartButtonClick);
    // The key is plain "Restart", without the On and ButtonClick of the other entries. No pattern
    // is applied to the texts, so bringing this one into line would cut off the buttons that use
    // it.
    Engine::ButtonActions::Add<UI::RestartScene>("Restart", &UI::RestartScene::Restart);
}

}  // namespace Vantle::Scripts::Game
