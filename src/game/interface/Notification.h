#pragma once
// A badge for a pending notice ("Trader", "Quest"). The notices are stored through the secure
// storage under "Notifications" as a JSON array of ids; a badge shows its picture when it becomes
// active and its id is stored, and does not update while it stays active.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

namespace thornvale {

class Notification : public engine::Component {
public:
    static constexpr const char* StorageKey = "Notifications";

    engine::Handle<engine::Image> Image;
    std::string Id;

    // Empty when nothing is stored, or (with a warning) when the stored text cannot be read.
    static std::vector<std::string> Notifications();
    static void SetNotifications(const std::vector<std::string>& notifications);
    // Each writes only when the list changes.
    static void Add(const std::string& id);
    static void Remove(const std::string& id);

protected:
    void OnEnable() override;
};

}  // namespace thornvale
