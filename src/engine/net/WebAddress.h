#pragma once
// Which addresses the HTTP client may fetch: https anywhere, plain http only on this machine's own
// loopback (127.0.0.0/8, ::1, localhost), where tests and a designer's local server run. Anything
// fetched over plain http elsewhere could be swapped on the way by whoever runs the network.
//
// The address is parsed by curl's own URL parser, the one that later makes the request, so no
// reading of userinfo, ports or brackets here can differ from the host that is contacted.

#include <string>
#include <string_view>

namespace engine {

class WebAddress {
public:
    // Why url must not be fetched; empty when it may be.
    static std::string Refusal(const std::string& url);
    // A host as a URL names it (IPv6 in brackets): "localhost", 127.x.y.z or [::1], in any case.
    static bool IsLoopbackHost(std::string_view host);
};

}  // namespace engine
