/*
 * Lets only http and https addresses through to one replaceable opener. `Open` checks the address
 * with `IsWebAddress`, records it, then calls the opener and returns its answer. The opener and
 * the last address share one state object, which `Reset` replaces whole, so a recording opener has
 * to be set again after a reset.
 */
#include "platform/browser/web_browser.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "base/log.h"
#include "base/reset_registry.h"
#include "base/trace.h"

namespace Vantle::Platform {
namespace {

bool OpenWithSdl(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    Base::Log::Warning("The system could not open '" + address + "': " + SDL_GetError());
    return false;
}

struct BrowserState {
    WebBrowser::Opener opener = &OpenWithSdl;
    std::string lastOpened;
};

BrowserState& S() {
    static BrowserState s;
    return s;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // The length test comes first because `std::equal` reads as many characters of `text` as
    // `prefix` has.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

[[maybe_unused]] const bool resetJoined = Base::ResetRegistry::Join("WebBrowser", &WebBrowser::Reset);

}  // namespace

bool WebBrowser::IsWebAddress(std::string_view address) {
    std::string_view rest;
    if (StartsWithNoCase(address, "https://")) {
        rest = address.substr(8);
    } else if (StartsWithNoCase(address, "http://")) {
        rest = address.substr(7);
    } else {
        return false;
    }
    const bool clean = std::none_of(address.begin(), address.end(), [](char c) {
        return std::iscntrl(static_cast<unsigned char>(c)) || c == ' ';
    });
    // The host ends at the first slash, question mark or hash, or else at the end: a rest of
    // "host/x?y" gives "host", while "/x" gives an empty host and is refused.
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    return clean && !host.empty() && host.front() != '@';
}

bool WebBrowser::Open(const std::string& address) {
    if (!IsWebAddress(address)) {
        Base::Log::Warning("Refused to open '" + address + "': only http and https addresses are opened.");
        return false;
    }
    // Stored before the call, so it stays even when the opener fails; an empty opener gives false
    // instead of throwing.
    S().lastOpened = address;
    return S().opener && S().opener(address);
}

void WebBrowser::SetOpener(Opener opener) {
    S().opener = std::move(opener);
}

WebBrowser::Opener WebBrowser::Recording() {
    return [](const std::string& address) {
        Base::Log::Info("Web address opened (no browser in this run): " + address);
        if (Base::Trace::IsOpen()) Base::Trace::Write("web_address_opened", {{"address", address}});
        return true;
    };
}

const std::string& WebBrowser::LastOpened() {
    return S().lastOpened;
}

void WebBrowser::Reset() {
    S() = BrowserState{};
}

}  // namespace Vantle::Platform
