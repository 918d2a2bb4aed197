/*
 * Builds a content error's message from its location and problem, leaving out an empty object path
 * or field, and stores the four parts separately.
 */
#include "engine/reflection/content_error.h"

namespace Vantle::Engine {
namespace {

std::string Compose(const std::string& file, const std::string& objectPath, const std::string& field,
                    const std::string& problem) {
    std::string m = "Content error in " + file;
    if (!objectPath.empty()) m += ", object \"" + objectPath + "\"";
    if (!field.empty()) m += ", field \"" + field + "\"";
    return m + ": " + problem;
}

}  // namespace

// The base is initialised before the members, so Compose reads the strings before they are moved
// from.
ContentError::ContentError(std::string f, std::string o, std::string fl, std::string p)
    : std::runtime_error(Compose(f, o, fl, p)),
      file(std::move(f)),
      objectPath(std::move(o)),
      field(std::move(fl)),
      problem(std::move(p)) {}

}  // namespace Vantle::Engine
