#include "game/ui/StartScreen.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EX_GameManager.h"
#include "game/core/EX_LevelManager.h"
#include "game/core/SaturatingAdd.h"

namespace game {

namespace {

// The hint breathes, so the screen reads as waiting for the player.
constexpr float kHintPulseScale = 1.06f;
constexpr float kHintPulseSeconds = 0.7f;

}  // namespace

StartScreen& StartScreen::Build(engine::Scene& scene) {
  engine::Canvas& root = engine::UiBuilder(scene).Canvas("StartCanvas");
  auto& screen = root.gameObject().AddComponent<StartScreen>();
  const engine::UiBuilder ui(root.transform());

  engine::TextLabel& title =
      ui.Text("Title", {{0.5f, 1.0f}, {0, -220}, {900, 160}}, "LEVEL 1", {.fontSize = 110.0f});
  title.SetShadow({0.2f, 0.05f, 0.35f, 0.6f}, {0, -8});
  screen.title = title;
  ui.Text("Subtitle", {{0.5f, 1.0f}, {0, -340}, {900, 90}}, "SNAKELOCKS", {.fontSize = 54.0f});

  engine::Image& hint = ui.Image("PlayHint", {{0.5f, 0.0f}, {0, 300}, {600, 170}},
                                 {.shape = engine::SpriteFactory::Shape::Button,
                                  .colour = {1.0f, 0.55f, 0.2f, 1.0f},
                                  .type = engine::Image::Type::Sliced,
                                  .raycastTarget = false});
  ui.Under(hint.transform()).Caption("TAP TO PLAY", {.fontSize = 72.0f});
  screen.hint = hint.transform();

  // Made last, so the whole screen is one tap area on top of everything else on it.
  ui.TapArea().onClick.AddListener([&screen] { screen.TapToPlay(); });
  return screen;
}

void StartScreen::Start() {
  if (const EX_LevelManager* levels = EX_LevelManager::Instance(); levels != nullptr && title) {
    title->SetText("LEVEL " + std::to_string(SaturatingAdd(levels->currentLevelNumber, 1)));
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
