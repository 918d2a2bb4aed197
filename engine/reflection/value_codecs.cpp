/*
 * Turns JSON into the engine's plain values: booleans, strings, whole numbers, vectors, rotations
 * and colours. Vectors, rotations and colour lists go through ReadComponents, which checks the
 * shape and then passes each number to Detail::ReadNumber for its limit. A value that does not fit
 * goes to `context.Fail`, and the code relies on that call never returning: ReadComponents ends
 * with it, without a return value.
 */
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/reflection/field_codec.h"

namespace Vantle::Engine {
namespace {

using nlohmann::json;

/// Reads the numbers of a list [a, b, ...] or of an object {"x": a, ...} with exactly `keys`.
// No authored position, scale or angle comes near a billion (objects' transforms have their own,
// closer limit); 2^70 in a hand's mesh threw the drawing out.
constexpr double MaxComponent = 1e9;

// The result follows the order of `keys`, whichever form the JSON used, and holds one number per
// key, so callers index it without checking its size.
std::vector<float> ReadComponents(const json& value, ReadContext& context,
                                  const std::vector<const char*>& keys, const std::string& expected,
                                  double limit = MaxComponent) {
    std::vector<float> out;
    if (value.is_array() && value.size() == keys.size()) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            auto scope = context.Item(i);
            out.push_back(static_cast<float>(Detail::ReadNumber(value[i], context, limit)));
        }
        return out;
    }
    // The equal size and the test of each key together allow no stray key: {"x": 1, "z": 2} has
    // the right size for a Vector2 but fails on "y".
    if (value.is_object() && value.size() == keys.size()) {
        for (const char* key : keys) {
            if (!value.contains(key)) context.Fail("expected " + expected + ", got " + value.dump());
            ReadContext::FieldScope scope(context, key);
            out.push_back(static_cast<float>(Detail::ReadNumber(value[key], context, limit)));
        }
        return out;
    }
    context.Fail("expected " + expected + ", got " + ReadContext::Describe(value));
}

// Gives -1 for a character that is no hex digit, so test the sign before combining two digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

namespace Detail {

// The unsigned test must come first, because the library also counts unsigned values as integers.
// A real passes if it has no fraction: 3.0 gives 3, while 3.5 is refused. Its bound of 9e18 stays
// inside what a long long holds, so the cast is defined.
long long ReadInteger(const json& value, ReadContext& context, long long min, long long max) {
    long long v = 0;
    if (value.is_number_unsigned()) {
        // Compared before the conversion to signed: 2^64 - 1 would otherwise turn into -1 and
        // could pass the range check below.
        if (value.get<unsigned long long>() > static_cast<unsigned long long>(max))
            context.Fail("the value " + value.dump() + " is too large (at most " + std::to_string(max) + ")");
        v = static_cast<long long>(value.get<unsigned long long>());
    } else if (value.is_number_integer()) {
        v = value.get<long long>();
    } else if (value.is_number_float() && std::trunc(value.get<double>()) == value.get<double>() &&
               std::abs(value.get<double>()) < 9e18) {
        // Tools that write every number as a real still mean a whole number here.
        v = static_cast<long long>(value.get<double>());
    } else {
        context.Fail("expected a whole number, got " + ReadContext::Describe(value));
    }
    if (v < min || v > max)
        context.Fail("the value " + std::to_string(v) + " is out of range (" + std::to_string(min) + " to " +
                     std::to_string(max) + ")");
    return v;
}

double ReadNumber(const json& value, ReadContext& context, double limit) {
    if (!value.is_number()) context.Fail("expected a number, got " + ReadContext::Describe(value));
    // Converting a double beyond a float's range to float is undefined, and an infinity in a field
    // breaks whatever uses it.
    const double v = value.get<double>();
    // Written as a negated comparison so that NaN, which compares false with everything, fails
    // too. The limit bounds the size only: with a limit of 1, -0.5 passes.
    if (!(std::abs(v) <= limit)) context.Fail("the value " + value.dump() + " is too large for this field");
    return v;
}

}  // namespace Detail

