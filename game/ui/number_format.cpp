#include "game/ui/number_format.h"

#include <cmath>
#include <cstdio>

namespace Vantle::Scripts::UI {

std::string NumberFormat::General(float amount) {
    const double value = amount;
    // Below 2^24 every whole float is exact, so it prints without a fraction or an exponent.
    if (std::nearbyint(value) == value && std::fabs(value) < 16777216.0)
        return std::to_string(static_cast<long long>(value));
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", value);
    return text;
}

std::string NumberFormat::Plus(int amount) {
    // '+' is a char, not a one-letter string: GCC 12 warns falsely (-Wrestrict) on "+" + a temporary
    // string (GCC bug 105651).
    return '+' + std::to_string(amount);
}

std::string NumberFormat::Level(int level) {
    return "LEVEL " + std::to_string(level);
}

}  // namespace Vantle::Scripts::UI
