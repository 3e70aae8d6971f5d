/*
 * Keeps a table from texture ids to SDL textures and plays draw lists through an SDL renderer.
 * Loading and creating end in Add, which hands out a counted handle whose last release removes the
 * table entry. For each textured batch Draw asks TextureFor, which has grey or graded variants
 * built on demand by GradedCopy; for a target that means a nested Draw into another texture.
 * Whatever switches the render target puts the previous one back, so such nesting works. Changing
 * a texture's content has to drop its variants, or Draw would go on showing the old picture.
 */
#include "engine/platform/sdl/SdlRenderDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/platform/sdl/PngFile.h"

namespace engine {
namespace {

// Grading can push a channel outside 0..1 (saturation above 1 does), which a byte cannot hold, so
// it is clamped first. Rounds to nearest: 0.5 becomes 127.5, then 128.
std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

float Luma(float r, float g, float b) { return r * 0.299f + g * 0.587f + b * 0.114f; }

// A colour moved from its grey (luma) by the saturation, then multiplied by the tint; alpha stays.
Color Graded(Color color, const ColorGrade& grade) {
    // Pure red at saturation 0.5 has luma 0.299 and becomes about (0.65, 0.15, 0.15) under a white
    // tint; saturation 0 leaves the luma in all three channels.
    const float luma = Luma(color.r, color.g, color.b), s = grade.Saturation;
    return {(luma + (color.r - luma) * s) * grade.Tint.r, (luma + (color.g - luma) * s) * grade.Tint.g,
            (luma + (color.b - luma) * s) * grade.Tint.b, color.a};
}

Bitmap Graded(Bitmap pixels, const ColorGrade& grade) {
    for (std::size_t i = 0; i + 3 < pixels.Pixels.size(); i += 4) {
        auto* p = &pixels.Pixels[i];
        const Color graded = Graded(Color::FromBytes(p[0], p[1], p[2]), grade);
        p[0] = Byte(graded.r);
        p[1] = Byte(graded.g);
        p[2] = Byte(graded.b);
    }
    return pixels;
}

// What the grayscale shading draws.
constexpr ColorGrade Greyscale{0, {1, 1, 1, 1}, 0};

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer)
    : _renderer(renderer), _self(std::make_shared<SdlRenderDevice*>(this)) {
    // Batches without a texture blend by the renderer's own mode, not a texture's, so translucent
    // flat colour depends on this.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

// Handles may outlive the device: _self goes with it, their deleters then find nothing to lock and
// free only the handle.
SdlRenderDevice::~SdlRenderDevice() {
    for (auto& [id, entry] : _textures) {
        if (entry.Normal) SDL_DestroyTexture(entry.Normal);
        DropCopies(entry);
    }
}

int SdlRenderDevice::Width() const {
    int width = 0;
    // While a render target is set SDL reports that target's size, which lets ReadPixels size its
    // bitmap for DrawToBitmap.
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

SDL_Texture* SdlRenderDevice::MakeTarget(int width, int height) const {
    // DrawToBitmap passes its size unchecked, so zero or negative sides are raised to 1.
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                             std::max(1, width), std::max(1, height));
    if (!texture) {
        Log::Error(std::string("Cannot create a texture to draw into: ") + SDL_GetError());
        return nullptr;
    }
    // Copied, not blended, and without filtering: a target is an opaque picture the size of what it
    // covers, and a plain copy spares the fill rate.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return texture;
}

std::shared_ptr<Texture> SdlRenderDevice::Add(Entry entry, int width, int height) {
    // Counts up before use, so the first id is 1: a batch reads id 0 as flat colour.
    const std::uint32_t id = ++_lastId;
    _textures.emplace(id, std::move(entry));
    std::weak_ptr<SdlRenderDevice*> device = _self;
    // The deleter holds only a weak reference, so it neither keeps the device pointer alive nor
    // calls into a destroyed device.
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
    Entry entry;
    entry.Normal = texture;
    // Only the path is kept, not the pixels: grey and graded copies and restoring read the file
    // again, so it has to stay readable.
    entry.Path = path;
    return Add(std::move(entry), pixels->Width, pixels->Height);
}

std::shared_ptr<Texture> SdlRenderDevice::CreateTexture(const Bitmap& pixels) {
    if (pixels.Width <= 0 || pixels.Height <= 0) {
        Log::Error("Cannot create a texture of " + std::to_string(pixels.Width) + "x" + std::to_string(pixels.Height) +
                   " pixels.");
        return nullptr;
    }
    SDL_Texture* texture = Upload(pixels);
    if (!texture) return nullptr;
    Entry entry;
    entry.Normal = texture;
    entry.Pixels = pixels;
    return Add(std::move(entry), pixels.Width, pixels.Height);
}

std::shared_ptr<Texture> SdlRenderDevice::CreateTarget(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Texture* texture = MakeTarget(width, height);
    if (!texture) return nullptr;
    Entry entry;
    entry.Normal = texture;
    entry.Target = true;
    entry.Width = width;
    entry.Height = height;
    return Add(std::move(entry), width, height);
}

void SdlRenderDevice::DrawToTexture(const DrawList& list, const Texture& target) {
    auto found = _textures.find(target.Id);
    if (found == _textures.end() || !found->second.Target || !found->second.Normal) return;
    Entry& entry = found->second;
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, entry.Normal);
    Draw(list);
    SDL_SetRenderTarget(_renderer, previous);
    // The grey and graded copies show the former content; the new list is kept so GradedCopy can
    // replay it.
    DropCopies(entry);
    entry.Content = list;
}

void SdlRenderDevice::UpdateTexture(const Texture& texture, const Bitmap& pixels) {
    auto found = _textures.find(texture.Id);
    if (found == _textures.end() || found->second.Target) return;
    if (pixels.Width != texture.Width || pixels.Height != texture.Height) {
        Log::Error("A texture of " + std::to_string(texture.Width) + "x" + std::to_string(texture.Height) +
                   " cannot take pixels of " + std::to_string(pixels.Width) + "x" + std::to_string(pixels.Height) +
                   ".");
        return;
    }
    Entry& entry = found->second;
    // With no SDL texture (after a failed restore) the new pixels are still stored, and the next
    // RestoreTextures uploads them.
    if (entry.Normal) SDL_UpdateTexture(entry.Normal, nullptr, pixels.Pixels.data(), pixels.Width * 4);
    DropCopies(entry);
    entry.Path.clear();
    entry.Pixels = pixels;
}

void SdlRenderDevice::ReleaseTexture(std::uint32_t id) {
    auto found = _textures.find(id);
    if (found == _textures.end()) return;
    if (found->second.Normal) SDL_DestroyTexture(found->second.Normal);
    DropCopies(found->second);
    _textures.erase(found);
}

void SdlRenderDevice::DropCopies(Entry& entry) {
    if (entry.Gray) SDL_DestroyTexture(entry.Gray);
    if (entry.Graded) SDL_DestroyTexture(entry.Graded);
    // Null tells TextureFor to build the copy anew; GradedBy may stay stale, as it is read only
    // beside a non-null Graded.
    entry.Gray = nullptr;
    entry.Graded = nullptr;
}

// Stored pixels win over the file, so an updated texture keeps its new content. The result is a
// copy the caller may alter.
std::optional<Bitmap> SdlRenderDevice::SourcePixels(const Entry& entry) const {
    if (entry.Pixels) return entry.Pixels;
    return PngFile::Read(entry.Path);
}

SDL_Texture* SdlRenderDevice::GradedCopy(const Entry& entry, const ColorGrade& grade) {
    if (!entry.Target) {
        auto pixels = SourcePixels(entry);
        return pixels ? Upload(Graded(std::move(*pixels), grade)) : nullptr;
    }
    // A target's copy is its list drawn again, graded: no pixels come back from the device.
    if (!entry.Content) return nullptr;
    SDL_Texture* copy = MakeTarget(entry.Width, entry.Height);
    if (!copy) return nullptr;
    DrawList graded = *entry.Content;
    // Covers the whole list: with 3 batches, indices 0 to 2 are all below the count, so Draw
    // grades each of them.
    graded.Grade = ColorGrade{grade.Saturation, grade.Tint, graded.Batches().size()};
    // This can run in the middle of an outer Draw, which must find its own target set again
    // afterwards.
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, copy);
    Draw(graded);
    SDL_SetRenderTarget(_renderer, previous);
    return copy;
}

