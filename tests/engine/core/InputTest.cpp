/*
 * Drives the static Input through fake sources and checks what it reports frame by frame. A test
 * changes the ScriptedInput, calls Input::Poll to take a sample, and then queries; a change shows
 * only after the next Poll. Touch phases, deltas and key edges come from comparing a sample with
 * the previous frame, so the number and order of polls matter as much as the values. Two faulty
 * sources bypass the script to feed samples that it would refuse.
 */
#include "engine/core/Input.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/ScriptedInput.h"

namespace engine {
namespace {

// Input's state is static and would carry over from one test to the next, so the fixture resets it
// on both sides. Input receives a pointer to m_script, which lives as long as the fixture.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    Input::SetSource(&m_script);
  }
  void TearDown() override { Input::Reset(); }

  static void ExpectTouch(int index, int fingerId, TouchPhase phase, glm::vec2 position,
                          glm::vec2 delta) {
    // Positions are compared exactly; this works because the tests use small whole numbers, which
    // floats hold without rounding.
    const Touch& touch = Input::GetTouch(index);
    EXPECT_EQ(touch.fingerId, fingerId) << "touch " << index;
    EXPECT_EQ(touch.phase, phase) << "touch " << index;
    EXPECT_EQ(touch.position, position) << "touch " << index;
    EXPECT_EQ(touch.deltaPosition, delta) << "touch " << index;
  }

  ScriptedInput m_script;
};

TEST_F(InputTest, FingerBeginsMovesRestsAndEnds) {
  m_script.PressFinger(3, {10, 20});
  Input::Poll();
  ASSERT_EQ(Input::touchCount(), 1);
  ExpectTouch(0, 3, TouchPhase::Began, {10, 20}, {0, 0});

  m_script.MoveFinger(3, {15, 18});
  Input::Poll();
  // From (10, 20) to (15, 18) the delta is (5, -2).
  ExpectTouch(0, 3, TouchPhase::Moved, {15, 18}, {5, -2});

  Input::Poll();
  ExpectTouch(0, 3, TouchPhase::Stationary, {15, 18}, {0, 0});

  // Two moves between polls: the delta is the whole movement since the previous frame.
  m_script.MoveFinger(3, {16, 18});
  m_script.MoveFinger(3, {20, 30});
  // Measured from (15, 18), the position at the last poll: (20 - 15, 30 - 18) = (5, 12). The stop
  // at (16, 18) leaves no trace.
  Input::Poll();
  ExpectTouch(0, 3, TouchPhase::Moved, {20, 30}, {5, 12});

  m_script.ReleaseFinger(3);
  Input::Poll();
  // A lifted finger stays in the list for one frame as Ended, at its last position, and is gone
  // after the next poll.
  ASSERT_EQ(Input::touchCount(), 1);
  ExpectTouch(0, 3, TouchPhase::Ended, {20, 30}, {0, 0});

  Input::Poll();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TouchesKeepTheOrderOfFirstAppearance) {
  m_script.PressFinger(1, {0, 0});
  Input::Poll();
  m_script.PressFinger(2, {50, 50});
  Input::Poll();
  ASSERT_EQ(Input::touchCount(), 2);
  ExpectTouch(0, 1, TouchPhase::Stationary, {0, 0}, {0, 0});
  ExpectTouch(1, 2, TouchPhase::Began, {50, 50}, {0, 0});

  // Finger 1 keeps index 0 while it is Ended, so finger 2 moves up to index 0 only in the
  // following frame.
  m_script.ReleaseFinger(1);
  m_script.MoveFinger(2, {52, 50});
  Input::Poll();
  ASSERT_EQ(Input::touchCount(), 2);
  ExpectTouch(0, 1, TouchPhase::Ended, {0, 0}, {0, 0});
  ExpectTouch(1, 2, TouchPhase::Moved, {52, 50}, {2, 0});

  m_script.PressFinger(1, {9, 9});  // a new contact: it goes after the one still down
  Input::Poll();
  ASSERT_EQ(Input::touchCount(), 2);
  ExpectTouch(0, 2, TouchPhase::Stationary, {52, 50}, {0, 0});
  ExpectTouch(1, 1, TouchPhase::Began, {9, 9}, {0, 0});
}

