// Which addresses the HTTP client fetches: https anywhere, plain http only on loopback, with the host
// read the way the request will read it.

#include <gtest/gtest.h>

#include "engine/net/WebAddress.h"

namespace engine {
namespace {

TEST(WebAddressTest, HttpsAnywhereAndPlainHttpOnlyOnLoopback) {
    const std::vector<std::pair<const char*, bool>> cases{
        {"https://cdn.example.com/GameParams.bin", true},
        {"HTTPS://CDN.EXAMPLE.COM:8443/a?b=c", true},
        {"https://user:secret@cdn.example.com/", true},
        {"http://127.0.0.1:8080/config", true},
        {"http://127.200.3.4/", true},
        {"http://localhost/GameParams.bin", true},
        {"http://LocalHost:99/", true},
        {"HTTP://[::1]:8000/config", true},
        {"http://[0:0:0:0:0:0:0:1]/", true},
        {"http://designer:pw@127.0.0.1/", true},
        // Plain http anywhere else can be swapped on the way.
        {"http://cdn.example.com/GameParams.bin", false},
        {"http://127.0.0.1.evil.com/", false},
        {"http://localhost.evil.com/", false},
        {"http://localhost@evil.com/", false},
        {"http://127.0.0.1:80@evil.com/", false},
        {"http://evil.com/?host=127.0.0.1", false},
        {"http://evil.com#@127.0.0.1/", false},
        {"http://128.0.0.1/", false},
        {"http://[::2]/", false},
        {"http://[::ffff:127.0.0.1]/", false},
        {"http://10.0.0.1/", false},
        // Not web addresses at all.
        {"ftp://127.0.0.1/GameParams.bin", false},
        {"file:///etc/passwd", false},
        {"cdn.example.com/GameParams.bin", false},
        {"", false},
    };
    for (const auto& [url, allowed] : cases) {
        SCOPED_TRACE(url);
        EXPECT_EQ(WebAddress::Refusal(url).empty(), allowed) << WebAddress::Refusal(url);
    }
}

TEST(WebAddressTest, TheRefusalSaysWhatIsWrong) {
    EXPECT_EQ(WebAddress::Refusal("http://cdn.example.com/"),
              "plain http is fetched only from this machine; use https");
    EXPECT_EQ(WebAddress::Refusal("ftp://cdn.example.com/"), "only https addresses are fetched");
    EXPECT_EQ(WebAddress::Refusal("no address"), "not a web address");
}

}  // namespace
}  // namespace engine
