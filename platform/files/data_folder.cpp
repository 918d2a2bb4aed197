/*
 * Finds which rotated log copies exist at the moment of the call, from two fixed names and the
 * analytics folder's direct entries.
 */
#include "platform/files/data_folder.h"

#include <string>
#include <system_error>

namespace Vantle::Platform {

std::vector<std::filesystem::path> DataFolder::RotatedCopies(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> copies;
    std::error_code ec;
    for (const std::filesystem::path& copy :
         {folder / OlderLogFileName, folder / (std::string(AdsFileName) + ".1")})
        if (std::filesystem::is_regular_file(copy, ec)) copies.push_back(copy);
    // Passing ec turns a missing analytics folder into an empty range, not an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder / AnalyticsFolderName, ec))
        if (entry.path().extension() == ".1" && entry.is_regular_file(ec)) copies.push_back(entry.path());
    return copies;
}

}  // namespace Vantle::Platform
