#pragma once
#include <string>
#include <utility>
#include <vector>

namespace Vantle::Engine {

/// The names of an enum's values as content writes them. Declare them once, beside the enum, as a
/// free function in the enum's namespace (the field reader finds it by argument-dependent lookup):
///
///   enum class LocationType { Port = 0, City = 1, Airport = 2 };
///   inline void Describe(EnumBuilder<LocationType>& e) {
///       e.Value("Port", LocationType::Port).Value("City", LocationType::City).Value("Airport",
///       LocationType::Airport);
///   }
template <typename E>
class EnumBuilder {
public:
    /// Adds one named value.
    EnumBuilder& Value(std::string name, E value) {
        values.emplace_back(std::move(name), value);
        return *this;
    }
    /// The named values in the order given.
    const std::vector<std::pair<std::string, E>>& Values() const { return values; }

private:
    std::vector<std::pair<std::string, E>> values;
};

}  // namespace Vantle::Engine
