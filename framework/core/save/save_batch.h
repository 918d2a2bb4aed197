#pragma once
// Everything one event changes reaches the save file together: a level's result (the level, its
// location, the reward, the cleared progress record), a failed level's payment, a purchase.

namespace Tolvar::Scripts::Systems::SaveSystem {

/// While a batch lives, every `SaveManager::Save` and `Delete` waits; when the outermost batch ends
/// they are written as one transaction, so a crash keeps all of them or none. Loads see the waiting
/// values. Batches nest: an inner one joins the outer. Main thread only.
class SaveBatch {
public:
    /// Starts the batch.
    SaveBatch();
    /// Ends the batch unless `Commit` already did.
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

    /// Ends the batch now; returns whether its changes are on disk (an inner batch: true, the outer
    /// one writes). Later calls do nothing and return true.
    bool Commit();

private:
    bool open = true;
};

}  // namespace Tolvar::Scripts::Systems::SaveSystem
