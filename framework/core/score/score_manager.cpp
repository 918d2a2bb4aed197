/*
 * Keeps both scores in memory and writes changes through to the save; Initialize must run before
 * SetScore, or a low score could overwrite a higher stored high score.
 */
#include "framework/core/score/score_manager.h"

#include "framework/core/save/save_manager.h"
#include "framework/core/save/tolvar_save_keys.h"

namespace Tolvar::Scripts::Systems::ScoreSystem {

using SaveSystem::SaveManager;
using SaveSystem::TolvarSaveKeys;

void ScoreManager::Initialize() {
    score = SaveManager::Load<int>(TolvarSaveKeys::Score, 0);
    highscore = SaveManager::Load<int>(TolvarSaveKeys::Highscore, 0);
}

void ScoreManager::SetScore(int value) {
    score = value;
    SaveManager::Save<int>(TolvarSaveKeys::Score, score);
    // With a high score of 10, setting 10 saves only the score.
    if (score > highscore) {
        highscore = score;
        SaveManager::Save<int>(TolvarSaveKeys::Highscore, highscore);
    }
}

void ScoreManager::Reset() {
    score = highscore = 0;
}

}  // namespace Tolvar::Scripts::Systems::ScoreSystem
