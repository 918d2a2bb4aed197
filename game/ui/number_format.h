#pragma once
#include <string>

namespace Vantle::Scripts::UI {

/// How the screens write numbers.
struct NumberFormat {
    /// A money amount in the general format: whole amounts as plain integers (1250 prints "1250"),
    /// others with up to seven significant digits.
    static std::string General(float amount);
    /// A reward as a plus sign and the number ("+110").
    static std::string Plus(int amount);
    /// A level's label on the screens ("LEVEL 9").
    static std::string Level(int level);
};

}  // namespace Vantle::Scripts::UI
