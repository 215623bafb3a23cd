#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/sdl/SdlInputSource.h"

namespace engine {
namespace {

SDL_Event Key(Uint32 type, SDL_Scancode code) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.scancode = code;
  return event;
}

SDL_Event MouseButton(Uint32 type) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = 10;
  event.button.y = 10;
  return event;
}

SDL_Event Finger(Uint32 type) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = 7;
  event.tfinger.x = 0.5f;
  event.tfinger.y = 0.5f;
  return event;
}

// What one device shows as held in a sample.
using HeldIn = std::function<bool(const InputSample&)>;

struct Device {
  std::string name;
  SDL_Event down;
  SDL_Event up;
  HeldIn held;
};

std::vector<Device> Devices() {
  return {
      {"key", Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE), Key(SDL_KEYUP, SDL_SCANCODE_SPACE),
       [](const InputSample& s) { return s.keysHeld[static_cast<std::size_t>(KeyCode::Space)]; }},
      {"mouse button", MouseButton(SDL_MOUSEBUTTONDOWN), MouseButton(SDL_MOUSEBUTTONUP),
       [](const InputSample& s) { return (s.mouseButtonsHeld & 1u) != 0; }},
      {"finger", Finger(SDL_FINGERDOWN), Finger(SDL_FINGERUP),
       [](const InputSample& s) { return s.pointerCount == 1; }},
  };
}

// The frames' view of a run of event batches: whether the device was held in each sample.
std::vector<bool> Frames(const Device& device, const std::vector<std::vector<SDL_Event>>& batches) {
  SdlInputSource input;
  input.SetViewport({100, 100}, {100, 100});
  std::vector<bool> held;
  for (const std::vector<SDL_Event>& batch : batches) {
    for (const SDL_Event& event : batch) input.HandleEvent(event);
    InputSample sample;
    input.Sample(sample);
    held.push_back(device.held(sample));
  }
  return held;
}

TEST(SdlInputSource, APressLetGoBetweenTwoFramesIsSeenForOneFrame) {
  for (const Device& d : Devices()) {
    SCOPED_TRACE(d.name);
    EXPECT_EQ(Frames(d, {{d.down, d.up}, {}, {}}), (std::vector<bool>{true, false, false}));
    // A held press ends at its release, not a frame later.
    EXPECT_EQ(Frames(d, {{d.down}, {}, {d.up}, {}}), (std::vector<bool>{true, true, false, false}));
    // Two quick taps in two batches are two presses, each seen once.
    EXPECT_EQ(Frames(d, {{d.down, d.up}, {}, {d.down, d.up}, {}}),
              (std::vector<bool>{true, false, true, false}));
    // Let go and pressed again before a frame saw the release: held on.
    EXPECT_EQ(Frames(d, {{d.down}, {d.up, d.down}, {}}), (std::vector<bool>{true, true, true}));
  }
}

TEST(SdlInputSource, FocusLostForgetsAQuickPressAsWellAsWhatIsHeld) {
  SDL_Event focusLost{};
  focusLost.type = SDL_WINDOWEVENT;
  focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  for (const Device& d : Devices()) {
    if (d.name == "finger") continue;  // a touch screen keeps its contacts without the focus
    SCOPED_TRACE(d.name);
    EXPECT_EQ(Frames(d, {{d.down, d.up, focusLost}, {}}), (std::vector<bool>{false, false}));
  }
}

}  // namespace
}  // namespace engine
