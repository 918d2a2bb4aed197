#pragma once
#include <stdexcept>
#include <string>

#include "engine/resources/resources.h"

namespace Tolvar::Scripts {

/// Loads a settings asset the framework cannot run without; a missing one stops the launch with a
/// message that names the path.
template <typename T>
const T& RequireAsset(const std::string& path) {
    const T* asset = Vantle::Engine::Resources::Load<T>(path);
    if (!asset)
        throw std::runtime_error("The settings asset '" + path + "' is missing from content/Resources; " +
                                 "add it (see the README's content section).");
    return *asset;
}

}  // namespace Tolvar::Scripts
