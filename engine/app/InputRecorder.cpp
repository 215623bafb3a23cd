#include "engine/app/InputRecorder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

bool IsDown(const Touch& touch) {
  return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
}

// The contacts in the order of the touches: contacts already known keep their places in a
// replay, and new ones are appended in this order, as they were. The held left mouse button
// without fingers comes back as contact 0 at the mouse, which Input reads the same way.
void CaptureContacts(InputSample& sample) {
  for (int i = 0; i < Input::touchCount() && sample.pointerCount < InputSample::kMaxPointers; ++i) {
    const Touch& touch = Input::GetTouch(i);
    if (IsDown(touch)) sample.pointers[sample.pointerCount++] = {touch.fingerId, touch.position};
  }
}

}  // namespace

InputRecorder& InputRecorder::AddTo(Scene& scene, std::vector<RecordedFrame>& frames) {
  auto& recorder = scene.CreateGameObject("InputRecorder").AddComponent<InputRecorder>();
  recorder.m_frames = &frames;
  return recorder;
}

RecordedFrame InputRecorder::Capture() {
  RecordedFrame frame;
  InputSample& sample = frame.input;
  CaptureContacts(sample);
  for (std::size_t key = 0; key < kKeyCodeCount; ++key) {
    sample.keysHeld.set(key, Input::GetKey(static_cast<KeyCode>(key)));
  }
  for (int button = 0; button < InputSample::kMouseButtonCount; ++button) {
    if (Input::GetMouseButton(button))
      sample.mouseButtonsHeld |= static_cast<std::uint8_t>(1u << button);
  }
  sample.mousePosition = Input::mousePosition();
  sample.focused = Input::hasFocus();
  sample.gamepad.leftStick = Input::gamepadLeftStick();
  for (std::size_t button = 0; button < kGamepadButtonCount; ++button) {
    if (Input::GetGamepadButton(static_cast<GamepadButton>(button)))
      sample.gamepad.buttonsHeld |= static_cast<std::uint16_t>(1u << button);
  }
  frame.screen = {Screen::width(), Screen::height()};
  return frame;
}

void InputRecorder::Update() {
  if (m_frames != nullptr) m_frames->push_back(Capture());
}

}  // namespace engine
