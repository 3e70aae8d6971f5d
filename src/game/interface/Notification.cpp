/*
 * Keeps the list of pending notices and shows a badge's picture by it. Every call reads the stored
 * list afresh, so badges and callers share no state but the storage.
 */
#include "game/interface/Notification.h"

#include <algorithm>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/common/SecureStorage.h"

namespace thornvale {

std::vector<std::string> Notification::Notifications() {
    try {
        auto text = SecureStorage::GetString(StorageKey);
        if (!text) return {};
        // Text that is not JSON and JSON that is not an array of strings both throw and end in the
        // catch below.
        return nlohmann::json::parse(*text).get<std::vector<std::string>>();
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("The stored notices cannot be read and count as none: ") + error.what());
        return {};
    }
}

void Notification::SetNotifications(const std::vector<std::string>& notifications) {
    SecureStorage::SetString(StorageKey, nlohmann::json(notifications).dump());
}

// Ids stay unique and in order of arrival. If the stored text was unreadable, this replaces it
// with the new id alone.
void Notification::Add(const std::string& id) {
    auto notifications = Notifications();
    if (std::ranges::find(notifications, id) != notifications.end()) return;
    notifications.push_back(id);
    SetNotifications(notifications);
}

void Notification::Remove(const std::string& id) {
    auto notifications = Notifications();
    if (std::erase(notifications, id) == 0) return;
    SetNotifications(notifications);
}

void Notification::OnEnable() {
    auto* image = Image.Get();
    if (!image) return;
    const auto notifications = Notifications();
    image->SetEnabled(std::ranges::find(notifications, Id) != notifications.end());
}

}  // namespace thornvale
