/*
 * Judges an address by its scheme and host alone. Refusal lets curl split the address and asks
 * IsLoopbackHost only for plain http. HttpClient::Start calls it before a request begins and uses
 * the returned text as the request's error.
 */
#include "engine/net/WebAddress.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <optional>

namespace engine {
namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

std::optional<std::string> Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return std::nullopt;
    std::string out = text;
    curl_free(text);
    return out;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char matters: std::tolower is undefined for negative values other than EOF.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

bool WebAddress::IsLoopbackHost(std::string_view host) {
    std::string name = Lower(host);
    if (name == "localhost") return true;
    if (name.size() > 2 && name.front() == '[' && name.back() == ']') {
        in6_addr address{};
        // Compares the parsed bytes, not the spelling, so [0:0:0:0:0:0:0:1] matches as [::1] does.
        return inet_pton(AF_INET6, name.substr(1, name.size() - 2).c_str(), &address) == 1 &&
               std::memcmp(&address, &in6addr_loopback, sizeof address) == 0;
    }
    // inet_pton takes only the four-part decimal form, which is the form curl reduces others to.
    in_addr address{};
    return inet_pton(AF_INET, name.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

std::string WebAddress::Refusal(const std::string& url) {
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    // With no flags set curl does not guess a scheme, so a bare host name is refused here.
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return "not a web address";
    auto scheme = Part(parsed.get(), CURLUPART_SCHEME);
    auto host = Part(parsed.get(), CURLUPART_HOST);
    if (!scheme || !host) return "not a web address";
    std::string lowered = Lower(*scheme);
    if (lowered == "https") return {};
    if (lowered != "http") return "only https addresses are fetched";
    if (!IsLoopbackHost(*host)) return "plain http is fetched only from this machine; use https";
    return {};
}

}  // namespace engine
