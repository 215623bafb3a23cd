#include "game/ui/StartScreen.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/core/EX_GameManager.h"
#include "game/core/EX_LevelManager.h"

namespace game {

namespace {

// The hint breathes, so the screen reads as waiting for the player.
constexpr float kHintPulseScale = 1.06f;
constexpr float kHintPulseSeconds = 0.7f;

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

engine::TextLabel& AddText(engine::Scene& scene, const char* name, engine::Transform& parent,
                           glm::vec2 anchor, glm::vec2 position, glm::vec2 size, float fontSize) {
  auto& label = AddElement(scene, name, parent, anchor, position, size)
                    .gameObject()
                    .AddComponent<engine::TextLabel>();
  label.SetFontSize(fontSize);
  label.SetFontStyle(engine::FontStyle::Bold);
  label.SetRaycastTarget(false);
  return label;
}

engine::Transform& AddPlayHint(engine::Scene& scene, engine::Transform& canvas) {
  engine::GameObject& hint =
      AddElement(scene, "PlayHint", canvas, {0.5f, 0.0f}, {0, 300}, {600, 170}).gameObject();
  auto& background = hint.AddComponent<engine::Image>();
  if (engine::UiSystem* ui = engine::UiSystem::current()) {
    background.SetSprite(ui->sprites().Get(engine::SpriteFactory::Shape::Button));
  }
  background.SetType(engine::Image::Type::Sliced);
  background.SetColour({1.0f, 0.55f, 0.2f, 1.0f});
  background.SetRaycastTarget(false);
  AddText(scene, "Caption", hint.transform(), {0.5f, 0.5f}, {0, 0}, {600, 170}, 72.0f)
      .SetText("TAP TO PLAY");
  return hint.transform();
}

// The whole screen, on top of everything else on it.
engine::Button& AddTapArea(engine::Scene& scene, engine::Transform& canvas) {
  engine::RectTransform& area = AddElement(scene, "TapArea", canvas, {0.5f, 0.5f}, {0, 0}, {0, 0});
  area.SetAnchorMin({0.0f, 0.0f});
  area.SetAnchorMax({1.0f, 1.0f});
  area.gameObject().AddComponent<engine::Image>().SetColour({0.0f, 0.0f, 0.0f, 0.0f});
  return area.gameObject().AddComponent<engine::Button>();
}

}  // namespace

StartScreen& StartScreen::Build(engine::Scene& scene) {
  engine::GameObject& root = scene.CreateGameObject("StartCanvas");
  root.AddComponent<engine::Canvas>();
  engine::Transform& canvas = root.transform();
  auto& screen = root.AddComponent<StartScreen>();

  engine::TextLabel& title =
      AddText(scene, "Title", canvas, {0.5f, 1.0f}, {0, -220}, {900, 160}, 110.0f);
  title.SetText("LEVEL 1");
  title.SetShadow({0.2f, 0.05f, 0.35f, 0.6f}, {0, -8});
  screen.title = title;
  AddText(scene, "Subtitle", canvas, {0.5f, 1.0f}, {0, -340}, {900, 90}, 54.0f)
      .SetText("SNAKELOCKS");
  screen.hint = AddPlayHint(scene, canvas);
  AddTapArea(scene, canvas).onClick.AddListener([&screen] { screen.TapToPlay(); });
  return screen;
}

void StartScreen::Start() {
  if (const EX_LevelManager* levels = EX_LevelManager::Instance(); levels != nullptr && title) {
    title->SetText("LEVEL " + std::to_string(levels->currentLevelNumber + 1));
  }
  if (hint) {
    engine::Tweens::Scale(*hint, kHintPulseScale, kHintPulseSeconds)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutSine);
  }
}

void StartScreen::TapToPlay() {
  if (EX_GameManager* manager = EX_GameManager::Instance()) manager->StartGame();
  gameObject().SetActive(false);
}

}  // namespace game
