/*
 * Turns each canvas into a flat list of nodes in tree order and records their graphics into the
 * draw list. A node's End is the index just past its subtree, which tells when a clip pushed for
 * its children must be popped. Pushes and pops balance within each canvas.
 */
#include "engine/ui/CanvasRenderer.h"

#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

// Whether any of the element's rectangle can show inside its clip.
bool Visible(const UiNode& node) {
    if (!node.Clip) return true;
    const ClipRect bounds = node.ScreenBounds();
    const ClipRect& clip = *node.Clip;
    // Strict comparisons: a rectangle that only touches the clip's edge is not visible.
    return bounds.X + bounds.Width > clip.X && bounds.X < clip.X + clip.Width && bounds.Y + bounds.Height > clip.Y &&
           bounds.Y < clip.Y + clip.Height;
}

}  // namespace

void CanvasRenderer::Record(const Scene& scene, DrawList& list) {
    static std::vector<UiNode> nodes;
    std::vector<std::size_t> clipEnds;
    for (auto* canvas : UiTree::Canvases(scene)) {
        if (canvas->Scale() <= 0) continue;
        UiTree::Walk(*canvas, nodes);
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            // Subtrees nest, so the innermost clip ends first and the back of the stack is the one
            // to check. This comes before drawing, since node i may already lie outside the clip.
            while (!clipEnds.empty() && clipEnds.back() <= i) {
                list.PopClip();
                clipEnds.pop_back();
            }
            const UiNode& node = nodes[i];
            if (node.Alpha > 0 && node.Object->GetComponent<Graphic>() && Visible(node))
                for (auto* graphic : node.Object->GetComponents<Graphic>())
                    if (graphic->IsActiveAndEnabled()) graphic->Record(list, node);
            // A scrolling list clips its children: they carry a clip of their own.
            if (i + 1 < node.End && nodes[i + 1].Clip && nodes[i + 1].Clip != node.Clip) {
                // Pushed after the element's own graphics, which therefore stay unclipped by it.
                list.PushClip(*nodes[i + 1].Clip);
                clipEnds.push_back(node.End);
            }
        }
        // A clip whose subtree reaches the last node is still open here.
        while (!clipEnds.empty()) {
            list.PopClip();
            clipEnds.pop_back();
        }
    }
}

}  // namespace engine