SDL_Texture* SdlRenderDevice::TextureFor(std::uint32_t id, Shading mode, const ColorGrade* grade) {
    auto found = _textures.find(id);
    if (found == _textures.end()) return nullptr;
    Entry& entry = found->second;
    if (!entry.Normal) return nullptr;
    // Grey comes before the grade: a grey batch gets its plain grey copy, and Draw adds the tint
    // through the vertices.
    if (mode == Shading::Grayscale) {
        if (!entry.Gray) entry.Gray = GradedCopy(entry, Greyscale);
        return entry.Gray;
    }
    if (!grade) return entry.Normal;
    // One graded copy is kept for a texture, so a grade that changes each frame rebuilds it each
    // frame. Batches is not compared, as it does not alter the colours.
    if (entry.Graded && (entry.GradedBy.Saturation != grade->Saturation || entry.GradedBy.Tint != grade->Tint)) {
        SDL_DestroyTexture(entry.Graded);
        entry.Graded = nullptr;
    }
    if (!entry.Graded) {
        entry.Graded = GradedCopy(entry, *grade);
        entry.GradedBy = *grade;
    }
    return entry.Graded;
}

void SdlRenderDevice::RestoreTextures() {
    for (auto& [id, entry] : _textures) {
        if (entry.Normal) SDL_DestroyTexture(entry.Normal);
        DropCopies(entry);
        if (entry.Target) {
            entry.Normal = MakeTarget(entry.Width, entry.Height);
            entry.Content.reset();
            continue;
        }
        auto pixels = SourcePixels(entry);
        // Ids and handles stay valid across the reset; a texture whose source cannot be read keeps
        // a null Normal, and its batches are skipped.
        entry.Normal = pixels ? Upload(*pixels) : nullptr;
    }
    // The targets came back empty: their owners draw them again.
    ++_generation;
}

