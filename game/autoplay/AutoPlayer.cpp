#include "game/autoplay/AutoPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/core/Input.h"
#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/InputNoise.h"
#include "game/core/EX_GameManager.h"
#include "game/economy/EX_IncrementalManager.h"
#include "game/runner/PlayerController.h"
#include "game/ui/EX_UIManager.h"

namespace game {

namespace {

// How hard the bot corrects towards the weave line, and towards a lane it has chosen, per
// second of distance.
constexpr float kCorrection = 2.5f;
constexpr float kLaneCorrection = 6.0f;
// The finger stays within this share of the screen's width around the centre.
constexpr float kFingerRoom = 0.35f;

using STATE = EX_GameManager::STATE;

glm::vec2 ScreenCentre() {
  return {0.5f * static_cast<float>(engine::Screen::width()),
          0.5f * static_cast<float>(engine::Screen::height())};
}

// The upgrades the bot buys first: faster shots help it most, then stronger strands, the
// dress, and the income.
constexpr std::array<std::string_view, 4> kWishList = {
    EX_IncrementalManager::kFireRate, EX_IncrementalManager::kHair, EX_IncrementalManager::kDress,
    EX_IncrementalManager::kIncome};

bool Shown(const engine::Ref<engine::GameObject>& object) {
  return object && object->activeInHierarchy();
}

// The buy control of the first upgrade of the wish list the balance pays for, or null.
const engine::GameObject* AffordableUpgrade() {
  EX_IncrementalManager* shop = EX_IncrementalManager::Instance();
  if (shop == nullptr) return nullptr;
  for (const std::string_view id : kWishList) {
    const Incremental* record = shop->FindIncremental(id);
    if (record != nullptr && Shown(record->EnabledBtn) && !Shown(record->DisableBtn)) {
      return record->EnabledBtn.Get();
    }
  }
  return nullptr;
}

// The control of the result panel the bot taps next, null while none shows: after a win the
// continue control that pays the reward, then the next-level control that shows in its place;
// after a loss the game-over panel's, which plays the level again.
const engine::GameObject* ResultControl(STATE state) {
  const EX_UIManager* screens = EX_UIManager::Instance();
  if (screens == nullptr) return nullptr;
  if (state == STATE::Lose) {
    if (!Shown(screens->gameOverPanel)) return nullptr;
    const auto* replay = screens->gameOverPanel->GetComponentInChildren<engine::Button>();
    return replay != nullptr ? &replay->gameObject() : nullptr;
  }
  if (Shown(screens->cntIncButton)) return screens->cntIncButton.Get();
  if (Shown(screens->nextLevelButton)) return screens->nextLevelButton.Get();
  return nullptr;
}

}  // namespace

AutoPlayer& AutoPlayer::AddTo(engine::Scene& scene, engine::ScriptedInput& input) {
  auto& bot = scene.CreateGameObject("AutoPlayer").AddComponent<AutoPlayer>();
  bot.m_input = &input;
  return bot;
}

void AutoPlayer::Start() {
  engine::Input::SetSource(m_input);
}

void AutoPlayer::Update() {
  const EX_GameManager* manager = EX_GameManager::Instance();
  if (manager == nullptr || m_input == nullptr) return;
  switch (manager->state) {
    case STATE::Pause:
      WaitAndTap();
      break;
    case STATE::Play:
      Steer();
      break;
    case STATE::Win:
    case STATE::Lose:
      TapResult(manager->state);
      break;
  }
}

void AutoPlayer::OnDestroy() {
  Lift();
}

void AutoPlayer::WaitAndTap() {
  // A press in one frame and the lift in the next is a tap on the start screen.
  if (m_fingerDown) {
    Lift();
    return;
  }
  m_waited += engine::Time::deltaTime();
  if (m_waited < kTapAfterSeconds) return;
  if (const engine::GameObject* upgrade = AffordableUpgrade()) {
    TapOn(*upgrade);
    return;
  }
  m_finger = ScreenCentre();
  m_input->PressFinger(m_fingerId, m_finger);
  m_fingerDown = true;
}

void AutoPlayer::Steer() {
  const EX_GameManager* manager = EX_GameManager::Instance();
  const PlayerController* runner = manager->player.Get();
  if (runner == nullptr) return;
  if (!m_road.gathered()) {
    m_road.Gather(gameObject().scene());
    m_fire.Gather(*runner);
  }
  m_weaveClock += engine::Time::deltaTime();
  const float omega = 2.0f * engine::Mathf::PI / kWeaveSeconds;
  const float weave = kWeaveReach * std::sin(omega * m_weaveClock);
  const glm::vec3 at = runner->transform().position();
  m_road.Watch(at, runner->currentSpeed, engine::Time::deltaTime());
  m_fire.Read(*runner);
  float speed = 0.0f;
  if (const std::optional<float> lane = m_road.Lane(at, weave, runner->clampValue, m_fire)) {
    speed = kLaneCorrection * (*lane - at.x);
  } else {
    const float weaveSpeed = kWeaveReach * omega * std::cos(omega * m_weaveClock);
    speed = weaveSpeed + kCorrection * (weave - at.x);
  }
  if (m_noise != nullptr) speed = m_noise->Disturb(speed, engine::Time::deltaTime());
  // On plain ground a frame's movement of p pixels asks for p times the gain squared units per
  // second sideways.
  const float gain = std::max(runner->currentSpeedSideways, 0.01f);
  MoveFinger(speed / (gain * gain));
}

void AutoPlayer::MoveFinger(float pixels) {
  const glm::vec2 centre = ScreenCentre();
  const float room = kFingerRoom * static_cast<float>(engine::Screen::width());
  if (!m_fingerDown || std::abs(m_finger.x + pixels - centre.x) > room) {
    if (m_fingerDown) m_input->ReleaseFinger(m_fingerId);
    m_fingerId = 1 - m_fingerId;
    m_finger = centre;
    m_input->PressFinger(m_fingerId, m_finger);
    m_fingerDown = true;
    return;
  }
  m_finger.x += pixels;
  m_input->MoveFinger(m_fingerId, m_finger);
}

void AutoPlayer::TapResult(STATE state) {
  // A press in one frame and the lift in the next is a tap on the control.
  if (m_fingerDown) {
    Lift();
    return;
  }
  if (const engine::GameObject* control = ResultControl(state)) TapOn(*control);
}

void AutoPlayer::TapOn(const engine::GameObject& control) {
  const auto* rect = control.GetComponent<engine::RectTransform>();
  const auto* canvas = rect != nullptr ? control.GetComponentInParent<engine::Canvas>() : nullptr;
  if (canvas == nullptr) return;
  const std::array<glm::vec3, 4> corners = rect->GetWorldCorners();
  const glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
  m_finger = canvas->CanvasToScreenPoint({centre.x, centre.y});
  m_input->PressFinger(m_fingerId, m_finger);
  m_fingerDown = true;
}

void AutoPlayer::Lift() {
  if (!m_fingerDown) return;
  m_input->ReleaseFinger(m_fingerId);
  m_fingerDown = false;
}

}  // namespace game
