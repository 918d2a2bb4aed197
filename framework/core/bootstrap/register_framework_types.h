#pragma once

namespace Tolvar::Scripts {

/// Registers the framework's components and settings assets with the content type registry.
void RegisterFrameworkTypes();

}  // namespace Tolvar::Scripts
