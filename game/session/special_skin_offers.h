#pragma once
// The special enemy and rope skins offered at target levels: part of GameDataManager's state.
#include <string_view>
#include <vector>

#include "game/session/special_enemy_skin_data.h"
#include "game/session/special_rope_skin_data.h"

namespace Vantle::Scripts::Game::Managers {

/// The special skins, the next levels that offer them and the ones active now; every saved value is
/// saved when it changes. An active index of -1 is none; -2 (a save from before the first run) is
/// turned into -1 with fresh target levels at launch. GameDataManager owns the instance the game
/// plays.
class SpecialSkinOffers {
public:
    /// Offset within each ten levels of the special enemy skin offers.
    static constexpr int SpecialEnemySkinLevelOffset = 5;
    /// Offset within each ten levels of the special rope skin offers.
    static constexpr int SpecialRopeSkinLevelOffset = 7;
    /// The resource folders of the special skins.
    static constexpr const char* SpecialEnemySkinsFolder = "Special Enemy Skins";
    /// See `SpecialEnemySkinsFolder`.
    static constexpr const char* SpecialRopeSkinsFolder = "Special Rope Skins";

    /// Every special enemy skin, in loading order.
    std::vector<const Data::SpecialEnemySkinData*> specialEnemySkins;
    /// Every special rope skin, in loading order.
    std::vector<const Data::SpecialRopeSkinData*> specialRopeSkins;
    /// The next level that offers a special enemy skin (saved).
    int targetLevelForSpecialEnemySkin = 5;
    /// The active special enemy skin, an index into `specialEnemySkins` (saved).
    int currentSpecialEnemySkinIndex = -2;
    /// The next level that offers a special rope skin (saved).
    int targetLevelForSpecialRopeSkin = 7;
    /// The active special rope skin, an index into `specialRopeSkins` (saved).
    int currentSpecialRopeSkinIndex = -2;

    /// Reads the saved values, a new player's for keys never saved.
    void LoadSaved();
    /// Loads every special skin of both folders, in loading order.
    void LoadSkins();
    /// First run (an active index of -2): none active, and the first offer levels at or after
    /// `currentLevel`, all saved.
    void SetUpOnFirstRun(int currentLevel);
    /// Active indices that name no loaded skin are logged and replaced by none.
    void CheckIndices();
    /// A saved target level further ahead than an offer can be from `currentLevel` (one step of
    /// ten past it) would never come round: it is moved to the next offer level, with a log line.
    void CheckTargets(int currentLevel);
    /// Whether to offer a special enemy skin at `currentLevel`; moves the target on by ten levels
    /// when it does.
    bool CheckLevelForSpecialEnemySkin(int currentLevel);
    /// Whether to offer a special rope skin at `currentLevel`; moves the target on by ten levels when
    /// it does.
    bool CheckLevelForSpecialRopeSkin(int currentLevel);
    /// A random special enemy skin is active until ended; reported as a skin unlock.
    void ActivateSpecialEnemySkin();
    /// A random special rope skin is active until ended; reported as a skin unlock.
    void ActivateSpecialRopeSkin();
    /// Ends the special enemy skin.
    void DeactivateSpecialEnemySkin();
    /// Ends the special rope skin.
    void DeactivateSpecialRopeSkin();

private:
    static bool CheckOffer(int currentLevel, int& target, int activeIndex, std::string_view targetKey,
                           int offset);
};

}  // namespace Vantle::Scripts::Game::Managers
