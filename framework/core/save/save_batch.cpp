/*
 * Ties a save batch to a scope; the open flag lets EndBatch run only once when Commit precedes
 * destruction.
 */
#include "framework/core/save/save_batch.h"

#include "framework/core/save/save_manager.h"

namespace Tolvar::Scripts::Systems::SaveSystem {

SaveBatch::SaveBatch() {
    SaveManager::BeginBatch();
}

SaveBatch::~SaveBatch() {
    Commit();
}

bool SaveBatch::Commit() {
    if (!open) return true;
    open = false;
    return SaveManager::EndBatch();
}

}  // namespace Tolvar::Scripts::Systems::SaveSystem