void FieldCodec<bool>::Read(const json& value, bool& out, ReadContext& context) {
    if (!value.is_boolean()) context.Fail("expected true or false, got " + ReadContext::Describe(value));
    out = value.get<bool>();
}

void FieldCodec<std::string>::Read(const json& value, std::string& out, ReadContext& context) {
    if (!value.is_string()) context.Fail("expected a string, got " + ReadContext::Describe(value));
    out = value.get<std::string>();
}

void FieldCodec<Vector2>::Read(const json& value, Vector2& out, ReadContext& context) {
    auto c = ReadComponents(value, context, {"x", "y"}, "a Vector2 [x, y]");
    out = {c[0], c[1]};
}

void FieldCodec<Vector3>::Read(const json& value, Vector3& out, ReadContext& context) {
    auto c = ReadComponents(value, context, {"x", "y", "z"}, "a Vector3 [x, y, z]");
    out = {c[0], c[1], c[2]};
}

// An object is taken as a quaternion and needs all four keys, so Euler angles can only be written
// as a list.
void FieldCodec<Quaternion>::Read(const json& value, Quaternion& out, ReadContext& context) {
    if (value.is_object()) {
        auto c =
            ReadComponents(value, context, {"x", "y", "z", "w"}, "a rotation {\"x\", \"y\", \"z\", \"w\"}");
        Quaternion q{c[0], c[1], c[2], c[3]};
        // The dot product is the squared length, so this refuses lengths below 0.0001, which
        // cannot be normalised sensibly. Other lengths are accepted: {0, 0, 0, 2} becomes {0, 0,
        // 0, 1}.
        if (Quaternion::Dot(q, q) < 1e-8f)
            context.Fail("the quaternion " + value.dump() + " has zero length");
        out = q.Normalized();
        return;
    }
    auto e = ReadComponents(value, context, {"x", "y", "z"},
                            "a rotation: Euler degrees [x, y, z] or {x, y, z, w}");
    out = Quaternion::Euler(e[0], e[1], e[2]);
}

void FieldCodec<Color>::Read(const json& value, Color& out, ReadContext& context) {
    if (value.is_string()) {
        const std::string& s = value.get_ref<const std::string&>();
        bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#';
        // Alpha starts at 1, so "#RRGGBB" gives an opaque colour.
        float channels[4] = {1, 1, 1, 1};
        // The length check leaves whole pairs after the '#', so `i + 1` stays inside the string.
        // `i` runs 1, 3, 5, 7 and `i / 2` gives channels 0 to 3: in "#FF8000" the pair at 3 is
        // 128, about 0.5 for green.
        for (std::size_t i = 1; ok && i < s.size(); i += 2) {
            int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
            ok = hi >= 0 && lo >= 0;
            if (ok) channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        if (!ok) context.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + value.dump());
        out = {channels[0], channels[1], channels[2], channels[3]};
        return;
    }
    // Channels run from 0 to 1.
    if (value.is_array() && value.size() == 3) {
        auto c = ReadComponents(value, context, {"r", "g", "b"}, "a colour", 1.0);
        out = {c[0], c[1], c[2], 1};
    } else {
        // An object lands here even with three keys, and is refused without "a"; only a list may
        // leave alpha out.
        auto c = ReadComponents(value, context, {"r", "g", "b", "a"},
                                "a colour [r, g, b, a] or \"#RRGGBB[AA]\"", 1.0);
        out = {c[0], c[1], c[2], c[3]};
    }
    // Needed because the limit of 1 above does not stop negative numbers. `out` is already written
    // by now; TypeBuilder::Field passes a copy, so the field itself keeps its old value.
    for (float channel : {out.r, out.g, out.b, out.a})
        if (channel < 0) context.Fail("a colour channel of " + std::to_string(channel) + " is below 0");
}

}  // namespace Vantle::Engine
