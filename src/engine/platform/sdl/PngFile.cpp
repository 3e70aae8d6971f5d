/*
 * Converts between image files and bitmaps of four bytes per pixel in R, G, B, A order. Both
 * directions go through a temporary SDL surface, which is freed before returning, and report
 * failure by return value and log instead of throwing.
 */
#include "engine/platform/sdl/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Log.h"

namespace engine {

std::optional<Bitmap> PngFile::Read(const std::filesystem::path& path) {
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded) {
        Log::Error("Cannot read the image " + path.string() + ": " + IMG_GetError());
        return std::nullopt;
    }
    // Whatever layout the file had (palette, RGB without alpha), the copy below can then count on
    // four bytes per pixel.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error("Cannot convert the image " + path.string() + ": " + SDL_GetError());
        return std::nullopt;
    }
    Bitmap bitmap(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface row may be padded: its pitch can exceed width * 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(bitmap.At(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * rgba->pitch,
                    std::size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return bitmap;
}

bool PngFile::Write(const Bitmap& bitmap, const std::filesystem::path& path) {
    // The surface borrows the bitmap's pixels, so freeing it leaves them alone; saving only reads
    // them, which is why the const_cast is acceptable.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.Pixels.data()), bitmap.Width, bitmap.Height,
                                           32, bitmap.Width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("Cannot write the image " + path.string() + ": " + SDL_GetError());
        return false;
    }
    const bool written = IMG_SavePNG(surface, path.string().c_str()) == 0;
    if (!written) Log::Error("Cannot write the image " + path.string() + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return written;
}

}  // namespace engine