TEST_F(InputTest, AllFingersLiftedWhileAsManyLandFitInOneFrame) {
  for (int id = 0; id < InputSample::kMaxPointers; ++id) m_script.PressFinger(id, {id, 0});
  Input::Poll();
  for (int id = 0; id < InputSample::kMaxPointers; ++id) {
    // Each release comes before its press, so the script never holds more than kMaxPointers
    // fingers at a time.
    m_script.ReleaseFinger(id);
    m_script.PressFinger(100 + id, {id, 1});
  }
  Input::Poll();
  // The list needs twice the pointer limit: the ended touches come first, then the new ones.
  ASSERT_EQ(Input::touchCount(), 2 * InputSample::kMaxPointers);
  for (int id = 0; id < InputSample::kMaxPointers; ++id) {
    ExpectTouch(id, id, TouchPhase::Ended, {id, 0}, {0, 0});
    ExpectTouch(InputSample::kMaxPointers + id, 100 + id, TouchPhase::Began, {id, 1}, {0, 0});
  }
}

TEST_F(InputTest, HeldLeftMouseButtonIsTouchZero) {
  // Without fingers on the screen, the left button acts as a touch with finger id 0 that goes
  // through the same phases.
  m_script.SetMousePosition({100, 200});
  m_script.PressMouse(1);  // only the left button drives the touch
  Input::Poll();
  EXPECT_EQ(Input::touchCount(), 0);

  m_script.PressMouse(0);
  Input::Poll();
  ASSERT_EQ(Input::touchCount(), 1);
  ExpectTouch(0, 0, TouchPhase::Began, {100, 200}, {0, 0});

  m_script.SetMousePosition({90, 230});
  Input::Poll();
  ExpectTouch(0, 0, TouchPhase::Moved, {90, 230}, {-10, 30});
  EXPECT_EQ(Input::mousePosition(), glm::vec2(90, 230));

  Input::Poll();
  ExpectTouch(0, 0, TouchPhase::Stationary, {90, 230}, {0, 0});

  m_script.ReleaseMouse(0);
  m_script.SetMousePosition({0, 0});  // the touch ends where it was last seen
  Input::Poll();
  ASSERT_EQ(Input::touchCount(), 1);
  ExpectTouch(0, 0, TouchPhase::Ended, {90, 230}, {0, 0});
  Input::Poll();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, FingersTakeOverFromTheMouse) {
  m_script.PressMouse(0);
  m_script.PressFinger(7, {5, 5});
  Input::Poll();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
  // The mouse gives up its touch to the finger, yet its button still reads as held.
  EXPECT_TRUE(Input::GetMouseButton(0));
}

// One frame of a button's life: what the script does before the poll, then the held, down and up
// states expected after it.
struct EdgeStep {
  bool press;
  bool release;
  bool held;
  bool down;
  bool up;
};

// Press, hold, release, rest: each edge lasts exactly one frame.
constexpr EdgeStep kEdgeSteps[] = {
    {true, false, true, true, false},    {false, false, true, false, false},
    {false, false, true, false, false},  {false, true, false, false, true},
    {false, false, false, false, false},
};

TEST_F(InputTest, KeyEdgesLastOneFrame) {
  for (const EdgeStep& step : kEdgeSteps) {
    // Acts before the poll, so the edge belongs to this step's frame. Steps without an action
    // check that the edge has gone.
    if (step.press) m_script.PressKey(KeyCode::Space);
    if (step.release) m_script.ReleaseKey(KeyCode::Space);
    Input::Poll();
    EXPECT_EQ(Input::GetKey(KeyCode::Space), step.held);
    EXPECT_EQ(Input::GetKeyDown(KeyCode::Space), step.down);
    EXPECT_EQ(Input::GetKeyUp(KeyCode::Space), step.up);
    EXPECT_EQ(Input::anyKey(), step.held);
    EXPECT_EQ(Input::anyKeyDown(), step.down);
    EXPECT_FALSE(Input::GetKey(KeyCode::Return));
  }
}

