#pragma once
// The photo as a file: a PNG (8-bit RGBA, alpha kept, so the capture's transparent background stays
// transparent) named after the local time, in the pictures folder.

#include <filesystem>
#include <string>

#include "engine/render/Texture.h"

namespace thornvale::dressup {

class PhotoFile {
public:
    // "Hero_yyyy-MM-dd_HH-mm-ss.png" of the local time now.
    static std::string Name();
    // The PNG bytes of a picture.
    static std::string Encode(const engine::Bitmap& picture);
    // Writes the picture into folder (made when missing) under Name(); the path written. Throws
    // std::runtime_error with the reason when it cannot.
    static std::filesystem::path Save(const engine::Bitmap& picture, const std::filesystem::path& folder);
};

}  // namespace thornvale::dressup
