#pragma once
// The platform's share sheet and photo gallery, for pictures written as files. A phone hands the
// file to its own services (its share sheet; its gallery, in an album); a desktop has neither, so
// DesktopSharing copies a picture for the gallery into a pictures folder and opens a shared one with
// the system's opener.

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Sharing {
public:
    virtual ~Sharing() = default;

    // The installed service; until one is, the desktop's over the data folder's "Pictures".
    static Sharing& Current();
    static void Install(std::unique_ptr<Sharing> service);

    // Puts the picture into the gallery's album under title. Returns where it went when the player
    // should be told (a desktop folder), else empty; throws std::runtime_error with the gallery's
    // reason when it cannot.
    virtual std::string SaveToGallery(const std::filesystem::path& file, const std::string& album,
                                      const std::string& title) = 0;
    // Offers the file to the share sheet with a subject and a text; mimeType is the kind of file
    // ("image/*").
    virtual void Share(const std::filesystem::path& file, const std::string& subject, const std::string& text,
                       const std::string& mimeType) = 0;
};

class DesktopSharing : public Sharing {
public:
    explicit DesktopSharing(std::filesystem::path pictures) : _pictures(std::move(pictures)) {}

    // Copies the file to <pictures>/<album>/<title><its extension>, an album being a folder; the path.
    std::string SaveToGallery(const std::filesystem::path& file, const std::string& album,
                              const std::string& title) override;
    // Logs the subject, the text and the file, and opens the file with the system's opener.
    void Share(const std::filesystem::path& file, const std::string& subject, const std::string& text,
               const std::string& mimeType) override;

private:
    std::filesystem::path _pictures;
};

}  // namespace engine
