// Frame time of a busy scene drawn by the OpenGL backend in a real window (run it under Xvfb
// for the software renderer): hundreds of meshes, particles and texts at 540 x 960.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>

#include "bench/WindowFrames.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "tests/support/TempDirectory.h"

namespace {

// Fills the view with shapes in rows, a looping particle source and a column of labels. Only the
// number of shapes varies, so the difference between two sizes is the cost of the added shapes.
void BuildBusyScene(engine::Scene& scene, int meshes) {
  engine::GameObject& camera = scene.CreateGameObject("Camera");
  camera.transform().SetPosition({0, 9, -6});
  camera.transform().LookAt({0, 0, 20});
  camera.AddComponent<engine::Camera>();
  scene.CreateGameObject("Sun").AddComponent<engine::Light>();
  // One mesh of each form and one material of each colour are shared by all the shapes, so more
  // shapes add renderers but no further meshes or materials.
  auto box = engine::MeshFactory::Box();
  auto sphere = engine::MeshFactory::Sphere();
  auto red = std::make_shared<engine::Material>("Red", glm::vec4(1, 0.3f, 0.3f, 1));
  auto blue = std::make_shared<engine::Material>("Blue", glm::vec4(0.3f, 0.5f, 1, 1));
  for (int i = 0; i < meshes; ++i) {
    engine::GameObject& shape = scene.CreateGameObject("Shape");
    // Ten shapes to a row, one unit apart and centred on x 0, with each row one unit further on:
    // shape 37 stands at x 2.5, z 5.
    shape.transform().SetPosition({(i % 10) - 4.5f, 0.5f, 2.0f + static_cast<float>(i / 10)});
    auto& renderer = shape.AddComponent<engine::MeshRenderer>();
    // Form alternates by 2 and colour by 3, so the pattern repeats every six shapes and holds all
    // four pairings.
    renderer.SetMesh(i % 2 == 0 ? box : sphere);
    renderer.SetSharedMaterial(i % 3 == 0 ? red : blue);
  }
  engine::GameObject& sparks = scene.CreateGameObject("Sparks");
  sparks.transform().SetPosition({0, 1, 8});
  auto& particles = sparks.AddComponent<engine::ParticleSystem>(128);
  particles.rateOverTime = 120.0f;
  particles.looping = true;
  engine::GameObject& canvas = scene.CreateGameObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  for (int i = 0; i < 20; ++i) {
    engine::GameObject& text = scene.CreateGameObject("Text", &canvas.transform());
    auto& label = text.AddComponent<engine::TextLabel>();
    label.SetText("Label " + std::to_string(i));
    label.SetFontSize(48.0f);
    label.rectTransform()->SetSizeDelta({400, 80});
    // The step equals the label height, so the rectangles stack without overlapping, from y -800
    // for label 0 to 720 for label 19.
    label.rectTransform()->SetAnchoredPosition({0, -800.0f + 80.0f * static_cast<float>(i)});
  }
}

void BM_WindowFrameOfBusyScene(benchmark::State& state) {
  const int meshes = static_cast<int>(state.range(0));
  engine::testing::TempDirectory data;
  engine::bench::WindowFrameSetUp setUp;
  setUp.windowSize = glm::ivec2(540, 960);
  setUp.options.dataDirectory = data.path();
  setUp.options.fixedFrameSeconds = 1.0f / 60.0f;
  setUp.options.seed = 1;
  // The count is captured by value, so the callback does not depend on this function's local
  // variable.
  setUp.scene = [meshes](engine::Scene& scene) { BuildBusyScene(scene, meshes); };
  engine::bench::MeasureWindowFrames(state, std::move(setUp));
}
// With 100 shapes the rows reach z 11, with 400 they reach z 41. Real time is used so that time
// spent waiting or on other threads counts too.
BENCHMARK(BM_WindowFrameOfBusyScene)
    ->Arg(100)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
