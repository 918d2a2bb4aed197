/*
 * Converts advertising enums to text and parses the fill and viewer words. Matching is exact and
 * case-sensitive, and an unknown word returns false without touching the output, so the caller
 * keeps its earlier value.
 */
#include "platform/ads/ad_network.h"
#include "platform/ads/local_ad_network_settings.h"

namespace Vantle::Platform {

const char* ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
    }
    // Reached only by a value outside the enum. Having no default case lets the compiler warn when
    // a new format has no word.
    return "?";
}

bool ParseAdFill(const std::string& text, AdFill& out) {
    if (text == "fill")
        out = AdFill::Fill;
    else if (text == "nofill")
        out = AdFill::NoFill;
    else if (text == "fail")
        out = AdFill::Fail;
    else if (text == "skip")
        out = AdFill::Skip;
    else
        return false;
    return true;
}

bool ParseAdViewer(const std::string& text, AdViewer& out) {
    if (text == "watch")
        out = AdViewer::Watch;
    else if (text == "cancel")
        out = AdViewer::Cancel;
    else if (text == "click")
        out = AdViewer::Click;
    else
        return false;
    return true;
}

}  // namespace Vantle::Platform
