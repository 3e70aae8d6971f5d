#pragma once
// The rewarded-video ad service, as the game and the dress-up mode call it: initialise with the
// application's identifier, register and unregister a listener, ask whether a placement is ready,
// show a placement. The service tells its listeners when a placement becomes ready, when it fails,
// when an ad starts and when it finishes (with how it ended).
//
// A phone build installs the store's service; the desktop and tests install one of their own.
// Main thread only; listeners are called from the frame, never from inside Show. Until a service is
// installed nothing is ever ready, and a show does nothing.

#include <memory>
#include <string>

namespace engine {

// How a shown ad ended; the values are what analytics and messages report.
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

class RewardedAdListener {
public:
    virtual ~RewardedAdListener() = default;
    virtual void OnAdReady(const std::string& placement) = 0;
    virtual void OnAdError(const std::string& message) = 0;
    virtual void OnAdStarted(const std::string& placement) = 0;
    virtual void OnAdFinished(const std::string& placement, ShowResult result) = 0;
};

class RewardedAds {
public:
    virtual ~RewardedAds() = default;

    // appId: the ad service's identifier of the application (seven digits, from the build
    // settings' "AdAppId"); an empty one leaves the service off (nothing is ever ready).
    virtual void Initialize(const std::string& appId) = 0;
    virtual void AddListener(RewardedAdListener& listener) = 0;
    virtual void RemoveListener(RewardedAdListener& listener) = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    virtual void Show(const std::string& placement) = 0;

    static RewardedAds& Current();
    // False until a service is installed (and after Install(nullptr)).
    static bool HasService();
    // Null puts back the service for which nothing is ever ready.
    static void Install(std::unique_ptr<RewardedAds> service);
};

}  // namespace engine