void SdlRenderDevice::Draw(const DrawList& list) {
    const ColorGrade* grade = list.Grade ? &*list.Grade : nullptr;
    // The background is graded whenever a grade is set, even one that covers no batches.
    const Color background = grade ? Graded(list.Background, *grade) : list.Background;
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, Byte(background.r), Byte(background.g), Byte(background.b), Byte(background.a));
    SDL_RenderClear(_renderer);
    const auto& batches = list.Batches();
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const auto& batch = batches[index];
        if (batch.Vertices.empty() || batch.Indices.empty()) continue;
        // With Batches at 2, the batches at index 0 and 1 are graded and those from 2 on keep
        // their colours.
        const ColorGrade* batchGrade = grade && index < grade->Batches ? grade : nullptr;
        // Flat colour is graded through its vertices; a texture's graded copy carries the grade,
        // except the grey one, which only lacks the tint (grey has nothing to saturate).
        std::optional<ColorGrade> vertexGrade;
        SDL_Texture* texture = nullptr;
        if (batch.TextureId != 0) {
            texture = TextureFor(batch.TextureId, batch.Mode, batchGrade);
            // A released texture draws nothing rather than a flat box.
            if (!texture) continue;
            if (batchGrade && batch.Mode == Shading::Grayscale) vertexGrade = ColorGrade{1, batchGrade->Tint, 0};
        } else if (batchGrade) {
            vertexGrade = *batchGrade;
        }
        if (batch.Clip) {
            // SDL reads an empty clip rectangle as no clipping at all.
            if (batch.Clip->Width <= 0 || batch.Clip->Height <= 0) continue;
            const SDL_Rect clip{batch.Clip->X, batch.Clip->Y, batch.Clip->Width, batch.Clip->Height};
            SDL_RenderSetClipRect(_renderer, &clip);
        } else {
            SDL_RenderSetClipRect(_renderer, nullptr);
        }
        // _colors is shared with nested Draw calls, which TextureFor can start, so it is filled
        // only after TextureFor has returned. The clip is set after it for the same reason.
        _colors.resize(batch.Vertices.size());
        for (std::size_t i = 0; i < batch.Vertices.size(); ++i) {
            const Color tint = vertexGrade ? Graded(batch.Vertices[i].Tint, *vertexGrade) : batch.Vertices[i].Tint;
            _colors[i] = {Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a)};
        }
        const auto* first = batch.Vertices.data();
        // Positions and coordinates are read in place, one Vertex apart, so each Vector2 must keep
        // x and y as adjacent floats.
        SDL_RenderGeometryRaw(_renderer, texture, &first->Position.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(_colors.data()), sizeof(_colors[0]), &first->Uv.x,
                              sizeof(Vertex), static_cast<int>(batch.Vertices.size()), batch.Indices.data(),
                              static_cast<int>(batch.Indices.size()), sizeof(int));
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
}

Bitmap SdlRenderDevice::ReadPixels() {
    ++_readBacks;
    Bitmap pixels(Width(), Height());
    // Reads the current render target; for the window this has to come before Present, after which
    // the back buffer's content is undefined.
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.Pixels.data(), pixels.Width * 4) != 0)
        Log::Error(std::string("Cannot read the frame's pixels: ") + SDL_GetError());
    return pixels;
}

Bitmap SdlRenderDevice::DrawToBitmap(const DrawList& list, int width, int height) {
    SDL_Texture* target = MakeTarget(width, height);
    if (!target) return Bitmap(width, height);
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, target);
    Draw(list);
    // Must happen while the target is still set, since ReadPixels takes both size and content from
    // it.
    Bitmap pixels = ReadPixels();
    SDL_SetRenderTarget(_renderer, previous);
    SDL_DestroyTexture(target);
    return pixels;
}

void SdlRenderDevice::Present() { SDL_RenderPresent(_renderer); }

}  // namespace engine
