/*
 * Checks how a window's size, place and fullscreen flag pass from one run to the next through
 * PlayerPrefs. WindowPlacement writes them with Remember and reads them back with Remembered,
 * which holds them against the connected displays and falls back to the fitting size, or to no
 * position, where they cannot be used. WindowMemory is told of changes while the window is open
 * and writes them once they have settled, or at once on Save. The tests write what an earlier run
 * would have left, then look at what the next one would open.
 */
#include "engine/app/sdl/WindowPlacement.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/app/sdl/WindowMemory.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

namespace Keys = WindowPrefKeys;

// A full HD display with a smaller one to its right.
const std::vector<DesktopRect> kDisplays = {{{0, 0}, {1920, 1080}}, {{1920, 0}, {1280, 1024}}};
// Differs from the 600 x 1000 that the tests save, so a result shows which of the two was chosen.
constexpr glm::ivec2 kFitting{513, 912};
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class WindowPlacementTest : public testing::EngineTest {
 protected:
  // What a run that moved the window to (100, 50) at 600 x 1000, windowed, left behind.
  static void RememberWindowed() {
    WindowPlacement{{600, 1000}, glm::ivec2(100, 50), false}.Remember();
  }
  // A position of nullopt means the window opens centred.
  static void ExpectPlacement(const WindowPlacement& placement, glm::ivec2 size,
                              std::optional<glm::ivec2> position, bool fullscreen) {
    EXPECT_EQ(placement.size, size);
    EXPECT_EQ(placement.position, position);
    EXPECT_EQ(placement.fullscreen, fullscreen);
  }
};

TEST_F(WindowPlacementTest, OpensAsTheLastRunLeftItOrAtTheFittingSizeCentred) {
  ExpectPlacement(WindowPlacement::Remembered(kDisplays, kFitting), kFitting, std::nullopt, false);

  // x = 2000 lies on the second display, which spans 1920 to 3200, so a place off the first
  // display has to survive as well.
  const WindowPlacement fullscreen{{600, 1000}, glm::ivec2(2000, 10), true};
  fullscreen.Remember();
  ExpectPlacement(WindowPlacement::Remembered(kDisplays, kFitting), {600, 1000},
                  glm::ivec2(2000, 10), true);

  // A tool that writes whole numbers as floats, and a window mostly off the left edge that can
  // still be taken by its title bar.
  PlayerPrefs::SetFloat(Keys::kWidth, 600.0f);
  // At 600 wide this leaves 100 pixels, from 0 to 100, on the first display. That is enough to
  // keep the place, while the 10 pixels left by -590 in the bad values below are not.
  PlayerPrefs::SetInt(Keys::kX, -500);
  ExpectPlacement(WindowPlacement::Remembered(kDisplays, kFitting), {600, 1000},
                  glm::ivec2(-500, 10), true);

  // A place without its size was not taken at the fitting size.
  PlayerPrefs::DeleteKey(Keys::kHeight);
  // The fullscreen flag does not depend on the size and is kept.
  ExpectPlacement(WindowPlacement::Remembered(kDisplays, kFitting), kFitting, std::nullopt, true);
}

// One broken value laid over an otherwise good memory, so the outcome comes from that value alone.
struct BadValue {
  const char* what;
  std::function<void()> write;
  std::string_view warnedKey;
  // What opens instead: the fitting size centred, or the saved size where it stays.
  bool fittingSize;
  // A bad size drops the saved place too, a bad place keeps the size, and a bad fullscreen flag
  // keeps both.
  bool centred;
};

TEST_F(WindowPlacementTest, BadValuesAreWarnedOfByKeyAndOpenAWindowThatPlays) {
  // The limits follow from kDisplays: 1200 is above the tallest display's 1080, and x = 3300
  // starts beyond the right edge at 1920 + 1280 = 3200. 1e30 and -3e9 do not fit an int and NaN
  // fails every range comparison, so floats need checking before they are converted.
  const std::vector<BadValue> cases = {
      {"a width below the smallest", [] { PlayerPrefs::SetInt(Keys::kWidth, 100); }, Keys::kWidth,
       true, true},
      {"a negative width", [] { PlayerPrefs::SetInt(Keys::kWidth, -600); }, Keys::kWidth, true,
       true},
      {"a height above the largest display", [] { PlayerPrefs::SetInt(Keys::kHeight, 1200); },
       Keys::kHeight, true, true},
      {"a NaN width", [] { PlayerPrefs::SetFloat(Keys::kWidth, kNaN); }, Keys::kWidth, true, true},
      {"a huge width", [] { PlayerPrefs::SetFloat(Keys::kWidth, 1e30f); }, Keys::kWidth, true,
       true},
      {"a width that is not whole", [] { PlayerPrefs::SetFloat(Keys::kWidth, 600.5f); },
       Keys::kWidth, true, true},
      {"a height as text", [] { PlayerPrefs::SetString(Keys::kHeight, "tall"); }, Keys::kHeight,
       true, true},
      {"a place on a display unplugged since", [] { PlayerPrefs::SetInt(Keys::kX, 3300); },
       Keys::kX, false, true},
      {"a place with a sliver left on the display", [] { PlayerPrefs::SetInt(Keys::kX, -590); },
       Keys::kX, false, true},
      {"a place above the desktop", [] { PlayerPrefs::SetInt(Keys::kY, -990); }, Keys::kY, false,
       true},
      {"a NaN place", [] { PlayerPrefs::SetFloat(Keys::kY, kNaN); }, Keys::kY, false, true},
      {"a huge place", [] { PlayerPrefs::SetFloat(Keys::kX, -3e9f); }, Keys::kX, false, true},
      {"a fullscreen flag of 2", [] { PlayerPrefs::SetInt(Keys::kFullscreen, 2); },
       Keys::kFullscreen, false, false},
      {"a fullscreen flag as text", [] { PlayerPrefs::SetString(Keys::kFullscreen, "yes"); },
       Keys::kFullscreen, false, false},
  };
  for (const BadValue& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the previous case's bad value, then lays down a good memory for this one to damage;
    // the order matters, since RememberWindowed would overwrite the damage.
    PlayerPrefs::DeleteAll();
    RememberWindowed();
    c.write();
    // Started after the writes, so that the one warning counted comes from reading them back.
    LogCapture log;
    const WindowPlacement placement = WindowPlacement::Remembered(kDisplays, kFitting);
    ExpectPlacement(placement, c.fittingSize ? kFitting : glm::ivec2(600, 1000),
                    c.centred ? std::nullopt : std::optional(glm::ivec2(100, 50)), false);
    ASSERT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"" + std::string(c.warnedKey) + "\""))
        << log.lines().front().text;
  }
}

