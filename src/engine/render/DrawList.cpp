/*
 * Gathers triangles into batches in drawing order and recycles their storage. Batch joins new
 * geometry to the last batch only, as joining an earlier one could change what is drawn on top.
 * The clip on top of the stack is copied into each new batch, so pushing or popping later does not
 * alter it.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

DrawBatch& DrawList::Batch(std::uint32_t textureId, Shading mode) {
    std::optional<ClipRect> clip;
    if (!_clips.empty()) clip = _clips.back();
    // The batches the grading covers take nothing recorded after it.
    const bool graded = Grade && Grade->Batches == _batches.size();
    if (_batches.empty() || graded || _batches.back().TextureId != textureId || _batches.back().Mode != mode ||
        _batches.back().Clip != clip) {
        DrawBatch batch;
        if (!_spare.empty()) {
            batch = std::move(_spare.back());
            _spare.pop_back();
        }
        batch.TextureId = textureId;
        batch.Mode = mode;
        batch.Clip = clip;
        _batches.push_back(std::move(batch));
    }
    // The reference holds only until a later call adds a batch, which may move the vector's
    // storage.
    return _batches.back();
}

void DrawList::PushClip(ClipRect clip) {
    if (!_clips.empty()) {
        const auto& outer = _clips.back();
        const int left = std::max(clip.X, outer.X);
        const int top = std::max(clip.Y, outer.Y);
        const int right = std::min(clip.X + clip.Width, outer.X + outer.Width);
        const int bottom = std::min(clip.Y + clip.Height, outer.Y + outer.Height);
        // Disjoint rectangles give a zero size and are still pushed, so PopClip stays matched. An
        // outer span of 0..100 with 80..130 gives left 80 and width 20.
        clip = {left, top, std::max(0, right - left), std::max(0, bottom - top)};
    }
    _clips.push_back(clip);
}

void DrawList::PopClip() {
    if (!_clips.empty()) _clips.pop_back();
}

void DrawList::AddQuad(std::uint32_t textureId, const Vector2 (&corners)[4], const Vector2 (&uvs)[4], Color tint,
                       Shading mode) {
    auto& batch = Batch(textureId, mode);
    const int first = static_cast<int>(batch.Vertices.size());
    for (int i = 0; i < 4; ++i) batch.Vertices.push_back({corners[i], tint, uvs[i]});
    // Indices count from the batch's start: a second quad adds 4, 5, 6, 4, 6, 7.
    for (int index : {0, 1, 2, 0, 2, 3}) batch.Indices.push_back(first + index);
}

std::size_t DrawList::TriangleCount() const {
    std::size_t count = 0;
    for (const auto& batch : _batches) count += batch.Indices.size() / 3;
    return count;
}

void DrawList::Clear() {
    // Backwards, so the next frame's first batch gets the storage this frame's first one grew.
    for (auto batch = _batches.rbegin(); batch != _batches.rend(); ++batch) {
        batch->Vertices.clear();
        batch->Indices.clear();
        _spare.push_back(std::move(*batch));
    }
    // Background and Grade survive a clear; only batches and clips go.
    _batches.clear();
    _clips.clear();
}

}  // namespace engine
