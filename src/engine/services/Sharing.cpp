/*
 * Keeps the process's single sharing service in a function-local static and implements the desktop
 * version on top of plain files. A call through Current reaches whatever Install put there, or a
 * DesktopSharing created on demand. Saving reports file system errors as exceptions that carry the
 * system's message.
 */
#include "engine/services/Sharing.h"

#include <stdexcept>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::unique_ptr<Sharing>& InstalledSharing() {
    static std::unique_ptr<Sharing> service;
    return service;
}

}  // namespace

Sharing& Sharing::Current() {
    auto& service = InstalledSharing();
    // Also runs after Install(nullptr) has emptied the slot, so the dereference below always has a
    // service.
    if (!service) service = std::make_unique<DesktopSharing>(DataFolder::Path() / "Pictures");
    return *service;
}

// The replaced service is destroyed here, so a reference obtained earlier from Current must not be
// used afterwards.
void Sharing::Install(std::unique_ptr<Sharing> service) { InstalledSharing() = std::move(service); }

std::string DesktopSharing::SaveToGallery(const std::filesystem::path& file, const std::string& album,
                                          const std::string& title) {
    const auto folder = _pictures / album;
    std::error_code error;
    // A folder that already exists is not an error.
    std::filesystem::create_directories(folder, error);
    if (error) throw std::runtime_error("Cannot make the album folder " + folder.string() + ": " + error.message());
    // File "shot.png" with title "Look" becomes "Look.png"; saving under that title again
    // overwrites it.
    const auto target = folder / (title + file.extension().string());
    std::filesystem::copy_file(file, target, std::filesystem::copy_options::overwrite_existing, error);
    if (error) throw std::runtime_error("Cannot save the picture to " + target.string() + ": " + error.message());
    return target.string();
}

void DesktopSharing::Share(const std::filesystem::path& file, const std::string& subject, const std::string& text,
                           const std::string& mimeType) {
    Log::Info(subject + ": " + text + " " + file.string() + " (" + mimeType + ")");
    Application::OpenURL("file://" + file.string());
}

}  // namespace engine
