/*
 * Fills a scene with samples of what the engine draws: solid shapes, a running particle source,
 * text standing in the world, and a canvas with a title and a button. Each helper creates its own
 * objects in the scene it is given and hands nothing back to the entry point. No camera or light
 * is made here.
 */
#include "game/scene/Showcase.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiSystem.h"

namespace game {

namespace {

// The name labels both the object and its material. Each shape gets a material of its own, so
// recolouring one leaves the others alone.
void AddShape(engine::Scene& scene, const char* name, std::shared_ptr<engine::Mesh> mesh,
              const glm::vec3& position, const glm::vec4& colour) {
  engine::GameObject& shape = scene.CreateGameObject(name);
  shape.transform().SetPosition(position);
  auto& renderer = shape.AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(std::move(mesh));
  renderer.SetSharedMaterial(std::make_shared<engine::Material>(name, colour));
  renderer.SetCastsBlobShadow(true);
}

void BuildShapes(engine::Scene& scene) {
  using engine::MeshFactory;
  AddShape(scene, "Sphere", MeshFactory::Sphere(1.0f), {-2.5f, 1.0f, 10.0f}, {1.0f, 0.3f, 0.45f, 1});
  // Half of 1.6 is 0.8, so the box, centred on its position, has its bottom at y 0; a new size
  // needs a new height.
  AddShape(scene, "Box", MeshFactory::Box({1.6f, 1.6f, 1.6f}), {2.5f, 0.8f, 14.0f},
           {0.25f, 0.8f, 1.0f, 1});
  AddShape(scene, "Cone", MeshFactory::Cone(0.9f, 2.0f), {0.0f, 0.0f, 20.0f}, {1.0f, 0.8f, 0.2f, 1});
  AddShape(scene, "Torus", MeshFactory::Torus(1.0f, 0.3f), {-2.0f, 1.3f, 26.0f},
           {0.4f, 1.0f, 0.5f, 1});
}

void BuildBurst(engine::Scene& scene) {
  engine::GameObject& burst = scene.CreateGameObject("Sparkles");
  burst.transform().SetPosition({2.0f, 1.5f, 8.0f});
  auto& particles = burst.AddComponent<engine::ParticleSystem>(128);
  particles.startColourA = {1.0f, 0.9f, 0.3f, 1.0f};
  particles.startColourB = {1.0f, 0.4f, 0.8f, 1.0f};
  particles.rateOverTime = 60.0f;
  particles.startSizeMin = 0.25f;
  particles.startSizeMax = 0.5f;
  particles.looping = true;
  particles.gravityModifier = 0.4f;
}

// The sign has no canvas above it, so its sizes are world units: a font size of 1.6 here against
// 110 for the title on the canvas.
void BuildWorldText(engine::Scene& scene) {
  engine::GameObject& sign = scene.CreateGameObject("Sign");
  sign.transform().SetPosition({0.0f, 3.5f, 30.0f});
  auto& label = sign.AddComponent<engine::TextLabel>();
  label.SetText("Snakelocks");
  label.SetFontSize(1.6f);
  label.SetFontStyle(engine::FontStyle::Bold);
  label.SetColour({1.0f, 1.0f, 1.0f, 1.0f});
  label.SetOutline({0.45f, 0.1f, 0.5f, 1.0f}, 0.08f);
  label.rectTransform()->SetSizeDelta({12.0f, 2.5f});
}

// Both anchors sit on one point, so the element does not stretch with its parent: the size delta
// is its whole size and the position an offset from that point.
engine::RectTransform& AddElement(engine::Scene& scene, const char* name, engine::Transform& parent,
                                  glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  engine::GameObject& element = scene.CreateGameObject(name, &parent);
  auto& rect = element.AddComponent<engine::RectTransform>();
  rect.SetAnchorMin(anchor);
  rect.SetAnchorMax(anchor);
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return rect;
}

void BuildCanvas(engine::Scene& scene) {
  engine::GameObject& root = scene.CreateGameObject("Canvas");
  root.AddComponent<engine::Canvas>();
  engine::Transform& canvas = root.transform();

  // Anchored to the middle of the top edge, hence the negative y: 220 canvas units down from it.
  auto& title = AddElement(scene, "Title", canvas, {0.5f, 1.0f}, {0, -220}, {900, 160})
                    .gameObject()
                    .AddComponent<engine::TextLabel>();
  title.SetText("LEVEL 1");
  title.SetFontSize(110.0f);
  title.SetFontStyle(engine::FontStyle::Bold);
  title.SetShadow({0.2f, 0.05f, 0.35f, 0.6f}, {0, -8});

  engine::GameObject& button =
      AddElement(scene, "PlayButton", canvas, {0.5f, 0.0f}, {0, 320}, {520, 170}).gameObject();
  auto& background = button.AddComponent<engine::Image>();
  // Without a current UI system the button is still built, only with no sprite set.
  if (engine::UiSystem* ui = engine::UiSystem::current()) {
    background.SetSprite(ui->sprites().Get(engine::SpriteFactory::Shape::Button));
  }
  // Slicing keeps the sprite's corners in shape while its middle stretches to 520 by 170.
  background.SetType(engine::Image::Type::Sliced);
  background.SetColour({1.0f, 0.55f, 0.2f, 1.0f});
  // The listener captures nothing, so it does not depend on this function's locals, which are gone
  // by the time of a press.
  button.AddComponent<engine::Button>().onClick.AddListener(
      [] { engine::Log::Info("Play pressed"); });
  // A child of the button with the same size and centre, so it moves along with it.
  auto& caption = AddElement(scene, "Caption", button.transform(), {0.5f, 0.5f}, {0, 0}, {520, 170})
                      .gameObject()
                      .AddComponent<engine::TextLabel>();
  caption.SetText("PLAY");
  caption.SetFontSize(80.0f);
  caption.SetFontStyle(engine::FontStyle::Bold);
  // The caption covers the whole button and would otherwise catch the pointer in place of the
  // image beneath it.
  caption.SetRaycastTarget(false);
}

}  // namespace

// No step uses another's objects, so they can be reordered or dropped singly. Nothing checks for
// an earlier call: a second one adds a second set.
void Showcase::Build(engine::Scene& scene) {
  BuildShapes(scene);
  BuildBurst(scene);
  BuildWorldText(scene);
  BuildCanvas(scene);
}

}  // namespace game
