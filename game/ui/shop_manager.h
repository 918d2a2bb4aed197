#pragma once
#include <string>
#include <vector>

#include "base/reset_registry.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/sequence/sequence.h"

namespace Vantle::Engine {
template <typename T>
class TypeBuilder;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Vantle::Engine

namespace Vantle::Scripts::Game::Data {
enum class HandsRarityType;
}

namespace Vantle::Scripts::UI {

class SkinPreview;

/// The shop panel: every hand skin as a tile on three tabs (common, rare, epic), buying a random
/// locked common or rare skin for money at its rising price, the video offer that replaces the
/// purchase from the fourth visit on, unlocking a selected epic skin for a video, and the randomizer
/// highlight that runs over the locked tiles and stops on the skin won.
class ShopManager final : public Engine::Component {
    VANTLE_COMPONENT(ShopManager)
public:
    /// The rewarded-video placements of the shop.
    static constexpr const char* OpenCommonSkinPlacement = "open_common_skin";
    /// See `OpenCommonSkinPlacement`.
    static constexpr const char* OpenRareSkinPlacement = "open_rare_skin";
    /// See `OpenCommonSkinPlacement`.
    static constexpr const char* OpenEpicSkinPlacement = "open_epic_skin";

    void OnCommonSkinsButtonClick();
    void OnRareSkinsButtonClick();
    void OnEpicSkinsButtonClick();
    /// Leaves the shop; a visit that showed the video offer resets the visit count.
    void OnReturnButtonClick();
    /// Buys a random locked common skin for money.
    void OnOpenRandomCommonSkinButtonClick();
    /// Buys a random locked rare skin for money.
    void OnOpenRandomRareSkinButtonClick();
    /// Wins a random locked common skin for a rewarded video.
    void OnOpenRandomCommonSkinForAdvButtonClick();
    /// Wins a random locked rare skin for a rewarded video.
    void OnOpenRandomRareSkinForAdvButtonClick();
    /// Unlocks the selected epic skin for a rewarded video.
    void OnUnlockEpicSkinButtonClick();
    /// Refreshes every tile and the model preview; stops a running randomizer.
    void UpdateShop();

    /// Selects the opened epic skin `skinIndex` for a video unlock, or clears the selection when it
    /// was selected already.
    static void SelectOpenedEpicSkin(int skinIndex);
    /// The selected opened epic skin, -1 for none.
    static int CurrentSelectedOpenedEpicSkinIndex() { return currentSelectedOpenedEpicSkinIndex; }
    /// The tile of skin `skinIndex` (tests, tools).
    SkinPreview* Tile(int skinIndex) const;
    /// Whether the randomizer highlight is running.
    bool IsRandomizing() const { return randomizer.IsRunning(); }
    /// How long the highlight runs over `count` skins: 0.1 n + 0.025 n (n - 1) seconds.
    static double RandomizerSeconds(int count);

    static void Describe(Engine::TypeBuilder<ShopManager>& t);
    /// Back to no epic selection (shutdown and tests).
    static void Reset() { currentSelectedOpenedEpicSkinIndex = -1; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowTab(Game::Data::HandsRarityType rarity);
    void RippleTiles(const std::vector<Engine::Ref<SkinPreview>>& tiles);
    void BuildTiles();
    void WritePrices();
    void OpenSkin(int price, Game::Data::HandsRarityType rarity);
    void OpenRandomSkinForAdv(Game::Data::HandsRarityType rarity, const char* placement);
    void UnlockSelectedEpicSkin();
    bool VideoOffer() const;
    Engine::Sequence Randomizer(std::vector<int> sequence);
    Engine::Sequence AfterOneFrame(std::function<void()> action);

    Engine::Ref<Engine::GameObject> tileTemplate;
    Engine::Ref<Engine::GameObject> commonSkinsPanel;
    Engine::Ref<Engine::GameObject> rareSkinsPanel;
    Engine::Ref<Engine::GameObject> epicSkinsPanel;
    Engine::Ref<Engine::GameObject> rootForCommonSkins;
    Engine::Ref<Engine::GameObject> rootForRareSkins;
    Engine::Ref<Engine::GameObject> rootForEpicSkins;
    /// The grid the tiles are laid out in under their root: columns, cell size and gap.
    int gridColumns = 3;
    Engine::Vector2 gridCell{300, 300};
    Engine::Vector2 gridSpacing{30, 30};
    Engine::Color activeTextColor = Engine::Color::White();
    Engine::Color inactiveTextColor = Engine::Color::White();
    /// The colours of the selected and the other tab buttons.
    Engine::Color activeButtonSprite = Engine::Color::White();
    Engine::Color inactiveButtonsSprite = Engine::Color::White();
    Engine::Ref<Engine::Text> commonText;
    Engine::Ref<Engine::Text> rareText;
    Engine::Ref<Engine::Text> epicText;
    Engine::Ref<Engine::Image> commonButtonImage;
    Engine::Ref<Engine::Image> rareButtonImage;
    Engine::Ref<Engine::Image> epicButtonImage;
    Engine::Ref<Engine::Text> commonSkinsPriceForActiveButtonText;
    Engine::Ref<Engine::Text> commonSkinsPriceForInactiveButtonText;
    Engine::Ref<Engine::Text> rareSkinsPriceForActiveButtonText;
    Engine::Ref<Engine::Text> rareSkinsPriceForInactiveText;
    Engine::Ref<Engine::Button> openRandomCommonSkinActiveButton;
    Engine::Ref<Engine::Button> openRandomRareSkinActiveButton;
    Engine::Ref<Engine::GameObject> openRandomCommonSkinInactiveButton;
    Engine::Ref<Engine::GameObject> openRandomRareSkinInactiveButton;
    Engine::Ref<Engine::Button> openRandomCommonSkinForAdvButton;
    Engine::Ref<Engine::Button> openRandomRareSkinForAdvButton;
    Engine::Ref<Engine::GameObject> unlockEpicSkinActiveButton;
    Engine::Ref<Engine::GameObject> unlockEpicSkinInactiveButton;
    Engine::Ref<Engine::GameObject> watchText;

    std::vector<Engine::Ref<SkinPreview>> commonSkins, rareSkins, epicSkins, allSkins;
    Engine::SequenceHandle randomizer;
    bool canClickOnOpenButton = true;
    bool canSoundOnCommonButton = false;
    static inline int currentSelectedOpenedEpicSkinIndex = -1;
    /// Joins the reset registry wherever this header is used.
    static inline const bool resetJoined =
        Vantle::Base::ResetRegistry::Join("ShopManager", &ShopManager::Reset);
};

}  // namespace Vantle::Scripts::UI
