// A seeded mutation loop for the fuzz targets, for builds without libFuzzer (the asan preset is
// built with GCC, which has none). Written here because Debian's fuzzers need clang to instrument
// the whole build; this driver needs nothing but the target's LLVMFuzzerTestOneInput.
//
//   <target> SECONDS SEED_FOLDER... [--seed N]
//
// Runs mutated copies of the seed files until the time is up and prints how many inputs ran. An
// input that crashes the target or trips a sanitizer is written to "crash-<target>" in the current
// folder before the process dies, so that it can become a regression case.
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

std::string current;
std::string crashFile;

void KeepCurrentInput() {
    std::ofstream(crashFile, std::ios::binary) << current;
}

// Bytes and words that damaged files and hand edits tend to hold.
const char* const kTokens[] = {
    "nan",   "-nan", "inf",     "-inf",       "1e999",       "-1e999",
    "1e-40", "-1",   "0",       "2147483647", "-2147483648", "18446744073709551616",
    "\"",    "{",    "}",       "[",          "]",           ",",
    ":",     "null", "\\u0000", "/*",         "\n",          "+05:00",
    "..",    "/",    "#",       "\xff\xfe",   "1e6",         "-0"};

void Mutate(std::string& s, const std::vector<std::string>& seeds, std::mt19937_64& rng) {
    auto pick = [&](std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(rng() % n); };
    const int rounds = 1 + static_cast<int>(rng() % 8);
    for (int r = 0; r < rounds; ++r) {
        switch (rng() % 8) {
            case 0:  // flip a bit
                if (!s.empty()) s[pick(s.size())] ^= static_cast<char>(1u << (rng() % 8));
                break;
            case 1:  // set a byte
                if (!s.empty()) s[pick(s.size())] = static_cast<char>("\x00\xff\x7f\x80\x01"[rng() % 5]);
                break;
            case 2:  // random byte anywhere
                if (!s.empty()) s[pick(s.size())] = static_cast<char>(rng());
                break;
            case 3:  // insert a token
                s.insert(pick(s.size() + 1), kTokens[pick(std::size(kTokens))]);
                break;
            case 4: {  // erase a run
                if (s.empty()) break;
                const std::size_t at = pick(s.size());
                s.erase(at, 1 + pick(std::min<std::size_t>(64, s.size() - at)));
                break;
            }
            case 5: {  // duplicate a run
                if (s.empty()) break;
                const std::size_t at = pick(s.size());
                const std::string run = s.substr(at, 1 + pick(64));
                s.insert(pick(s.size() + 1), run);
                break;
            }
            case 6:  // truncate
                s.resize(pick(s.size() + 1));
                break;
            default: {  // splice with another seed
                const std::string& other = seeds[pick(seeds.size())];
                if (other.empty()) break;
                const std::size_t from = pick(other.size());
                s.replace(pick(s.size() + 1), pick(256), other.substr(from, 1 + pick(256)));
                break;
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SECONDS SEED_FOLDER... [--seed N]\n", argv[0]);
        return 2;
    }
    const double seconds = std::atof(argv[1]);
    std::uint64_t seed = 1;
    std::vector<std::string> seeds;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 10);
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[i])) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    if (seeds.empty()) {
        std::fprintf(stderr, "%s: no seed files\n", argv[0]);
        return 2;
    }
    crashFile = "crash-" + std::filesystem::path(argv[0]).filename().string();
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(&KeepCurrentInput);
    std::signal(SIGSEGV, [](int) {
        KeepCurrentInput();
        std::_Exit(1);
    });

    std::mt19937_64 rng(seed);
    std::uint64_t runs = 0;
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // The seeds themselves first, then mutants until the time is up.
    for (const auto& s : seeds) {
        current = s;
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(current.data()), current.size());
        ++runs;
    }
    while (elapsed() < seconds) {
        current = seeds[rng() % seeds.size()];
        Mutate(current, seeds, rng);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(current.data()), current.size());
        ++runs;
    }
    std::printf("%s: %llu inputs in %.0f s (%.0f/s), %zu seeds, no crash\n",
                std::filesystem::path(argv[0]).filename().c_str(), static_cast<unsigned long long>(runs),
                elapsed(), static_cast<double>(runs) / elapsed(), seeds.size());
    return 0;
}
