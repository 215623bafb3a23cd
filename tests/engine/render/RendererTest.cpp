/*
 * Renders small scenes and reads the RenderFrame that Renderer fills for its backend: how meshes
 * are grouped into draws, how draws and copies are ordered, what is left out, and how shadows,
 * particles and overlay batches arrive. Most tests use a NullBackend and look at the frame
 * afterwards. The test with several cameras records each Draw call instead, since each view is
 * handed over separately.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullBackend.h"
#include "engine/render/OverlayCollector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureFactory.h"

namespace engine {
namespace {

// A camera behind and above the origin looking down the track (+z).
class RendererFrame : public ::testing::Test {
 protected:
  // Screen size and render settings are global and outlive a test, so both are set afresh here.
  // The viewport numbers further down rest on this 540 by 960 screen.
  RendererFrame() {
    Screen::SetSize(540, 960);
    RenderSettings::current() = RenderSettings{};
    GameObject& rig = scene.CreateGameObject("camera");
    rig.transform().SetPosition({0, 4, -8});
    rig.AddComponent<Camera>();
  }

  // Mesh and material may be null, which the test of left-out renderers relies on.
  MeshRenderer& AddRenderer(const std::shared_ptr<Mesh>& mesh, std::shared_ptr<Material> material,
                            const glm::vec3& position) {
    GameObject& object = scene.CreateGameObject("thing");
    object.transform().SetPosition(position);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetMesh(mesh);
    renderer.SetSharedMaterial(std::move(material));
    return renderer;
  }

  // The reference leads into the fixture's renderer, so finish reading it before rendering again.
  const RenderFrame& Render() {
    renderer.Render(scene, backend);
    return renderer.frame();
  }

  Scene scene;
  Renderer renderer;
  NullBackend backend;
  std::shared_ptr<Mesh> box = MeshFactory::Box();
  std::shared_ptr<Material> red = std::make_shared<Material>("red", glm::vec4(1, 0, 0, 1));
};

TEST_F(RendererFrame, IdenticalMeshesShareOneInstancedDrawWhateverTheirColours) {
  for (int i = 0; i < 40; ++i) AddRenderer(box, red, {i % 4, 0, i});
  // Own copies that only change the colour still draw with the others.
  AddRenderer(box, red, {0, 1, 3}).material()->colour = {0, 1, 0, 1};
  const RenderFrame& frame = Render();
  ASSERT_EQ(frame.opaque.size(), 1u);
  // The 40 red boxes and the green one. The green box has a Material object of its own, so draws
  // cannot be grouped by material pointer; the colour has to travel with each instance.
  EXPECT_EQ(frame.opaque[0].instanceCount, 41u);
  EXPECT_EQ(frame.instances.size(), 41u);
  EXPECT_TRUE(frame.transparent.empty());
}

TEST_F(RendererFrame, AnotherMeshOrTextureIsAnotherDrawButTilingTravelsWithEachCopy) {
  auto striped = std::make_shared<Material>(*red);
  striped->texture = TextureFactory::Checker(8, 2, glm::vec4(1), glm::vec4(0));
  // Copying the material keeps the same texture pointer, so the striped and the tiled box differ
  // only in values that each instance carries.
  auto tiled = std::make_shared<Material>(*striped);
  tiled->tiling = {1, -3};
  tiled->offset = {0.5f, 0};
  AddRenderer(box, red, {0, 0, 2});
  AddRenderer(box, red, {1, 0, 2});
  AddRenderer(MeshFactory::Sphere(), red, {0, 0, 4});
  AddRenderer(box, striped, {0, 0, 6});
  AddRenderer(box, tiled, {0, 0, 8});
  const RenderFrame& frame = Render();
  // One draw for the two plain boxes, one for the sphere and one for the two textured boxes, five
  // instances in all.
  ASSERT_EQ(frame.opaque.size(), 3u);
  // The draws share out the instances between them, each its own run.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> runs;
  for (const MeshDraw& draw : frame.opaque)
    runs.emplace_back(draw.firstInstance, draw.instanceCount);
  // The order of the opaque draws is not fixed, so the runs are sorted by their first instance.
  // Each must then start where the one before it ended, which rules out gaps and overlaps.
  std::sort(runs.begin(), runs.end());
  std::uint32_t instances = 0;
  for (const auto& [first, count] : runs) {
    EXPECT_EQ(first, instances);
    instances += count;
  }
  EXPECT_EQ(instances, 5u);
  std::vector<glm::vec4> tilings;
  for (const MeshInstance& instance : frame.instances) {
    // Column 3 of the model matrix is the translation, so this picks the textured boxes at z 6 and
    // 8. Their vectors hold the tiling in xy and the offset in zw.
    if (instance.model[3].z >= 6) tilings.push_back(instance.tilingOffset);
  }
  EXPECT_THAT(tilings,
              ::testing::UnorderedElementsAre(glm::vec4(1, 1, 0, 0), glm::vec4(1, -3, 0.5f, 0)));
}

// The z of each instance in the order the draws show them.
std::vector<float> DrawnZs(const RenderFrame& frame, const std::vector<MeshDraw>& draws) {
  std::vector<float> zs;
  for (const MeshDraw& draw : draws) {
    for (std::uint32_t i = 0; i < draw.instanceCount; ++i) {
      // Goes through the draws rather than straight through frame.instances, whose order alone
      // does not say what is drawn when.
      zs.push_back(frame.instances[draw.firstInstance + i].model[3].z);
    }
  }
  return zs;
}

TEST_F(RendererFrame, TransparentMeshesAreDrawnFarthestFirst) {
  auto glass = std::make_shared<Material>("glass", glm::vec4(1, 1, 1, 0.5f));
  glass->transparent = true;
  // Added out of order on purpose, so that the order of creation cannot pass for sorting. The
  // camera is at z -8, so a larger z is farther away.
  for (float z : {5.0f, 40.0f, 15.0f, 25.0f}) AddRenderer(box, glass, {0, 0, z});
  AddRenderer(box, red, {0, 0, 10});
  const RenderFrame& frame = Render();
  EXPECT_THAT(DrawnZs(frame, frame.transparent), ::testing::ElementsAre(40, 25, 15, 5));
  EXPECT_EQ(frame.opaque.size(), 1u);
}

// Copies that follow each other farthest first share a draw; another mesh between them splits
// it, so the blending order stays back to front.
TEST_F(RendererFrame, TransparentCopiesShareADrawOnlyWhereTheyFollowEachOther) {
  auto glass = std::make_shared<Material>("glass", glm::vec4(1, 1, 1, 0.5f));
  glass->transparent = true;
  for (float z : {5.0f, 40.0f, 15.0f, 25.0f}) AddRenderer(box, glass, {0, 0, z});
  // At z 20 the sphere falls between the boxes at 25 and 15, so the draws are boxes 40 and 25, the
  // sphere, then boxes 15 and 5.
  AddRenderer(MeshFactory::Sphere(), glass, {0, 0, 20});
  const RenderFrame& frame = Render();
  ASSERT_EQ(frame.transparent.size(), 3u);
  EXPECT_EQ(frame.transparent[0].instanceCount, 2u);
  EXPECT_NE(frame.transparent[1].mesh, box.get());
  EXPECT_EQ(frame.transparent[2].instanceCount, 2u);
  EXPECT_THAT(DrawnZs(frame, frame.transparent), ::testing::ElementsAre(40, 25, 20, 15, 5));
}

// The copies of a draw go nearest first, so that the depth test spares the shading of those
// hidden behind.
TEST_F(RendererFrame, CopiesOfAnOpaqueDrawGoNearestFirst) {
  for (float z : {50.0f, 3.0f, 20.0f}) AddRenderer(box, red, {0, 0, z});
  const std::shared_ptr<Mesh> sphere = MeshFactory::Sphere();
  for (float z : {30.0f, 12.0f}) AddRenderer(sphere, red, {0, 0, z});
  const RenderFrame& frame = Render();
  ASSERT_EQ(frame.opaque.size(), 2u);
  for (const MeshDraw& draw : frame.opaque) {
    const std::vector<float> zs = DrawnZs(frame, {draw});
    EXPECT_TRUE(std::is_sorted(zs.begin(), zs.end())) << ::testing::PrintToString(zs);
    // Either draw may come first, so the expected count is chosen by mesh: three boxes or two
    // spheres.
    EXPECT_EQ(zs.size(), draw.mesh == box.get() ? 3u : 2u);
  }
}

// The first six renderers each fail one condition, and only the box at z 9 meets them all.
TEST_F(RendererFrame, DisabledInactiveUnseenAndUnmaterialledRenderersAreLeftOut) {
  AddRenderer(box, red, {0, 0, 5}).SetEnabled(false);
  AddRenderer(box, red, {0, 0, 6}).gameObject().SetActive(false);
  AddRenderer(box, red, {0, 0, -30});    // behind the camera
  AddRenderer(box, red, {0, 0, 2000});   // beyond the far plane
  AddRenderer(box, nullptr, {0, 0, 7});  // no material in its slot
  AddRenderer(nullptr, red, {0, 0, 8});  // no mesh
  AddRenderer(box, red, {0, 0, 9});
  const RenderFrame& frame = Render();
  ASSERT_EQ(frame.opaque.size(), 1u);
  EXPECT_EQ(frame.opaque[0].instanceCount, 1u);
}

TEST_F(RendererFrame, SubMeshesDrawWithTheirOwnSlots) {
  // A copy, because SetTriangles changes the mesh and the fixture's box must keep its single
  // range.
  auto body = std::make_shared<Mesh>(*box);
  std::vector<std::uint32_t> indices = box->indices();
  const auto half = static_cast<std::uint32_t>(indices.size() / 2);
  // Each pair is the first index and the number of indices, so the two halves cover the whole list
  // without overlapping.
  body->SetTriangles(std::move(indices), {{0, half}, {half, half}});
  // This local hides the fixture's Renderer of the same name; Render() still uses the member.
  MeshRenderer& renderer = AddRenderer(body, red, {0, 0, 4});
  // Two sub-meshes but only one material slot give one draw. The second draw appears once a second
  // slot is set.
  EXPECT_EQ(Render().opaque.size(), 1u);
  renderer.SetSharedMaterials({red, std::make_shared<Material>("shoes")});
  const RenderFrame& frame = Render();
  ASSERT_EQ(frame.opaque.size(), 2u);
  EXPECT_NE(frame.opaque[0].subMesh, frame.opaque[1].subMesh);
}

TEST_F(RendererFrame, BlobShadowsLieOnTheGroundAndFadeWithHeight) {
  AddRenderer(box, red, {0, 0.5f, 5}).SetCastsBlobShadow(true);
  AddRenderer(box, red, {2, 2.0f, 5}).SetCastsBlobShadow(true);
  AddRenderer(box, red, {4, 10.0f, 5}).SetCastsBlobShadow(true);  // too high to cast
  AddRenderer(box, red, {6, -5.0f, 5}).SetCastsBlobShadow(true);  // sunk into the ground
  AddRenderer(box, red, {-2, 0.5f, 5});
  const RenderFrame& frame = Render();
  ASSERT_EQ(frame.shadows.size(), 2u);
  // The order of the shadows is left open, so x tells the two apart: the box at height 0.5 has x 0
  // and the one at height 2 has x 2.
  const SpriteInstance& standing =
      frame.shadows[0].position.x == 0 ? frame.shadows[0] : frame.shadows[1];
  const SpriteInstance& raised =
      frame.shadows[0].position.x == 0 ? frame.shadows[1] : frame.shadows[0];
  // The tolerance leaves room for a shadow placed slightly off the ground plane.
  EXPECT_NEAR(standing.position.y, 0.0f, 0.05f);
  EXPECT_NEAR(standing.position.z, 5.0f, 1e-5f);
  EXPECT_GT(standing.size, 1.0f);
  EXPECT_FLOAT_EQ(standing.colour.a, RenderSettings::current().shadowColour.a);
  EXPECT_LT(raised.colour.a, standing.colour.a);
}

// An overlay with one world batch and one canvas batch. It hands out pointers to its own members,
// so it must outlive any frame that holds them.
class ScalingCanvas : public OverlayCollector {
 public:
  void CollectWorld(std::vector<const QuadBatch*>& out) const override { out.push_back(&world); }
  void CollectCanvas(std::vector<const QuadBatch*>& out) const override { out.push_back(&canvas); }
  glm::mat4 CanvasToScreen() const override {
    // Halves x, y and z, so that a canvas position or size passed on without conversion shows up
    // as twice the expected number.
    return glm::mat4(0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 1);
  }

  QuadBatch world;
  QuadBatch canvas;
};

TEST_F(RendererFrame, OverlayBatchesAndCanvasParticlesReachTheFrame) {
  ScalingCanvas overlay;
  renderer.SetOverlayCollector(&overlay);
  GameObject& stars = scene.CreateGameObject("stars");
  stars.transform().SetPosition({400, 800, 0});
  auto& system = stars.AddComponent<ParticleSystem>(8);
  system.onCanvas = true;
  system.playOnEnable = false;
  // With no speed and no radius the particles stay exactly at the object's position, which makes
  // the position below predictable.
  system.startSpeedMin = system.startSpeedMax = 0.0f;
  system.shapeRadius = 0.0f;
  system.startSizeMin = system.startSizeMax = 20.0f;
  system.Emit(3);
  // This system keeps its burst on enabling, but nothing advances it before the render, so the
  // frame holds just the two particles emitted here.
  scene.CreateGameObject("sparks").AddComponent<ParticleSystem>(8).Emit(2);

  const RenderFrame& frame = Render();
  ASSERT_EQ(frame.canvasBatches.size(), 1u);
  EXPECT_EQ(frame.canvasBatches[0], &overlay.canvas);
  EXPECT_EQ(frame.worldBatches[0], &overlay.world);
  ASSERT_EQ(frame.canvasParticles.size(), 1u);
  ASSERT_EQ(frame.canvasParticles[0].count, 3u);
  const SpriteInstance& star = frame.sprites[frame.canvasParticles[0].first];
  // The matrix turns (400, 800) into (200, 400), and the size of 20 into 10.
  EXPECT_EQ(star.position, glm::vec3(200, 400, 0));
  EXPECT_FLOAT_EQ(star.size, 10.0f);
  ASSERT_EQ(frame.worldParticles.size(), 1u);
  EXPECT_EQ(frame.worldParticles[0].count, 2u);
  // The overlay is a local that dies before the fixture's renderer, so the renderer must not keep
  // the pointer.
  renderer.SetOverlayCollector(nullptr);
}

TEST_F(RendererFrame, WithoutACameraOnlyTheCanvasIsCollected) {
  ScalingCanvas overlay;
  renderer.SetOverlayCollector(&overlay);
  Object::Destroy(scene.Find("camera"));
  // The destroyed camera has to be gone before rendering, and ending the frame completes its
  // removal.
  scene.EndFrame();
  AddRenderer(box, red, {0, 0, 5});
  const RenderFrame& frame = Render();
  // The box at z 5 would be visible to the usual camera. Without one there is no view to collect
  // it for, while the canvas needs no camera.
  EXPECT_FALSE(frame.hasCamera);
  EXPECT_TRUE(frame.opaque.empty());
  EXPECT_TRUE(frame.worldBatches.empty());
  EXPECT_EQ(frame.canvasBatches.size(), 1u);
  renderer.SetOverlayCollector(nullptr);
}

// What a backend was handed, view by view.
class ViewRecorder final : public RenderBackend {
 public:
  // Holds copies of values and counts instead of a pointer to the frame, so the records stay valid
  // whatever the renderer does with it after Draw returns.
  struct View {
    glm::ivec4 viewport;
    bool clearsDrawable;
    float aspect;
    std::vector<float> meshXs;
    std::size_t worldBatches;
    std::size_t canvasBatches;
    std::size_t canvasParticles;
  };

  void Draw(const RenderFrame& frame) override {
    View& view = views.emplace_back();
    view.viewport = frame.viewport;
    view.clearsDrawable = frame.clearsDrawable;
    // In a perspective matrix [0][0] is [1][1] divided by the aspect ratio, so this quotient gives
    // back width over height.
    view.aspect = frame.projection[1][1] / frame.projection[0][0];
    for (const MeshInstance& instance : frame.instances) view.meshXs.push_back(instance.model[3].x);
    view.worldBatches = frame.worldBatches.size();
    view.canvasBatches = frame.canvasBatches.size();
    view.canvasParticles = frame.canvasParticles.size();
  }

  std::vector<View> views;
};

// Each enabled camera draws what it sees into its own part of the screen, in the order the
// cameras were made whatever order the registry keeps them in; the first clears the screen, and
// the canvas is drawn once, over them all.
TEST_F(RendererFrame, EveryEnabledCameraDrawsItsOwnViewInItsRectInCreationOrder) {
  ScalingCanvas overlay;
  renderer.SetOverlayCollector(&overlay);
  auto& stars = scene.CreateGameObject("stars").AddComponent<ParticleSystem>(8);
  stars.onCanvas = true;
  stars.playOnEnable = false;
  stars.Emit(3);
  const auto addCamera = [this](const char* name, float x, const glm::vec4& rect) -> Camera& {
    GameObject& rig = scene.CreateGameObject(name);
    rig.transform().SetPosition({x, 4, -8});
    Camera& camera = rig.AddComponent<Camera>();
    // The rect holds x, y, width and height as fractions of the screen: (0.5, 0.5, 0.5, 0.5) on
    // 540 by 960 becomes the viewport (270, 480, 270, 480).
    camera.rect = rect;
    return camera;
  };
  addCamera("left", 0.0f, {0, 0, 0.5f, 1});
  addCamera("right", 100.0f, {0.5f, 0.5f, 0.5f, 0.5f});
  addCamera("off", 50.0f, {0, 0, 1, 1}).SetEnabled(false);
  // The first camera leaves: the registry moves a later one into its place.
  Object::Destroy(scene.Find("camera"));
  scene.EndFrame();
  AddRenderer(box, red, {0, 0, 5});
  AddRenderer(box, red, {100, 0, 5});
  // Stands in front of the disabled camera only. Seeing 50 among the recorded positions would mean
  // that camera's view had leaked into another.
  AddRenderer(box, red, {50, 0, 5});

  ViewRecorder recorder;
  renderer.Render(scene, recorder);
  ASSERT_EQ(recorder.views.size(), 2u);
  const ViewRecorder::View& left = recorder.views[0];
  const ViewRecorder::View& right = recorder.views[1];
  EXPECT_EQ(left.viewport, glm::ivec4(0, 0, 270, 960));
  EXPECT_EQ(right.viewport, glm::ivec4(270, 480, 270, 480));
  EXPECT_TRUE(left.clearsDrawable);
  EXPECT_FALSE(right.clearsDrawable);
  // The aspect follows the camera's own part of the screen, not the whole of it; otherwise the
  // right view would be stretched.
  EXPECT_FLOAT_EQ(left.aspect, 270.0f / 960.0f);
  EXPECT_FLOAT_EQ(right.aspect, 270.0f / 480.0f);
  EXPECT_EQ(left.meshXs, std::vector<float>{0.0f});
  EXPECT_EQ(right.meshXs, std::vector<float>{100.0f});
  EXPECT_EQ(left.worldBatches, 1u);
  EXPECT_EQ(right.worldBatches, 1u);
  // The canvas belongs to the last view, so that no later camera draws over it.
  EXPECT_EQ(left.canvasBatches + left.canvasParticles, 0u);
  EXPECT_EQ(right.canvasBatches, 1u);
  EXPECT_EQ(right.canvasParticles, 1u);
  renderer.SetOverlayCollector(nullptr);
}

}  // namespace
}  // namespace engine
