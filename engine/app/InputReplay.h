#pragma once

#include <cstddef>
#include <span>

#include "engine/app/RecordedFrame.h"
#include "engine/core/InputSource.h"

namespace engine {

// An input source that plays recorded frames back, one a poll, in order. Each frame also gives
// the screen the size it had when recorded: the layout and every position a frame saw follow
// from it, whatever the window now shows. Past the last frame nothing is held.
class InputReplay final : public InputSource {
 public:
  // The frames are not owned; they must outlive the source.
  explicit InputReplay(std::span<const RecordedFrame> frames) : m_frames(frames) {}

  void Sample(InputSample& sample) override;

 private:
  std::span<const RecordedFrame> m_frames;
  std::size_t m_next = 0;
};

}  // namespace engine
