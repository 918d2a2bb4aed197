#pragma once

namespace Tolvar::Scripts {

/// Resets the static state of every framework manager and the bootstrap, so that the next start
/// (a test, or a new run in the same process) begins from scratch. Engine objects are reset apart.
void ResetFramework();

}  // namespace Tolvar::Scripts
