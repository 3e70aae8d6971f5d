#pragma once
// The render device over an SDL renderer: a window's renderer on a device, a software renderer over
// a surface headless. Draw lists become SDL_RenderGeometry calls; the grayscale shading draws a
// grey copy of the texture, made when first asked for; a list's colour grading goes through the
// frame's pixels in memory. Every texture keeps what it was made from (its file, or a copy of its
// pixels), so a lost render device is survived by uploading them again.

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
        // Loaded textures come back from their file; made ones from the copy of their pixels.
        std::string Path;
        std::optional<Bitmap> Pixels;
    };

    std::shared_ptr<Texture> Add(Entry entry, int width, int height);
    std::optional<Bitmap> SourcePixels(const Entry& entry) const;
    SDL_Texture* Upload(const Bitmap& pixels) const;
    SDL_Texture* TextureFor(std::uint32_t id, bool gray);
    // Grades the pixels drawn so far.
    void Grade(const ColorGrade& grade);

    SDL_Renderer* _renderer;
    std::unordered_map<std::uint32_t, Entry> _textures;
    std::uint32_t _lastId = 0;
    // Released textures reach the device through this while it lives, and do nothing after.
    std::shared_ptr<SdlRenderDevice*> _self;
    // Vertex colours as bytes (r, g, b, a), the form SDL takes them in.
    std::vector<std::array<std::uint8_t, 4>> _colors;
    // The graded frame on its way back to the target, kept while the target's size stays.
    SDL_Texture* _graded = nullptr;
    int _gradedWidth = 0;
    int _gradedHeight = 0;
};

}  // namespace engine
