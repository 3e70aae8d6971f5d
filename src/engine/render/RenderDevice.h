#pragma once
// What draws: the SDL renderer on a device, an offscreen software one headless. The platform
// installs one as Current before the first frame; with none (unit tests) nothing is drawn and
// textures are only sized.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    static inline RenderDevice* Current = nullptr;

    // Window (or offscreen target) size in pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Null with an error logged when the file cannot be read as an image.
    virtual std::shared_ptr<Texture> LoadTexture(const std::string& path) = 0;
    virtual std::shared_ptr<Texture> CreateTexture(const Bitmap& pixels) = 0;
    virtual void UpdateTexture(const Texture& texture, const Bitmap& pixels) = 0;
    // Frees the device's pixels; called by the Texture's owner when it is released.
    virtual void ReleaseTexture(std::uint32_t id) = 0;

    // A texture of that size to draw into with DrawToTexture (and then to draw like any other, except
    // that it replaces the pixels under it instead of blending: it is an opaque picture), or null
    // when the device has none (a test double). Its pixels go when the device loses its
    // textures; Generation then changes, so its owner knows to draw it again.
    virtual std::shared_ptr<Texture> CreateTarget(int /*width*/, int /*height*/) { return nullptr; }
    // The list drawn into the target, replacing what it held.
    virtual void DrawToTexture(const DrawList& /*list*/, const Texture& /*target*/) {}
    virtual std::uint32_t Generation() const { return 0; }

    virtual void Draw(const DrawList& list) = 0;
    // The pixels of the last frame drawn (read before Present). It stalls the GPU, so only
    // screenshots ask for it; ReadBacks counts the calls.
    virtual Bitmap ReadPixels() = 0;
    std::size_t ReadBacks() const { return _readBacks; }
    // Renders the list into an offscreen target of that size and returns its pixels, leaving the
    // frame on screen untouched: screenshots at any moment, and pictures made from draw lists. A device
    // that cannot draw offscreen (a test double) gives a transparent picture.
    virtual Bitmap DrawToBitmap(const DrawList& /*list*/, int width, int height) { return Bitmap(width, height); }
    virtual void Present() = 0;

protected:
    std::size_t _readBacks = 0;
};

}  // namespace engine
