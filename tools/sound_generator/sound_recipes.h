#pragma once
#include <string>
#include <vector>

namespace Vantle::Tools {

/// One sound effect: its file name (without ".wav") and how it is made.
struct SoundRecipe {
    std::string name;
    std::vector<float> (*make)(int sampleRate);
};

/// Every sound effect of the game, by the names under "Sounds/" that the game loads.
const std::vector<SoundRecipe>& SoundRecipes();

}  // namespace Vantle::Tools
