#pragma once
// Reading of the animation content formats (clips and controllers): each accessor checks one field
// and, when it does not fit, throws with the file, the field's path and what was expected.
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>
#include <string_view>

namespace Vantle::Engine {

/// A position in one animation file: the file and the path to the JSON value being read.
class AnimationJson {
public:
    AnimationJson(const nlohmann::json& value, const std::string& file, std::string path = {})
        : value(value), file(file), path(std::move(path)) {}

    /// Throws std::runtime_error: "Content error in <file>, field "<path>": <problem>".
    [[noreturn]] void Fail(const std::string& problem) const;

    /// The member `key` of this object (fails if this is not an object or the member is missing).
    AnimationJson Member(std::string_view key) const;
    /// Whether this object has member `key`.
    bool Has(std::string_view key) const;
    /// Fails at the first member of this object that is not one of `known` (a misspelt field would
    /// otherwise be ignored without a word).
    void OnlyKeys(std::initializer_list<std::string_view> known) const;
    /// Item `index` of this list.
    AnimationJson Item(std::size_t index) const;
    /// The items of this list (fails if it is not a list).
    std::size_t Size() const;

    const std::string& String() const;
    /// A non-empty string.
    const std::string& Name() const;
    float Number() const;
    bool Boolean() const;

    const nlohmann::json& Value() const { return value; }
    const std::string& File() const { return file; }
    const std::string& Path() const { return path; }

private:
    const nlohmann::json& value;
    const std::string& file;
    std::string path;
};

}  // namespace Vantle::Engine
