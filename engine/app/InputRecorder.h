#pragma once

#include <vector>

#include "engine/app/RecordedFrame.h"
#include "engine/core/Behaviour.h"

namespace engine {

class Scene;

// Notes every frame's input as Input saw it, whatever the source (the window's devices, a bot's
// script), so that InputReplay can feed the same frames to a later run.
class InputRecorder : public Behaviour {
 public:
  // A recorder on a new object of the scene, appending one frame a frame to `frames` (not owned;
  // it must outlive the recorder); reserve room there and steady frames allocate nothing. Add it
  // from the scene's builder: a reload comes at the end of a frame, and the new scene's recorder
  // notes the next one.
  static InputRecorder& AddTo(Scene& scene, std::vector<RecordedFrame>& frames);

  // The frame as it stands: the contacts that are down, the keys and buttons held, the mouse,
  // the gamepad and the screen's size. Fed back through InputReplay, Input derives the same
  // touches, phases, deltas and edges from it as it did from the original source.
  static RecordedFrame Capture();

  void Update() override;

 private:
  std::vector<RecordedFrame>* m_frames = nullptr;
};

}  // namespace engine
