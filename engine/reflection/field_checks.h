#pragma once
// Checks for `TypeBuilder::Field`: what a field must hold for its type to work, said where the
// field is described ("materialIndex" is never negative, a rope end has its body).
#include <string>

namespace Vantle::Engine::FieldChecks {

/// A whole number of `min` or more.
inline auto AtLeast(long long min) {
    return [min](const auto& value) {
        return static_cast<long long>(value) >= min
                   ? std::string()
                   : "the value " + std::to_string(value) + " is below " + std::to_string(min);
    };
}

/// A reference that names something: null leaves the component without a part it needs.
inline auto Present() {
    return [](const auto& ref) { return ref ? std::string() : std::string("null; it must name its part"); };
}

/// A list with at least one entry.
inline auto NotEmpty() {
    return [](const auto& list) {
        return list.empty() ? std::string("the list is empty; it needs at least one entry") : std::string();
    };
}

}  // namespace Vantle::Engine::FieldChecks
