// Writes every sound effect of the game as a 16-bit mono 44.1 kHz WAV file. The output is the same
// bytes on every run, so regenerating leaves the committed files unchanged unless a recipe changed.
//   sound_generator [output folder]   (default: content/Resources/Sounds of the source tree)
#include <cstdio>
#include <filesystem>

#include "tools/sound_generator/sound_recipes.h"
#include "tools/sound_generator/wav_writer.h"

int main(int argc, char** argv) {
    constexpr int SampleRate = 44100;
    std::filesystem::path folder =
        argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(VANTLE_SOUNDS_DIR);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const auto& recipe : Vantle::Tools::SoundRecipes()) {
        std::vector<float> samples = recipe.make(SampleRate);
        std::filesystem::path file = folder / (recipe.name + ".wav");
        if (!Vantle::Tools::WriteWav16(file, samples, SampleRate)) {
            std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
            return 1;
        }
        std::printf("%-24s %5.0f ms\n", ("\"" + recipe.name + "\"").c_str(),
                    1000.0 * static_cast<double>(samples.size()) / SampleRate);
    }
    return 0;
}
