#pragma once
// Floats to and from text, shortest round-trip, as std::to_chars / std::from_chars do. The web
// build's standard library (libc++ 13) has those for integers only: there the text is written by
// fmt (also shortest round-trip) and read by strtof with from_chars's rules on what it accepts.
#include <charconv>
#include <system_error>

#ifdef __EMSCRIPTEN__
#include <cerrno>
#include <cstdlib>
#include <string>

#include <fmt/format.h>
#endif

namespace Vantle {

/// Writes `value` into [first, last) in its shortest round-trip form; as `std::to_chars`.
inline std::to_chars_result FloatToChars(char* first, char* last, float value) {
#ifdef __EMSCRIPTEN__
    const auto r = fmt::format_to_n(first, static_cast<std::size_t>(last - first), "{}", value);
    if (r.size > static_cast<std::size_t>(last - first)) return {last, std::errc::value_too_large};
    return {r.out, std::errc()};
#else
    return std::to_chars(first, last, value);
#endif
}

/// Reads a float from [first, last); as `std::from_chars` (no leading space or plus sign; the
/// result out of range is reported and `value` left as it was).
inline std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
#ifdef __EMSCRIPTEN__
    if (first == last || *first == ' ' || *first == '+' || *first == '\t' || *first == '\n')
        return {first, std::errc::invalid_argument};
    const std::string text(first, last);
    // No hexadecimal: from_chars's general format reads "0x1p3" as 0 followed by other text.
    const std::size_t digits = text[0] == '-' ? 1 : 0;
    if (text.size() > digits + 1 && text[digits] == '0' &&
        (text[digits + 1] == 'x' || text[digits + 1] == 'X')) {
        value = text[0] == '-' ? -0.0f : 0.0f;
        return {first + digits + 1, std::errc()};
    }
    char* end = nullptr;
    errno = 0;
    const float read = std::strtof(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* ptr = first + (end - text.c_str());
    if (errno == ERANGE) return {ptr, std::errc::result_out_of_range};
    value = read;
    return {ptr, std::errc()};
#else
    return std::from_chars(first, last, value);
#endif
}

}  // namespace Vantle