TEST_F(InputTest, MouseButtonEdgesLastOneFrame) {
  for (const EdgeStep& step : kEdgeSteps) {
    if (step.press) m_script.PressMouse(2);
    if (step.release) m_script.ReleaseMouse(2);
    Input::Poll();
    EXPECT_EQ(Input::GetMouseButton(2), step.held);
    EXPECT_EQ(Input::GetMouseButtonDown(2), step.down);
    EXPECT_EQ(Input::GetMouseButtonUp(2), step.up);
    EXPECT_EQ(Input::anyKey(), step.held);
    EXPECT_EQ(Input::anyKeyDown(), step.down);
    // Button 2 must not show up as another button, although anyKey counts it.
    EXPECT_FALSE(Input::GetMouseButton(0));
  }
}

TEST_F(InputTest, GamepadButtonEdgesLastOneFrame) {
  for (const EdgeStep& step : kEdgeSteps) {
    if (step.press) m_script.PressGamepadButton(GamepadButton::Start);
    if (step.release) m_script.ReleaseGamepadButton(GamepadButton::Start);
    Input::Poll();
    EXPECT_EQ(Input::GetGamepadButton(GamepadButton::Start), step.held);
    EXPECT_EQ(Input::GetGamepadButtonDown(GamepadButton::Start), step.down);
    EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::South));
  }
}

// A pad sample from a source gone wrong: a stick that is no number or beyond its travel, and
// bits of buttons that do not exist.
class FaultyPadSource final : public InputSource {
 public:
  void Sample(InputSample& sample) override {
    sample.gamepad.leftStick = stick;
    // Sets sixteen button bits at once, more than there are buttons.
    sample.gamepad.buttonsHeld = 0xFFFF;
  }
  glm::vec2 stick{0.0f};
};

TEST_F(InputTest, FaultyGamepadSampleIsClipped) {
  FaultyPadSource source;
  Input::SetSource(&source);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Each axis is corrected by itself: NaN becomes 0, and values beyond the travel stop at -1 or 1,
  // infinity included. A good axis next to a bad one keeps its value.
  const struct {
    glm::vec2 reported;
    glm::vec2 read;
  } cases[] = {
      {{nan, 0.5f}, {0.0f, 0.5f}}, {{3.5f, -inf}, {1.0f, -1.0f}}, {{-0.25f, nan}, {-0.25f, 0.0f}}};
  for (const auto& c : cases) {
    source.stick = c.reported;
    Input::Poll();
    EXPECT_EQ(Input::gamepadLeftStick(), c.read);
  }
  EXPECT_TRUE(Input::GetGamepadButton(GamepadButton::DpadRight));
  // Count is not a button, so it reads as not held even though surplus bits are set.
  EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::Count));
  EXPECT_FALSE(Input::GetGamepadButtonDown(GamepadButton::Count));

  // Once the source is gone, the next poll must clear the stick and buttons instead of keeping the
  // last sample.
  Input::SetSource(nullptr);
  Input::Poll();
  EXPECT_EQ(Input::gamepadLeftStick(), glm::vec2(0.0f));
  EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::DpadRight));
}

// Losing the focus is held like a key, and each change shows for one frame.
TEST_F(InputTest, FocusChangesLastOneFrame) {
  // Reuses the key steps with the meaning turned round: press takes the focus away, so held means
  // no focus and down matches focusLost.
  for (const EdgeStep& step : kEdgeSteps) {
    if (step.press) m_script.SetFocused(false);
    if (step.release) m_script.SetFocused(true);
    Input::Poll();
    EXPECT_EQ(Input::hasFocus(), !step.held);
    EXPECT_EQ(Input::focusLost(), step.down);
    EXPECT_EQ(Input::focusGained(), step.up);
    EXPECT_FALSE(Input::anyKey()) << "the focus is no key";
  }
  m_script.SetFocused(false);
  Input::Poll();
  // The focus is still lost when the source goes, so the true below comes from having no source
  // and not from the script.
  Input::SetSource(nullptr);
  Input::Poll();
  EXPECT_TRUE(Input::hasFocus()) << "without a window nothing else has the focus";
}

