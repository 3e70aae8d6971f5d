/*
 * Turns a scene's canvases into flat lists of elements, each with its rectangle, its map to the
 * screen and what its ancestors hand down. Walk goes depth first from a root node and lays out an
 * element's children before working out their nodes, so the nodes show the new positions. Locate
 * builds the node of a single element by climbing to its root canvas and coming back down, without
 * the clipping of scrolling lists. LayOut uses Locate to run the layouts without a walk.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/StackLayout.h"

namespace engine {
namespace {

// A canvas nested under another is no root: it is walked as an ordinary element of the outer one.
// The search starts at the parent, as the object's own canvas must not count.
bool IsRootCanvas(const GameObject& object) {
    auto* canvas = object.GetComponent<Canvas>();
    if (!canvas) return false;
    auto* parent = object.GetTransform().Parent();
    return !parent || !parent->GetGameObject().GetComponentInParent<Canvas>();
}

UiNode RootNode(const Canvas& canvas) {
    UiNode node;
    node.Object = &canvas.GetGameObject();
    node.Canvas = &canvas;
    const Vector2 size = canvas.Size();
    const float scale = canvas.Scale();
    node.PixelScale = scale;
    if (canvas.RenderMode == CanvasRenderMode::Overlay) {
        node.Local = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
        // The origin is the centre of the screen, and the y axis is negative because local y grows
        // upwards and window y downwards. With scale 2, local (10, 5) lands 20 pixels right of the
        // centre and 10 above it.
        node.ToScreen = {{Screen::Width * 0.5f, Screen::Height * 0.5f}, {scale, 0}, {0, -scale}};
    } else {
        const auto* rect = node.Object->GetComponent<RectTransform>();
        const Vector2 pivot = rect ? rect->Pivot : Vector2{0.5f, 0.5f};
        node.Local = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
        const Camera* camera = Camera::Main();
        const auto& transform = canvas.GetTransform();
        const Vector3 lossy = transform.LossyScale();
        // Without a camera this is 0, which flattens the canvas to a point, and ToLocal then
        // returns nothing for it.
        const float unit = camera ? camera->PixelsPerUnit() / Canvas::ReferencePixelsPerUnit : 0;
        const Vector2 origin = camera ? camera->WorldToScreen(transform.Position()) : Vector2{};
        node.ToScreen = {origin, {unit * lossy.x, 0}, {0, -unit * lossy.y}};
    }
    return node;
}

void ApplyGroups(const GameObject& object, UiNode& node) {
    // Most elements have no group: look for one before gathering them all.
    if (!object.GetComponent<CanvasGroup>()) return;
    for (auto* group : object.GetComponents<CanvasGroup>()) {
        if (!group->IsActiveAndEnabled()) continue;
        // Multiplied onto what the parent passed down: 0.5 under 0.5 gives 0.25. Raycastable can
        // only go from true to false.
        node.Alpha *= group->Alpha;
        node.Raycastable = node.Raycastable && group->Interactable && group->BlocksRaycasts;
    }
}

void LayOutChildren(GameObject& object, const Rect& area) {
    if (auto* grid = object.GetComponent<GridLayout>(); grid && grid->IsActiveAndEnabled()) grid->LayOut(area);
    if (auto* stack = object.GetComponent<StackLayout>(); stack && stack->IsActiveAndEnabled()) stack->LayOut(area);
}

int Depth(const GameObject& object) {
    int depth = 0;
    for (auto* node = object.GetTransform().Parent(); node; node = node->Parent()) ++depth;
    return depth;
}

// The child's node from its parent's: its rectangle from the anchors and its map through its own
// position, rotation and scale.
UiNode ChildNode(const UiNode& parent, GameObject& object) {
    UiNode node;
    node.Object = &object;
    node.Canvas = parent.Canvas;
    node.PixelScale = parent.PixelScale;
    node.Alpha = parent.Alpha;
    node.Raycastable = parent.Raycastable;
    node.Clip = parent.Clip;

    const Rect& area = parent.Local;
    const auto& transform = object.GetTransform();
    Vector2 size{area.width, area.height};
    Vector2 pivotAt{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        // Anchors are fractions of the parent's rectangle. In one 200 wide that starts at x -100,
        // anchors 0.25 and 0.75 give -50 and 50; a SizeDelta of 20 then makes the element 120
        // wide, and a pivot of 0.5 sits at x 0.
        const Vector2 low{area.x + area.width * rect->AnchorMin.x, area.y + area.height * rect->AnchorMin.y};
        const Vector2 high{area.x + area.width * rect->AnchorMax.x, area.y + area.height * rect->AnchorMax.y};
        size = high - low + rect->SizeDelta;
        pivot = rect->Pivot;
        pivotAt = {low.x + (high.x - low.x) * pivot.x, low.y + (high.y - low.y) * pivot.y};
    }
    pivotAt += transform.LocalPosition.Xy();
    node.Local = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};

    const float radians = transform.LocalRotation * std::numbers::pi_v<float> / 180.0f;
    const float cosine = transform.LocalRotation == 0 ? 1 : std::cos(radians);
    const float sine = transform.LocalRotation == 0 ? 0 : std::sin(radians);
    const Vector3 scale = transform.LocalScale;
    const Affine2& up = parent.ToScreen;
    node.ToScreen.Origin = up.Apply(pivotAt);
    // The parent's axes turned by the angle, then scaled: at 90 degrees the child's x axis runs
    // along the parent's y axis.
    node.ToScreen.AxisX = (up.AxisX * cosine + up.AxisY * sine) * scale.x;
    node.ToScreen.AxisY = (up.AxisX * -sine + up.AxisY * cosine) * scale.y;

    ApplyGroups(object, node);
    return node;
}

ClipRect Intersect(ClipRect a, ClipRect b) {
    const int left = std::max(a.X, b.X);
    const int top = std::max(a.Y, b.Y);
    const int right = std::min(a.X + a.Width, b.X + b.Width);
    const int bottom = std::min(a.Y + a.Height, b.Y + b.Height);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

void WalkChildren(std::size_t index, std::vector<UiNode>& nodes) {
    GameObject& object = *nodes[index].Object;
    LayOutChildren(object, nodes[index].Local);
    // Holds for the children only; the list's own node keeps the clip it came with. The bounds are
    // an upright box, so a rotated list lets through more than its rectangle.
    std::optional<ClipRect> clip = nodes[index].Clip;
    if (auto* list = object.GetComponent<ScrollList>(); list && list->IsActiveAndEnabled()) {
        const ClipRect bounds = nodes[index].ScreenBounds();
        clip = clip ? Intersect(*clip, bounds) : bounds;
    }
    const auto& transform = object.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        GameObject& child = transform.GetChild(i).GetGameObject();
        if (!child.ActiveSelf() || child.IsDestroyed()) continue;
        // The parent is read by index for each child, since push_back may move the storage and
        // leave a reference to it dangling.
        UiNode node = ChildNode(nodes[index], child);
        node.Clip = clip;
        nodes.push_back(node);
        const std::size_t childIndex = nodes.size() - 1;
        WalkChildren(childIndex, nodes);
        // Known only once the subtree is walked: an element at index 3 with two descendants gets
        // End 6.
        nodes[childIndex].End = nodes.size();
    }
}

}  // namespace

void UiTree::LayOut(const Scene& scene) {
    // Outer layouts first: they size the elements that inner ones fill.
    std::vector<GameObject*> laidOut;
    for (auto* grid : scene.FindAll<GridLayout>())
        if (grid->IsActiveAndEnabled()) laidOut.push_back(&grid->GetGameObject());
    for (auto* stack : scene.FindAll<StackLayout>())
        if (stack->IsActiveAndEnabled()) laidOut.push_back(&stack->GetGameObject());
    std::stable_sort(laidOut.begin(), laidOut.end(),
                     [](const GameObject* a, const GameObject* b) { return Depth(*a) < Depth(*b); });
    // Each is located just before its turn, so an inner layout sees the size an outer one has just
    // set. Objects under no canvas are skipped.
    for (auto* object : laidOut)
        if (auto node = Locate(*object)) LayOutChildren(*object, node->Local);
}

std::vector<Canvas*> UiTree::Canvases(const Scene& scene) {
    std::vector<Canvas*> canvases;
    for (auto* canvas : scene.FindAll<Canvas>())
        if (canvas->IsActiveAndEnabled() && IsRootCanvas(canvas->GetGameObject())) canvases.push_back(canvas);
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        const bool aOverlay = a->RenderMode == CanvasRenderMode::Overlay;
        const bool bOverlay = b->RenderMode == CanvasRenderMode::Overlay;
        // Overlays come after the other canvases whatever their SortOrder, which decides only
        // within each kind.
        if (aOverlay != bOverlay) return bOverlay;
        return a->SortOrder < b->SortOrder;
    });
    return canvases;
}

void UiTree::Walk(const Canvas& canvas, std::vector<UiNode>& nodes) {
    nodes.clear();
    nodes.push_back(RootNode(canvas));
    ApplyGroups(canvas.GetGameObject(), nodes[0]);
    WalkChildren(0, nodes);
    nodes[0].End = nodes.size();
}

std::optional<UiNode> UiTree::Locate(const GameObject& object) {
    std::vector<GameObject*> chain;
    for (auto* node = &object.GetTransform(); node; node = node->Parent()) {
        chain.push_back(&node->GetGameObject());
        if (IsRootCanvas(*chain.back())) break;
    }
    auto* canvas = chain.back()->GetComponent<Canvas>();
    if (!canvas || !IsRootCanvas(*chain.back())) return std::nullopt;
    UiNode node = RootNode(*canvas);
    // The chain runs from the element upwards, so it is read backwards, past the root that is
    // already done. For a root canvas itself the loop does not run.
    for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it) node = ChildNode(node, **it);
    return node;
}

std::optional<Vector2> UiTree::ToLocal(const Affine2& toScreen, Vector2 screen) {
    const Vector2 a = toScreen.AxisX;
    const Vector2 b = toScreen.AxisY;
    const float determinant = a.x * b.y - a.y * b.x;
    if (std::abs(determinant) < 1e-12f) return std::nullopt;
    const Vector2 d = screen - toScreen.Origin;
    // Cramer's rule: with axes (2, 0) and (0, -2) the determinant is -4, and an offset of (6, 4)
    // gives (3, -2).
    return Vector2{(d.x * b.y - d.y * b.x) / determinant, (a.x * d.y - a.y * d.x) / determinant};
}

}  // namespace engine
