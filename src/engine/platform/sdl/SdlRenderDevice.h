#pragma once
// The render device over an SDL renderer: a window's renderer on a device, a software renderer over
// a surface headless. Draw lists become SDL_RenderGeometry calls, one a batch; the grayscale shading
// draws a grey copy of the texture, made when first asked for. A list's colour grading never reads
// the frame back: it is linear in the colour, so flat colour is graded through its vertex colours
// and the background (exact, as blending is linear too), and a texture is drawn from a graded copy
// of it (exact under a grey vertex tint; under a coloured one, the tint is applied after the grade
// instead of before). Every texture keeps what it was made from (its file, a copy of its pixels, or
// the list last drawn into a target), so a lost render device is survived by uploading them again,
// and a target's graded copy is its list drawn again, graded.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlRenderDevice : public RenderDevice {
public:
    // The renderer stays the caller's; it must outlive this device.
    explicit SdlRenderDevice(SDL_Renderer* renderer);
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    int Width() const override;
    int Height() const override;

    std::shared_ptr<Texture> LoadTexture(const std::string& path) override;
    std::shared_ptr<Texture> CreateTexture(const Bitmap& pixels) override;
    // The pixels must have the texture's size.
    void UpdateTexture(const Texture& texture, const Bitmap& pixels) override;
    void ReleaseTexture(std::uint32_t id) override;

    std::shared_ptr<Texture> CreateTarget(int width, int height) override;
    void DrawToTexture(const DrawList& list, const Texture& target) override;
    std::uint32_t Generation() const override { return _generation; }

    void Draw(const DrawList& list) override;
    Bitmap ReadPixels() override;
    Bitmap DrawToBitmap(const DrawList& list, int width, int height) override;
    void Present() override;

    // After the renderer lost its textures (SDL_RENDER_DEVICE_RESET): makes every one again.
    void RestoreTextures();

private:
    struct Entry {
        SDL_Texture* Normal = nullptr;
        SDL_Texture* Gray = nullptr;
        // The colours graded by GradedBy, for graded frames.
        SDL_Texture* Graded = nullptr;
        ColorGrade GradedBy;
        // Loaded textures come back from their file; made ones from the copy of their pixels.
        std::string Path;
        std::optional<Bitmap> Pixels;
        // A target holds what was last drawn into it.
        bool Target = false;
        int Width = 0;
        int Height = 0;
        std::optional<DrawList> Content;
    };

    std::shared_ptr<Texture> Add(Entry entry, int width, int height);
    std::optional<Bitmap> SourcePixels(const Entry& entry) const;
    SDL_Texture* Upload(const Bitmap& pixels) const;
    SDL_Texture* MakeTarget(int width, int height) const;
    // The texture as a batch draws it: as it is, its grey copy, or graded (saturation and tint),
    // the copies made when first asked for.
    SDL_Texture* TextureFor(std::uint32_t id, Shading mode, const ColorGrade* grade);
    SDL_Texture* GradedCopy(const Entry& entry, const ColorGrade& grade);
    // The copies made from a texture's pixels, dropped when they change.
    static void DropCopies(Entry& entry);

    SDL_Renderer* _renderer;
    std::unordered_map<std::uint32_t, Entry> _textures;
    std::uint32_t _lastId = 0;
    // Released textures reach the device through this while it lives, and do nothing after.
    std::shared_ptr<SdlRenderDevice*> _self;
    // Vertex colours as bytes (r, g, b, a), the form SDL takes them in.
    std::vector<std::array<std::uint8_t, 4>> _colors;
    std::uint32_t _generation = 0;
};

}  // namespace engine
