#include "engine/platform/sdl/SdlRenderDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/platform/sdl/PngFile.h"

namespace engine {
namespace {

std::uint8_t Byte(float channel) { return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

Bitmap Grayscale(Bitmap pixels) {
    for (std::size_t i = 0; i + 3 < pixels.Pixels.size(); i += 4) {
        auto* p = &pixels.Pixels[i];
        const auto luma = static_cast<std::uint8_t>((p[0] * 299 + p[1] * 587 + p[2] * 114 + 500) / 1000);
        p[0] = p[1] = p[2] = luma;
    }
    return pixels;
}

// Each pixel moved from its grey (luma) by the saturation, then multiplied by the tint.
void ApplyGrade(Bitmap& pixels, const ColorGrade& grade) {
    const float tint[3] = {grade.Tint.r / 255.0f, grade.Tint.g / 255.0f, grade.Tint.b / 255.0f};
    for (std::size_t i = 0; i + 3 < pixels.Pixels.size(); i += 4) {
        auto* p = &pixels.Pixels[i];
        const float luma = (p[0] * 299 + p[1] * 587 + p[2] * 114) / 1000.0f;
        for (int c = 0; c < 3; ++c) p[c] = Byte((luma + (p[c] - luma) * grade.Saturation) * tint[c]);
    }
}

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer)
    : _renderer(renderer), _self(std::make_shared<SdlRenderDevice*>(this)) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderDevice::~SdlRenderDevice() {
    if (_graded) SDL_DestroyTexture(_graded);
    for (auto& [id, entry] : _textures) {
        if (entry.Normal) SDL_DestroyTexture(entry.Normal);
        if (entry.Gray) SDL_DestroyTexture(entry.Gray);
    }
}

int SdlRenderDevice::Width() const {
    int width = 0;
    SDL_GetRendererOutputSize(_renderer, &width, nullptr);
    return width;
}

int SdlRenderDevice::Height() const {
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, nullptr, &height);
    return height;
}

SDL_Texture* SdlRenderDevice::Upload(const Bitmap& pixels) const {
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.Width, pixels.Height);
    if (!texture) {
        Log::Error(std::string("Cannot create a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, pixels.Pixels.data(), pixels.Width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

std::shared_ptr<Texture> SdlRenderDevice::Add(Entry entry, int width, int height) {
    const std::uint32_t id = ++_lastId;
    _textures.emplace(id, std::move(entry));
    std::weak_ptr<SdlRenderDevice*> device = _self;
    return std::shared_ptr<Texture>(new Texture{id, width, height}, [device](Texture* texture) {
        if (auto alive = device.lock()) (*alive)->ReleaseTexture(texture->Id);
        delete texture;
    });
}

std::shared_ptr<Texture> SdlRenderDevice::LoadTexture(const std::string& path) {
    auto pixels = PngFile::Read(path);
    if (!pixels) return nullptr;
    SDL_Texture* texture = Upload(*pixels);
    if (!texture) return nullptr;
    return Add({texture, nullptr, path, std::nullopt}, pixels->Width, pixels->Height);
}

std::shared_ptr<Texture> SdlRenderDevice::CreateTexture(const Bitmap& pixels) {
    if (pixels.Width <= 0 || pixels.Height <= 0) {
        Log::Error("Cannot create a texture of " + std::to_string(pixels.Width) + "x" + std::to_string(pixels.Height) +
                   " pixels.");
        return nullptr;
    }
    SDL_Texture* texture = Upload(pixels);
    if (!texture) return nullptr;
    return Add({texture, nullptr, {}, pixels}, pixels.Width, pixels.Height);
}

void SdlRenderDevice::UpdateTexture(const Texture& texture, const Bitmap& pixels) {
    auto found = _textures.find(texture.Id);
    if (found == _textures.end()) return;
    if (pixels.Width != texture.Width || pixels.Height != texture.Height) {
        Log::Error("A texture of " + std::to_string(texture.Width) + "x" + std::to_string(texture.Height) +
                   " cannot take pixels of " + std::to_string(pixels.Width) + "x" + std::to_string(pixels.Height) + ".");
        return;
    }
    Entry& entry = found->second;
    if (entry.Normal) SDL_UpdateTexture(entry.Normal, nullptr, pixels.Pixels.data(), pixels.Width * 4);
    if (entry.Gray) {
        SDL_DestroyTexture(entry.Gray);
        entry.Gray = nullptr;
    }
    entry.Path.clear();
    entry.Pixels = pixels;
}

void SdlRenderDevice::ReleaseTexture(std::uint32_t id) {
    auto found = _textures.find(id);
    if (found == _textures.end()) return;
    if (found->second.Normal) SDL_DestroyTexture(found->second.Normal);
    if (found->second.Gray) SDL_DestroyTexture(found->second.Gray);
    _textures.erase(found);
}

std::optional<Bitmap> SdlRenderDevice::SourcePixels(const Entry& entry) const {
    if (entry.Pixels) return entry.Pixels;
    return PngFile::Read(entry.Path);
}

SDL_Texture* SdlRenderDevice::TextureFor(std::uint32_t id, bool gray) {
    auto found = _textures.find(id);
    if (found == _textures.end()) return nullptr;
    Entry& entry = found->second;
    if (!gray) return entry.Normal;
    if (!entry.Gray)
        if (auto pixels = SourcePixels(entry)) entry.Gray = Upload(Grayscale(std::move(*pixels)));
    return entry.Gray;
}

void SdlRenderDevice::RestoreTextures() {
    // Remade at the next graded frame.
    if (_graded) SDL_DestroyTexture(_graded);
    _graded = nullptr;
    for (auto& [id, entry] : _textures) {
        if (entry.Normal) SDL_DestroyTexture(entry.Normal);
        if (entry.Gray) SDL_DestroyTexture(entry.Gray);
        entry.Gray = nullptr;
        auto pixels = SourcePixels(entry);
        entry.Normal = pixels ? Upload(*pixels) : nullptr;
    }
}

void SdlRenderDevice::Draw(const DrawList& list) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, Byte(list.Background.r), Byte(list.Background.g), Byte(list.Background.b),
                           Byte(list.Background.a));
    SDL_RenderClear(_renderer);
    const auto& batches = list.Batches();
    for (std::size_t index = 0; index < batches.size(); ++index) {
        if (list.Grade && index == list.Grade->Batches) Grade(*list.Grade);
        const auto& batch = batches[index];
        if (batch.Vertices.empty() || batch.Indices.empty()) continue;
        SDL_Texture* texture = nullptr;
        if (batch.TextureId != 0) {
            texture = TextureFor(batch.TextureId, batch.Mode == Shading::Grayscale);
            // A released texture draws nothing rather than a flat box.
            if (!texture) continue;
        }
        if (batch.Clip) {
            // SDL reads an empty clip rectangle as no clipping at all.
            if (batch.Clip->Width <= 0 || batch.Clip->Height <= 0) continue;
            const SDL_Rect clip{batch.Clip->X, batch.Clip->Y, batch.Clip->Width, batch.Clip->Height};
            SDL_RenderSetClipRect(_renderer, &clip);
        } else {
            SDL_RenderSetClipRect(_renderer, nullptr);
        }
        _colors.resize(batch.Vertices.size());
        for (std::size_t i = 0; i < batch.Vertices.size(); ++i) {
            const Color& tint = batch.Vertices[i].Tint;
            _colors[i] = {Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a)};
        }
        const auto* first = batch.Vertices.data();
        SDL_RenderGeometryRaw(_renderer, texture, &first->Position.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(_colors.data()), sizeof(_colors[0]), &first->Uv.x,
                              sizeof(Vertex), static_cast<int>(batch.Vertices.size()), batch.Indices.data(),
                              static_cast<int>(batch.Indices.size()), sizeof(int));
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    if (list.Grade && list.Grade->Batches >= batches.size()) Grade(*list.Grade);
}

void SdlRenderDevice::Grade(const ColorGrade& grade) {
    // The renderer has no shaders: the frame goes through memory and back, which costs a copy of it
    // each way only on frames that ask for it.
    SDL_RenderSetClipRect(_renderer, nullptr);
    Bitmap pixels = ReadPixels();
    if (pixels.Width <= 0 || pixels.Height <= 0) return;
    ApplyGrade(pixels, grade);
    if (_graded && (_gradedWidth != pixels.Width || _gradedHeight != pixels.Height)) {
        SDL_DestroyTexture(_graded);
        _graded = nullptr;
    }
    if (!_graded) {
        _graded = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, pixels.Width,
                                    pixels.Height);
        if (!_graded) {
            Log::Error(std::string("Cannot grade the frame: ") + SDL_GetError());
            return;
        }
        SDL_SetTextureBlendMode(_graded, SDL_BLENDMODE_NONE);
        _gradedWidth = pixels.Width;
        _gradedHeight = pixels.Height;
    }
    SDL_UpdateTexture(_graded, nullptr, pixels.Pixels.data(), pixels.Width * 4);
    SDL_RenderCopy(_renderer, _graded, nullptr, nullptr);
}

Bitmap SdlRenderDevice::ReadPixels() {
    Bitmap pixels(Width(), Height());
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.Pixels.data(), pixels.Width * 4) != 0)
        Log::Error(std::string("Cannot read the frame's pixels: ") + SDL_GetError());
    return pixels;
}

Bitmap SdlRenderDevice::DrawToBitmap(const DrawList& list, int width, int height) {
    SDL_Texture* target =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, std::max(1, width), std::max(1, height));
    if (!target) {
        Log::Error(std::string("Cannot draw offscreen: ") + SDL_GetError());
        return Bitmap(width, height);
    }
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, target);
    Draw(list);
    Bitmap pixels = ReadPixels();
    SDL_SetRenderTarget(_renderer, previous);
    SDL_DestroyTexture(target);
    return pixels;
}

void SdlRenderDevice::Present() { SDL_RenderPresent(_renderer); }

}  // namespace engine
