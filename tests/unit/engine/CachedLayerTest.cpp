// A cached layer: what its children record is drawn into a texture, drawn again only when that
// changes (or the screen size, or the device lost it), and each frame is then one quad; without a
// device that draws into textures, or disabled, the children are recorded as if it were not there.

#include "engine/render/CachedLayer.h"

#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "UiTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/ShapeRenderer.h"

namespace engine {
namespace {

// Targets that are ids and sizes; counts what is drawn into them.
class TargetDevice : public testing::CountingDevice {
public:
    std::shared_ptr<Texture> CreateTarget(int width, int height) override {
        return std::make_shared<Texture>(Texture{++_lastTarget, width, height});
    }
    void DrawToTexture(const DrawList& list, const Texture&) override {
        ++Drawn;
        LastTriangles = list.TriangleCount();
    }
    std::uint32_t Generation() const override { return Lost; }

    int Drawn = 0;
    std::size_t LastTriangles = 0;
    std::uint32_t Lost = 0;

private:
    std::uint32_t _lastTarget = 1000;
};

class CachedLayerTest : public testing::SceneFixture {
protected:
    CachedLayerTest() {
        Screen::Width = 1280;
        Screen::Height = 720;
    }
    ~CachedLayerTest() override { RenderDevice::Current = nullptr; }

    // A layer holding a hill (two levels down) and a moon, under a firefly of its own.
    void Build() {
        Load([this](Scene& scene) {
            camera = &scene.CreateObject("Camera").AddComponent<Camera>();
            auto& backdrop = scene.CreateObject("Backdrop");
            layer = &backdrop.AddComponent<CachedLayer>();
            layer->SortingOrder = -100;
            auto& far = scene.CreateObject("Far", &backdrop.GetTransform());
            hill = &scene.CreateObject("Hill", &far.GetTransform()).AddComponent<ShapeRenderer>();
            hill->Shapes.push_back(Shape::Polygon({{-8, -5}, {8, -5}, {0, 1}}, {0.3f, 0.2f, 0.4f, 1}));
            hill->SortingOrder = -80;
            auto& moon = scene.CreateObject("Moon", &backdrop.GetTransform()).AddComponent<ShapeRenderer>();
            moon.Shapes.push_back(Shape::Circle({4, 3}, 0.8f, {1, 0.9f, 0.7f, 1}));
            moon.SortingOrder = -90;
            firefly = &scene.CreateObject("Firefly").AddComponent<ShapeRenderer>();
            firefly->Shapes.push_back(Shape::Circle({0, 0}, 0.1f, {1, 1, 0.5f, 1}));
        });
    }
    DrawList Record() {
        DrawList list;
        SceneRenderer::Record(*Manager.ActiveScene(), list);
        return list;
    }

    Camera* camera = nullptr;
    CachedLayer* layer = nullptr;
    ShapeRenderer* hill = nullptr;
    ShapeRenderer* firefly = nullptr;
};

TEST_F(CachedLayerTest, DrawnOnceThenAQuadUntilTheScreenOrTheContentChanges) {
    TargetDevice device;
    RenderDevice::Current = &device;
    Build();
    DrawList list = Record();
    ASSERT_EQ(list.Batches().size(), 2u);  // the layer's quad, the firefly
    EXPECT_GT(list.Batches()[0].TextureId, 1000u);
    EXPECT_EQ(list.Batches()[0].Vertices[2].Position, (Vector2{1280, 720}));
    EXPECT_EQ(device.Drawn, 1);

    const struct {
        const char* Change;
        std::function<void()> Make;
        bool Redraws;
    } steps[] = {
        {"nothing", [] {}, false},
        {"the firefly outside it moves",
         [&] {
             firefly->GetTransform().LocalPosition = {1, 1, 0};
         },
         false},
        {"a held shape's colour",
         [&] {
             hill->Color = {0.5f, 0.5f, 0.5f, 1};
         },
         true},
        {"a held object moves",
         [&] {
             hill->GetTransform().LocalPosition = {0.5f, 0, 0};
         },
         true},
        {"its shapes",
         [&] {
             hill->Shapes.push_back(Shape::Circle({0, 0}, 1, {1, 1, 1, 1}));
         },
         true},
        {"the camera",
         [&] {
             camera->GetTransform().LocalPosition = {1, 0, 0};
         },
         true},
        {"the background",
         [&] {
             camera->BackgroundColor = {0, 0, 0, 1};
         },
         true},
        {"the screen size", [] { Screen::Width = 960; }, true},
        {"the device lost its textures", [&] { ++device.Lost; }, true},
        {"a held renderer switched off", [&] { hill->SetEnabled(false); }, true},
        {"nothing again", [] {}, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Change);
        const int before = device.Drawn;
        step.Make();
        Record();
        Record();
        EXPECT_EQ(device.Drawn, before + (step.Redraws ? 1 : 0));
    }
    EXPECT_EQ(layer->Redraws(), std::size_t(device.Drawn));
}

TEST_F(CachedLayerTest, WithoutTargetsOrDisabledItsRenderersDrawAsIfItWereNotThere) {
    Build();
    // The held shapes in their own order, then the firefly: as one flat batch, uncached.
    const DrawList plain = Record();
    ASSERT_EQ(plain.Batches().size(), 1u);
    testing::CountingDevice noTargets;
    RenderDevice::Current = &noTargets;
    EXPECT_EQ(Record().Batches(), plain.Batches());

    TargetDevice device;
    RenderDevice::Current = &device;
    layer->SetEnabled(false);
    EXPECT_EQ(Record().Batches(), plain.Batches());
    EXPECT_EQ(device.Drawn, 0);
    layer->SetEnabled(true);
    Record();
    // The layer draws the moon and the hill, not the firefly.
    EXPECT_EQ(device.Drawn, 1);
    EXPECT_LT(device.LastTriangles, plain.TriangleCount());
}

}  // namespace
}  // namespace engine
