/*
 * Writes a two-frame recording to a temporary file, reads it back and compares the input frame by
 * frame, so a stick position that loses precision or a button that loses its bit on the way
 * through the file fails the test.
 */
#include "apps/snakelocks/RecordingFile.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/TempDirectory.h"

namespace snakelocks {
namespace {

using engine::GamepadButton;

// The enumerator's number is the bit's position: a button numbered 3 gives 1 << 3 = 8. The mask
// holds 16 bits, so a button numbered 16 or more would be cut to zero.
std::uint16_t Bit(GamepadButton button) {
  return static_cast<std::uint16_t>(1u << static_cast<unsigned>(button));
}

// A frame of each kind of input, the gamepad's at the ends of its ranges.
Recording PlayedWithEverything() {
  Recording recording;
  recording.seed = 7;
  recording.frameSeconds = 1.0f / 60.0f;
  recording.gameData = "digest";
  engine::RecordedFrame frame;
  frame.screen = {540, 960};
  frame.input.mousePosition = {12.5f, 3.25f};
  frame.input.mouseButtonsHeld = 1;
  frame.input.keysHeld.set(static_cast<std::size_t>(engine::KeyCode::D));
  frame.input.pointers[0] = {4, {100.5f, 200.25f}};
  frame.input.pointerCount = 1;
  frame.input.gamepad = {
      {-1.0f, 0.3f},
      static_cast<std::uint16_t>(Bit(GamepadButton::Start) | Bit(GamepadButton::DpadRight))};
  recording.frames.push_back(frame);
  // The same frame again with only the gamepad changed. One third has no exact binary or decimal
  // form, so it comes back equal only if the file keeps enough digits for a float.
  frame.input.gamepad = {{1.0f / 3.0f, -1.0f}, Bit(GamepadButton::South)};
  recording.frames.push_back(frame);
  return recording;
}

TEST(RecordingFile, GamepadComesBackBitForBit) {
  engine::testing::TempDirectory folder;
  const std::filesystem::path file = folder.path() / "run.json";
  const Recording written = PlayedWithEverything();
  std::string problem;
  ASSERT_TRUE(RecordingFile::Write(written, file, problem)) << problem;
  const std::optional<Recording> read = RecordingFile::Read(file, problem);
  ASSERT_TRUE(read) << problem;
  ASSERT_EQ(read->frames.size(), written.frames.size());
  for (std::size_t i = 0; i < written.frames.size(); ++i) {
    SCOPED_TRACE(i);
    const engine::InputSample& was = written.frames[i].input;
    const engine::InputSample& is = read->frames[i].input;
    EXPECT_EQ(is.gamepad.leftStick, was.gamepad.leftStick);
    EXPECT_EQ(is.gamepad.buttonsHeld, was.gamepad.buttonsHeld);
    EXPECT_EQ(is.keysHeld, was.keysHeld);
    EXPECT_EQ(is.pointers[0].position, was.pointers[0].position);
  }
}

}  // namespace
}  // namespace snakelocks
