#include "game/ui/FocusPause.h"

#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/GamepadButton.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EX_GameManager.h"
#include "game/core/EventManager.h"

namespace game {

namespace {

using engine::UiBuilder;

// Dark enough that the stopped run reads as behind the words, light enough to still see it.
constexpr glm::vec4 kDim{0.03f, 0.01f, 0.08f, 0.6f};
constexpr glm::vec4 kShadow{0.2f, 0.05f, 0.35f, 0.6f};
// Canvas units of the 1080 x 1920 reference, about the middle of the screen.
constexpr engine::UiPlace kTitlePlace{.position = {0.0f, 90.0f}, .size = {900.0f, 200.0f}};
constexpr engine::UiPlace kHintPlace{.position = {0.0f, -80.0f}, .size = {1000.0f, 120.0f}};
constexpr float kTitleSize = 130.0f;
constexpr float kHintSize = 50.0f;

// A key of the keyboard or the gamepad's start button went down this frame; mouse buttons go
// through the overlay's click, so that the press and the release both land on it and nothing
// under it is clicked.
bool KeyPressed() {
  if (engine::Input::GetGamepadButtonDown(engine::GamepadButton::Start)) return true;
  if (!engine::Input::anyKeyDown()) return false;
  for (int button = 0; button < engine::InputSample::kMouseButtonCount; ++button) {
    if (engine::Input::GetMouseButtonDown(button)) return false;
  }
  return true;
}

}  // namespace

FocusPause& FocusPause::Build(engine::Scene& scene) {
  engine::Canvas& canvas = UiBuilder(scene).Canvas("PauseCanvas");
  canvas.SetSortOrder(kSortOrder);
  engine::RectTransform& overlay = UiBuilder(canvas.transform()).Stretched("PausedOverlay");
  // The whole screen takes the pointer, so the click that goes on reaches nothing under it.
  engine::Button& goOn = UiBuilder::Button(
      overlay, {.shape = std::nullopt, .colour = kDim, .type = engine::Image::Type::Simple});
  const UiBuilder on(overlay.transform());
  on.Text("Title", kTitlePlace, kTitle, {.fontSize = kTitleSize}).SetShadow(kShadow, {0, -6});
  on.Text("Hint", kHintPlace, kHint,
          {.fontSize = kHintSize, .fontStyle = engine::FontStyle::Regular});
  overlay.gameObject().SetActive(false);

  auto& pause = canvas.gameObject().AddComponent<FocusPause>();
  pause.m_game = scene.FindObjectOfType<EX_GameManager>();
  pause.m_overlay = overlay.gameObject();
  goOn.onClick.AddListener([&pause] {
    if (pause.m_paused && engine::Input::hasFocus()) pause.Resume();
  });
  return pause;
}

void FocusPause::Update() {
  if (!m_paused) {
    if (engine::Input::focusLost() && InPlay()) Pause();
    return;
  }
  if (engine::Input::hasFocus() && KeyPressed()) Resume();
}

void FocusPause::OnEnable() {
  EventManager::OnCheatPanelRequested.Add<&FocusPause::KeepStoppedForThePanel>(*this);
}

void FocusPause::OnDisable() {
  EventManager::OnCheatPanelRequested.Remove<&FocusPause::KeepStoppedForThePanel>(*this);
}

void FocusPause::Pause() {
  // The cheat panel may have stopped the game already; going on leaves it as it was.
  m_timeScaleBefore = engine::Time::timeScale();
  engine::Time::SetTimeScale(0.0f);
  if (m_overlay) m_overlay->SetActive(true);
  m_paused = true;
}

void FocusPause::Resume() {
  engine::Time::SetTimeScale(m_timeScaleBefore);
  if (m_overlay) m_overlay->SetActive(false);
  m_paused = false;
}

void FocusPause::KeepStoppedForThePanel() {
  if (m_paused) m_timeScaleBefore = 0.0f;
}

bool FocusPause::InPlay() const {
  return m_game && m_game->state == EX_GameManager::STATE::Play;
}

}  // namespace game
