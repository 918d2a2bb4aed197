/*
 * Walks a parsed JSON tree and turns a value of the wrong shape into an error that says where it
 * stands. Member and Item hand out new cursors on a child value, each carrying its parent's path
 * plus one step, and the typed readers check the kind before they read. A failed check ends in
 * Fail, which throws, so no reader goes on with a bad value. The JSON tree and the file name are
 * held by reference and must outlive the cursors.
 */
#include "engine/animation/animation_json.h"

#include <stdexcept>

namespace Vantle::Engine {
namespace {

std::string Describe(const nlohmann::json& v) {
    switch (v.type()) {
        case nlohmann::json::value_t::string:
            return "string \"" + v.get<std::string>() + "\"";
        case nlohmann::json::value_t::boolean:
            return v.get<bool>() ? "true" : "false";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float:
            return "number " + v.dump();
        case nlohmann::json::value_t::array:
            return "a list";
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::null:
            return "null";
        default:
            return "a value of another kind";
    }
}

}  // namespace

void AnimationJson::Fail(const std::string& problem) const {
    std::string m = "Content error in " + file;
    if (!path.empty()) m += ", field \"" + path + "\"";
    throw std::runtime_error(m + ": " + problem);
}

// False rather than an error for a value that is not an object. A member that is present but null
// counts as there, so a typed read of it still fails.
bool AnimationJson::Has(std::string_view key) const {
    return value.is_object() && value.contains(key);
}

void AnimationJson::OnlyKeys(std::initializer_list<std::string_view> known) const {
    if (!value.is_object()) Fail("expected an object, found " + Describe(value));
    for (const auto& [key, member] : value.items()) {
        bool listed = false;
        for (std::string_view k : known) listed |= k == key;
        if (listed) continue;
        std::string names;
        for (std::string_view k : known) names += (names.empty() ? "" : ", ") + std::string(k);
        AnimationJson(member, file, path.empty() ? key : path + "." + key)
            .Fail("unknown key (expected one of " + names + ")");
    }
}

AnimationJson AnimationJson::Member(std::string_view key) const {
    if (!value.is_object()) Fail("expected an object, found " + Describe(value));
    std::string childPath = path.empty() ? std::string(key) : path + "." + std::string(key);
    auto it = value.find(key);
    // The parent's value only fills the constructor's reference; Fail reads just the file and
    // childPath, so the message names the absent field.
    if (it == value.end()) AnimationJson(value, file, childPath).Fail("missing");
    return AnimationJson(*it, file, childPath);
}

std::size_t AnimationJson::Size() const {
    if (!value.is_array()) Fail("expected a list, found " + Describe(value));
    return value.size();
}

AnimationJson AnimationJson::Item(std::size_t index) const {
    // Item 2 of "states" gets the path states[2]. For a bad index, at throws the library's own
    // exception, without file or path, so callers loop up to Size().
    return AnimationJson(value.at(index), file, path + "[" + std::to_string(index) + "]");
}

const std::string& AnimationJson::String() const {
    if (!value.is_string()) Fail("expected a string, found " + Describe(value));
    return value.get_ref<const std::string&>();
}

const std::string& AnimationJson::Name() const {
    const std::string& s = String();
    if (s.empty()) Fail("must not be empty");
    return s;
}

float AnimationJson::Number() const {
    if (!value.is_number()) Fail("expected a number, found " + Describe(value));
    return value.get<float>();
}

bool AnimationJson::Boolean() const {
    if (!value.is_boolean()) Fail("expected true or false, found " + Describe(value));
    return value.get<bool>();
}

}  // namespace Vantle::Engine
