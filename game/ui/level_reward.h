#pragma once

namespace Vantle::Scripts::UI {

/// The money a level pays and the share of it played, from the level session's kill counts.
struct LevelReward {
    /// A win: the level base, plus every enemy and boss killed.
    static int ForWin();
    /// A loss: only the enemies and bosses killed.
    static int ForLoss();
    /// The whole percentage of ordinary enemies killed (bosses are not counted); 0 for a level
    /// without enemies.
    static int LossProgress();
};

}  // namespace Vantle::Scripts::UI