TEST_F(WindowPlacementTest, MemoryWritesOnceTheWindowHasSettled) {
  WindowMemory memory(WindowPlacement{{600, 1000}, glm::ivec2(100, 50), false});
  // Well past any settling time, yet there is nothing to write: the placement it was built with
  // does not count as a change.
  memory.SaveIfSettled(10'000);
  EXPECT_FALSE(PlayerPrefs::HasKey(Keys::kWidth)) << "nothing changed since it opened";

  // A drag: a move every frame for a second, none of them written while it lasts.
  std::uint64_t now = 20'000;
  for (int frame = 0; frame < 60; ++frame, now += 16) {
    memory.Note({{100 + frame, 50}, {600, 1000}}, false, now);
    memory.SaveIfSettled(now);
    ASSERT_FALSE(PlayerPrefs::HasKey(Keys::kX)) << "written during the drag, frame " << frame;
  }
  // The loop steps once more after its last Note: now is 20'960, and the last move came at 20'944.
  const std::uint64_t lastMove = now - 16;
  memory.SaveIfSettled(lastMove + WindowMemory::kSettleMilliseconds - 1);
  EXPECT_FALSE(PlayerPrefs::HasKey(Keys::kX));
  // The wait includes its end: one millisecond earlier nothing is written, at exactly
  // kSettleMilliseconds it is. The x written is the last of the drag, 100 + 59 = 159.
  memory.SaveIfSettled(lastMove + WindowMemory::kSettleMilliseconds);
  EXPECT_EQ(PlayerPrefs::GetInt(Keys::kX), 159);
  EXPECT_EQ(PlayerPrefs::GetInt(Keys::kWidth), 600);
}

TEST_F(WindowPlacementTest, FullscreenKeepsTheWindowedSizeAndPlace) {
  WindowMemory memory(WindowPlacement{{600, 1000}, glm::ivec2(100, 50), false});
  // The fullscreen rectangle must not replace the windowed one; only the flag changes.
  memory.Note({{0, 0}, {1920, 1080}}, true, 1'000);
  memory.Save();
  ExpectPlacement(WindowPlacement::Remembered(kDisplays, kFitting), {600, 1000},
                  glm::ivec2(100, 50), true);

  // Back out, SDL first reports the fullscreen size once more, then the window's own.
  memory.NoteFullscreen(false, 2'000);
  memory.Note({{100, 50}, {600, 1000}}, false, 2'005);
  // Flagged as windowed but still 1920 x 1080, 10 ms after the switch. Taken at its word, it would
  // be remembered as the windowed size.
  memory.Note({{100, 50}, {1920, 1080}}, false, 2'010);
  memory.Save();
  ExpectPlacement(WindowPlacement::Remembered(kDisplays, kFitting), {600, 1000},
                  glm::ivec2(100, 50), false);
  memory.Note({{100, 50}, {700, 1000}}, false, 3'000);
  memory.Save();
  EXPECT_EQ(PlayerPrefs::GetInt(Keys::kWidth), 700) << "resized by the player afterwards";
}

TEST_F(WindowPlacementTest, AnAskedSizeIsNotRemembered) {
  // Built without a placement, the memory writes nothing, even on an explicit Save.
  WindowMemory asked;
  asked.Note({{10, 10}, {1280, 720}}, false, 0);
  asked.Save();
  EXPECT_FALSE(PlayerPrefs::HasKey(Keys::kWidth));
  EXPECT_FALSE(PlayerPrefs::HasKey(Keys::kX));
}

}  // namespace
}  // namespace engine
