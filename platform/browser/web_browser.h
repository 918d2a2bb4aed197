#pragma once
// Opens web addresses (the privacy policy, the store page) in the system's browser. Only http and
// https addresses are opened: an address comes from settings, and anything else (file:, javascript:,
// an app's own scheme) could make the device run or show something the game never meant to.
#include <functional>
#include <string>
#include <string_view>

namespace Vantle::Platform {

/// Static service over the system's address opener. Main thread only.
class WebBrowser {
public:
    /// What hands an address to the system: SDL's opener by default; headless runs and tests put a
    /// recording stand-in here. Returns whether the system took the address.
    using Opener = std::function<bool(const std::string& address)>;

    /// Opens `address` when it is a well-formed http or https address; any other address is refused
    /// with a log line naming it. Returns true when the opener took it.
    static bool Open(const std::string& address);
    /// Whether `address` is an http or https address with a host and no blanks or control characters.
    static bool IsWebAddress(std::string_view address);
    /// Replaces the opener (headless runs, tests).
    static void SetOpener(Opener opener);
    /// An opener that only logs and remembers the address, for runs that must not start a browser.
    static Opener Recording();
    /// The last address handed to the opener, or empty.
    static const std::string& LastOpened();
    /// Back to SDL's opener with nothing opened (shutdown and tests).
    static void Reset();
};

}  // namespace Vantle::Platform
