// Opening web addresses: only http and https reach the system, everything else is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/browser/web_browser.h"

namespace Vantle::Platform {
namespace {

class WebBrowserTest : public ::testing::Test {
protected:
    // The browser's state is static, so it is reset around each test. The opener records addresses
    // instead of launching anything, and it points at this fixture, so it must not stay set
    // afterwards.
    void SetUp() override {
        WebBrowser::Reset();
        WebBrowser::SetOpener([this](const std::string& address) {
            opened.push_back(address);
            return true;
        });
    }
    void TearDown() override { WebBrowser::Reset(); }
    std::vector<std::string> opened;
};

TEST_F(WebBrowserTest, WebAddressesReachTheSystem) {
    for (const char* address :
         {"https://vantle.example/privacy", "http://vantle.example", "HTTPS://Store.example/app?id=1"}) {
        EXPECT_TRUE(WebBrowser::Open(address)) << address;
    }
    EXPECT_EQ(opened.size(), 3u);
    // The scheme is matched whatever its case, and the address is kept exactly as given.
    EXPECT_EQ(WebBrowser::LastOpened(), "HTTPS://Store.example/app?id=1");
}

TEST_F(WebBrowserTest, OtherSchemesAndMalformedAddressesAreRefused) {
    // Beyond foreign schemes, these cover a missing host, a user part with an empty name, blanks
    // and line breaks, a leading space, and a scheme that merely begins with https.
    for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)", "market://details?id=x",
                                "https://", "https:///path", "https://@host", "http://host/a b",
                                "http://host/\nrm", "ftp://host", " https://host", "httpsx://host"}) {
        EXPECT_FALSE(WebBrowser::Open(address)) << address;
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(WebBrowser::LastOpened(), "");
}

TEST_F(WebBrowserTest, AFailingSystemOpenerIsReported) {
    WebBrowser::SetOpener([](const std::string&) { return false; });
    EXPECT_FALSE(WebBrowser::Open("https://vantle.example"));
}

}  // namespace
}  // namespace Vantle::Platform
