#pragma once
#include <string>

namespace Vantle::App {

/// The game's version ("0.1.0").
const char* Version();
/// The commit the binary was built from (12 hex digits, "-dirty" when the tree had changes), or
/// "unknown" when it was built outside a git checkout.
const char* Commit();
/// What `--version` prints: "vantle 0.1.0 (commit 1a2b3c4d5e6f)".
std::string VersionText();

}  // namespace Vantle::App