TEST_F(InputTest, NoSourceHoldsNothing) {
  Input::SetSource(nullptr);
  Input::Poll();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::anyKey());
  EXPECT_EQ(Input::mousePosition(), glm::vec2(0, 0));
}

TEST_F(InputTest, RemovingTheSourceReleasesEverything) {
  m_script.PressKey(KeyCode::A);
  m_script.PressFinger(1, {3, 4});
  Input::Poll();
  Input::SetSource(nullptr);
  Input::Poll();
  // Removal counts as letting go: the key gets its up edge and the finger an Ended frame, so code
  // waiting for a release is not left hanging.
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, BadQueriesAreSafe) {
  // None and Count are not real keys; pressing them must leave anyKey false below.
  m_script.PressKey(KeyCode::None);
  m_script.PressKey(KeyCode::Count);
  m_script.PressFinger(1, {3, 4});
  Input::Poll();
  // Created after the presses and the poll, so the count covers just the queries.
  LogCapture capture;
  for (int index : {-1, 1, 1000}) {
    const Touch& none = Input::GetTouch(index);
    EXPECT_EQ(none.fingerId, -1);
    EXPECT_EQ(none.phase, TouchPhase::Canceled);
  }
  EXPECT_FALSE(Input::GetMouseButton(8));
  EXPECT_FALSE(Input::GetMouseButtonDown(-1));
  // Three bad touch indices and two bad mouse buttons; button 8 is out of range as well as -1. The
  // key queries that follow are outside this count.
  EXPECT_EQ(capture.Count(LogLevel::Warning), 5);
  EXPECT_FALSE(Input::GetKey(KeyCode::None));
  EXPECT_FALSE(Input::GetKey(KeyCode::Count));
  EXPECT_FALSE(Input::anyKey());
}

// A source that breaks the rules: too many pointers, and ids reported twice.
class FaultySource final : public InputSource {
 public:
  void Sample(InputSample& sample) override {
    // Fills the whole array with ids 0, 1, 2, 0, 1 and so on, each at a position of its own, while
    // pointerCount claims any number the test likes.
    for (int i = 0; i < InputSample::kMaxPointers; ++i) sample.pointers[i] = {i % 3, {i, i}};
    sample.pointerCount = pointerCount;
  }
  int pointerCount = 0;
};

TEST_F(InputTest, FaultySourceIsClippedWithWarnings) {
  FaultySource source;
  Input::SetSource(&source);
  LogCapture capture;
  // The order matters: the negative count acts as no pointers and ends the touches of the first
  // poll. That is why the third poll, with ids 0, 1, 2, 0, 1, reports Began and not Stationary.
  for (int count : {InputSample::kMaxPointers + 5, -4, 5}) {
    source.pointerCount = count;
    Input::Poll();
  }
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "clipped"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "twice"));
  // Only the first of each id counts: ids 0, 1, 2 at their first positions.
  ASSERT_EQ(Input::touchCount(), 3);
  for (int i = 0; i < 3; ++i) ExpectTouch(i, i, TouchPhase::Began, {i, i}, {0, 0});
}

TEST_F(InputTest, ScriptRefusesImpossibleFingers) {
  LogCapture capture;
  // Presses one finger more than fits; the last one is refused.
  for (int id = 0; id < InputSample::kMaxPointers + 1; ++id) m_script.PressFinger(id, {0, 0});
  // Finger 0 is already down: the call warns but still moves it to (7, 7), as the last check
  // shows.
  m_script.PressFinger(0, {7, 7});
  m_script.MoveFinger(42, {1, 1});
  m_script.ReleaseFinger(42);
  m_script.PressMouse(8);
  // One finger too many, one pressed twice, a move and a release of unknown finger 42, and mouse
  // button 8.
  EXPECT_EQ(capture.Count(LogLevel::Warning), 5);
  Input::Poll();
  EXPECT_EQ(Input::touchCount(), InputSample::kMaxPointers);
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(7, 7));
}

}  // namespace
}  // namespace engine
