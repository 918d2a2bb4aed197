#pragma once
#include <string>
#include <typeinfo>

namespace Vantle::Engine {

/// The C++ name of a type without its namespaces ("EnemyTextureData"), for messages.
std::string ReadableTypeName(const std::type_info& type);

template <typename T>
std::string ReadableTypeName() {
    return ReadableTypeName(typeid(T));
}

}  // namespace Vantle::Engine
