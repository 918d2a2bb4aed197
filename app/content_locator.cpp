/*
 * Finds the folder with the game's content by trying a list of places in order and noting each
 * one, so that a failed search can report them all. The search values are gathered separately from
 * the search itself, which therefore reads neither the environment nor the executable's link.
 */
#include "app/content_locator.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace Vantle::App {
namespace fs = std::filesystem;

// An empty path is refused first, as it would otherwise test "Resources" in the working directory.
// The error code turns a failed lookup into false instead of an exception.
bool IsContentFolder(const fs::path& folder) {
    std::error_code error;
    return !folder.empty() && fs::is_directory(folder / "Resources", error);
}

namespace {

std::string Quoted(const fs::path& p) {
    // A char, not a one-letter string: GCC 12 warns falsely (-Wrestrict) on "x" + a temporary
    // string (GCC bug 105651).
    return '"' + p.string() + '"';
}

// Being marked as never returning, it lets LocateContent end in a call to it without a return
// value.
[[noreturn]] void Fail(const std::string& what, const std::vector<std::string>& looked) {
    std::string message = what + "; looked in:";
    for (const auto& place : looked) message += "\n  " + place;
    message += "\n(a content folder holds \"Resources/\"; name one with --content DIR or VANTLE_CONTENT)";
    throw std::runtime_error(message);
}

}  // namespace

fs::path LocateContent(const ContentSearch& search) {
    std::vector<std::string> looked;
    if (!search.flag.empty()) {
        // Noted before the test, so that the failure message includes this place.
        looked.push_back("--content " + Quoted(search.flag));
        if (!IsContentFolder(search.flag)) Fail("--content names no content folder", looked);
        // Made absolute so that a later change of working directory cannot redirect it.
        return fs::absolute(search.flag);
    }
    if (!search.environment.empty()) {
        looked.push_back("VANTLE_CONTENT=" + Quoted(search.environment));
        if (!IsContentFolder(search.environment)) Fail("VANTLE_CONTENT names no content folder", looked);
        return fs::absolute(search.environment);
    }
    if (!search.executableDir.empty()) {
        for (const fs::path& candidate :
             {search.executableDir / "content", search.executableDir / ".." / "share" / "vantle"}) {
            // Folds the ".." textually: from /usr/bin the second candidate becomes
            // /usr/share/vantle.
            fs::path clean = candidate.lexically_normal();
            looked.push_back(Quoted(clean));
            if (IsContentFolder(clean)) return clean;
        }
    } else {
        looked.push_back("(the executable's folder could not be told)");
    }
    Fail("the game's content folder is missing", looked);
}

fs::path ExecutableDir() {
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    // An empty result makes LocateContent skip the places near the executable.
    if (error || exe.empty()) return {};
    return exe.parent_path();
}

ContentSearch DefaultContentSearch(std::string flag) {
    const char* env = std::getenv("VANTLE_CONTENT");
    // A null pointer must not reach the string, so an unset variable becomes empty and is passed
    // over.
    return ContentSearch{std::move(flag), env ? env : "", ExecutableDir()};
}

}  // namespace Vantle::App
