/*
 * Measures text and blends it into bitmaps with fonts opened on demand. FindFonts picks the folder
 * handed to the constructor, and every other call gets its font from the cache behind Font, keyed
 * by size and weight. A font that cannot be opened does not stop the game: measuring falls back to
 * simple values and drawing does nothing.
 */
#include "engine/platform/sdl/SdlFontEngine.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

constexpr const char* RegularFile = "DejaVuSans.ttf";
constexpr const char* BoldFile = "DejaVuSans-Bold.ttf";

}  // namespace

// Both weights must be in the same folder; one with only the regular file is passed over. The
// error_code form of exists makes a folder that cannot be examined count as lacking the fonts
// instead of throwing.
std::filesystem::path SdlFontEngine::FindFonts() {
    std::vector<std::filesystem::path> folders{Resources::Root() / "fonts"};
#ifdef THORNVALE_FONTS_DIR
    folders.emplace_back(THORNVALE_FONTS_DIR);
#endif
    folders.emplace_back("/usr/share/fonts/truetype/dejavu");
    std::error_code error;
    for (const auto& folder : folders)
        if (std::filesystem::exists(folder / RegularFile, error) && std::filesystem::exists(folder / BoldFile, error))
            return folder;
    throw std::runtime_error(std::string("The font ") + RegularFile +
                             " was not found (scripts/setup.sh installs fonts-dejavu-core).");
}

SdlFontEngine::SdlFontEngine(std::filesystem::path folder) : _folder(std::move(folder)) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("Cannot start SDL_ttf: ") + TTF_GetError());
}

SdlFontEngine::~SdlFontEngine() {
    // Fonts have to be closed before TTF_Quit; entries left null by a failed open are skipped.
    for (auto& [key, font] : _fonts)
        if (font) TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* SdlFontEngine::Font(int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 1, 1000);
    // The null entry stays in the cache after a failed open, so the file is not tried, nor the
    // error logged, again for that size and weight.
    auto [found, added] = _fonts.try_emplace({pixelSize, bold}, nullptr);
    if (added) {
        const auto path = _folder / (bold ? BoldFile : RegularFile);
        found->second = TTF_OpenFont(path.string().c_str(), pixelSize);
        if (!found->second) Log::Error("Cannot open the font " + path.string() + ": " + TTF_GetError());
    }
    return found->second;
}

float SdlFontEngine::Measure(std::string_view utf8, int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    if (!font || utf8.empty()) return 0;
    int width = 0;
    // Copied into a string because a string_view need not end in a zero byte, which SDL_ttf relies
    // on.
    TTF_SizeUTF8(font, std::string(utf8).c_str(), &width, nullptr);
    return float(width);
}

int SdlFontEngine::LineHeight(int pixelSize) {
    // The regular weight sets the line height for bold text as well; without a font the pixel size
    // stands in.
    TTF_Font* font = Font(pixelSize, false);
    return font ? TTF_FontLineSkip(font) : pixelSize;
}

int SdlFontEngine::Ascent(int pixelSize) {
    TTF_Font* font = Font(pixelSize, false);
    return font ? TTF_FontAscent(font) : pixelSize;
}

// x and y place the top left corner of the rendered run, not its baseline, and may be negative.
void SdlFontEngine::Draw(Bitmap& target, std::string_view utf8, int pixelSize, Color color, int x, int y, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    if (!font || utf8.empty() || color.a <= 0) return;
    // Rendered in opaque white because only the alpha of the result is used, as coverage; the
    // color is applied in the blend below.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, std::string(utf8).c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return;
    SDL_Surface* glyphs = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!glyphs) return;
    SDL_LockSurface(glyphs);
    const float r = std::clamp(color.r, 0.0f, 1.0f) * 255, g = std::clamp(color.g, 0.0f, 1.0f) * 255,
                b = std::clamp(color.b, 0.0f, 1.0f) * 255, alpha = std::clamp(color.a, 0.0f, 1.0f);
    // Clips the run to the bitmap: at x = -10 the first 10 columns are skipped, and at x = 90 in a
    // bitmap 100 wide at most 10 are drawn. A run wholly outside leaves an empty range.
    const int left = std::max(0, -x), top = std::max(0, -y);
    const int right = std::min(glyphs->w, target.Width - x), bottom = std::min(glyphs->h, target.Height - y);
    for (int row = top; row < bottom; ++row) {
        const auto* source = static_cast<const std::uint8_t*>(glyphs->pixels) + std::size_t(row) * glyphs->pitch;
        for (int column = left; column < right; ++column) {
            const float coverage = source[column * 4 + 3] / 255.0f * alpha;
            if (coverage <= 0) continue;
            // Straight-alpha "over": the run on top of whatever the bitmap already holds.
            std::uint8_t* pixel = target.At(x + column, y + row);
            const float below = pixel[3] / 255.0f * (1 - coverage);
            // Above 0 here, since coverage is, so the divisions are valid. White at coverage 0.5
            // over opaque black gives out 1 and channels of 128; over an empty pixel it keeps full
            // white with alpha 128.
            const float out = coverage + below;
            pixel[0] = static_cast<std::uint8_t>((r * coverage + pixel[0] * below) / out + 0.5f);
            pixel[1] = static_cast<std::uint8_t>((g * coverage + pixel[1] * below) / out + 0.5f);
            pixel[2] = static_cast<std::uint8_t>((b * coverage + pixel[2] * below) / out + 0.5f);
            pixel[3] = static_cast<std::uint8_t>(out * 255 + 0.5f);
        }
    }
    SDL_UnlockSurface(glyphs);
    SDL_FreeSurface(glyphs);
}

}  // namespace engine
