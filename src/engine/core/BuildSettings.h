#pragma once
// The settings a build is made with: the addresses and ids of the outside services. They live in
// config.json of the assets, or in the file that THORNVALE_CONFIG names (a staging server, a test).
// Each member may be empty, which turns its service off; a member absent from the file is empty.

#include <filesystem>
#include <string>

namespace engine {

class BuildSettings {
public:
    // The remote-configuration address.
    std::string RemoteConfigUrl;
    // The analytics collector's address.
    std::string AnalyticsUrl;
    // Scheme and host of the spreadsheet export service.
    std::string SpreadsheetHost;
    // The ad service's application id (seven digits).
    std::string AdAppId;
    // The package id the store page link names.
    std::string StorePackage;
    // The product's name as players see it ("Made with #Thornvale!", the photo album).
    std::string ProductName;

    // Read on first use. A missing or unreadable file, or one not of this form, throws
    // std::runtime_error naming the file; the next call tries again.
    static const BuildSettings& Current();
    // Replaces the current settings (a platform that has its own, a test).
    static void Set(BuildSettings settings);
    // THORNVALE_CONFIG when set, else config.json in the assets.
    static std::filesystem::path File();
    static BuildSettings Load(const std::filesystem::path& file);

    template <class V>
    void Visit(V& v) {
        v("RemoteConfigUrl", RemoteConfigUrl);
        v("AnalyticsUrl", AnalyticsUrl);
        v("SpreadsheetHost", SpreadsheetHost);
        v("AdAppId", AdAppId);
        v("StorePackage", StorePackage);
        v("ProductName", ProductName);
    }
};

}  // namespace engine
