/*
 * Runs the desktop sharing service against a temporary folder, checking both the copy it saves and
 * the address it hands to the URL opener.
 */
#include "engine/services/Sharing.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Application.h"
#include "unit/support/TempDir.h"

namespace engine {
namespace {

TEST(SharingTest, TheDesktopGalleryIsAFolderPerAlbumAndSharingOpensTheFile) {
    testsupport::TempDir folder;
    const auto file = folder.Path() / "Hero_1.png";
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the copy reads them.
    std::ofstream(file, std::ios::binary) << "picture";
    DesktopSharing sharing(folder.Path() / "Pictures");
    const auto where = sharing.SaveToGallery(file, "Thornvale", "Hero_1");
    EXPECT_EQ(where, (folder.Path() / "Pictures" / "Thornvale" / "Hero_1.png").string());
    std::ifstream saved(where, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), "picture");
    // Saved again, the album keeps one picture of that title.
    EXPECT_EQ(sharing.SaveToGallery(file, "Thornvale", "Hero_1"), where);
    EXPECT_THROW(sharing.SaveToGallery(folder.Path() / "missing.png", "Thornvale", "Gone"), std::runtime_error);

    std::vector<std::string> opened;
    // The opener is static and outlives the test, while the lambda refers to a local vector; hence
    // the reset right after the call.
    Application::UrlOpener = [&opened](const std::string& url) { opened.push_back(url); };
    sharing.Share(file, "Sharing", "Made with #Thornvale!", "image/*");
    Application::UrlOpener = nullptr;
    EXPECT_EQ(opened, std::vector<std::string>{"file://" + file.string()});
}

}  // namespace
}  // namespace engine
