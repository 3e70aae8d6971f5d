/*
 * Holds the process's single ad service, which starts as an object that does nothing, so callers
 * can use Current without a null check.
 */
#include "engine/services/RewardedAds.h"

namespace engine {
namespace {

// No ad service: nothing is ever ready, and a show fails at once.
class NoAds : public RewardedAds {
public:
    void Initialize(const std::string&) override {}
    void AddListener(RewardedAdListener&) override {}
    void RemoveListener(RewardedAdListener&) override {}
    bool IsReady(const std::string&) const override { return false; }
    void Show(const std::string&) override {}
};

std::unique_ptr<RewardedAds>& Installed() {
    static std::unique_ptr<RewardedAds> service = std::make_unique<NoAds>();
    return service;
}

}  // namespace

RewardedAds& RewardedAds::Current() { return *Installed(); }

bool RewardedAds::HasService() { return dynamic_cast<NoAds*>(Installed().get()) == nullptr; }

void RewardedAds::Install(std::unique_ptr<RewardedAds> service) {
    // Null brings NoAds back, which keeps the pointer non-null for Current. The previous service
    // is destroyed here, so references taken from Current earlier end with it.
    Installed() = service ? std::move(service) : std::make_unique<NoAds>();
}

}  // namespace engine
