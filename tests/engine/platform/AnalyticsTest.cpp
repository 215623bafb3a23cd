/*
 * Checks level reports sent through the static Analytics calls to a backend, and the desktop
 * backend on its own. The recording backend keeps reports in memory, while the desktop one appends
 * a JSON line for each to analytics.jsonl, which the tests read back from a temporary folder.
 * Further tests cover allocations, a folder that disappears and one that cannot be made.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/DesktopAnalytics.h"
#include "engine/platform/RecordingAnalytics.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TempDirectory.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// A line that is not whole JSON makes parse throw, which fails the calling test. A file that
// cannot be opened gives an empty list, so callers check the size before they index.
std::vector<nlohmann::json> ReadJsonLines(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::vector<nlohmann::json> records;
  for (std::string line; std::getline(file, line);) records.push_back(nlohmann::json::parse(line));
  return records;
}

class AnalyticsTest : public ::testing::Test {
 protected:
  // The backends are locals of the test bodies, so without this the next test would start with
  // Analytics still set to a destroyed one.
  void TearDown() override { Analytics::SetBackend(nullptr); }

  testing::TempDirectory folder;
};

TEST_F(AnalyticsTest, RecordingKeepsEveryReportInOrder) {
  RecordingAnalytics recording;
  Analytics::SetBackend(&recording);
  Analytics::LevelStarted(1);
  Analytics::LevelCompleted(1);
  Analytics::LevelFailed(2);
  EXPECT_THAT(recording.reports(), ElementsAre(LevelReport{LevelProgress::Started, 1},
                                               LevelReport{LevelProgress::Completed, 1},
                                               LevelReport{LevelProgress::Failed, 2}));
}

TEST_F(AnalyticsTest, DesktopAppendsOneJsonLineAReportWithTimeEventAndLevel) {
  // The data folder does not exist yet: the first report makes it.
  DesktopAnalytics desktop(folder.path() / "data");
  Analytics::SetBackend(&desktop);
  Analytics::LevelStarted(3);
  Analytics::LevelCompleted(3);
  Analytics::LevelFailed(4);
  // The backend is still alive here, so its lines must already have reached the file without
  // waiting for its destructor.
  const auto records = ReadJsonLines(folder.path() / "data" / "analytics.jsonl");
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0]["event"], "level_started");
  EXPECT_EQ(records[1]["event"], "level_completed");
  EXPECT_EQ(records[2]["event"], "level_failed");
  EXPECT_EQ(records[2]["level"], 4);
  // "2024-05-01T12:00:00.000Z"
  const std::string time = records[0]["time"];
  EXPECT_EQ(time.size(), 24u);
  EXPECT_EQ(time.back(), 'Z');
}

// A level's end reports from inside a frame: the report's line is built in kept room, and the
// folder is looked for only when it has gone.
TEST_F(AnalyticsTest, DesktopReportAllocatesNothingOnceTheFileIsThereAndRemakesAGoneFolder) {
  const std::filesystem::path data = folder.path() / "data";
  DesktopAnalytics desktop(data);
  // The first report makes the folder and file and grows the line's room before counting starts.
  // "level_completed" is the longest of the three event names and 12 has as many digits as 13, so
  // the later lines need no more room than this one.
  desktop.ReportLevel(LevelProgress::Completed, 12);
  const std::uint64_t before = AllocationCounter::count();
  desktop.ReportLevel(LevelProgress::Started, 13);
  desktop.ReportLevel(LevelProgress::Failed, 13);
  EXPECT_EQ(AllocationCounter::count() - before, 0u);
  EXPECT_EQ(ReadJsonLines(data / "analytics.jsonl").size(), 3u);

  std::filesystem::remove_all(data);
  desktop.ReportLevel(LevelProgress::Started, 14);
  const auto records = ReadJsonLines(data / "analytics.jsonl");
  // The three earlier lines went with the folder; the report that finds it gone must still be
  // written, not lost.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]["event"], "level_started");
  EXPECT_EQ(records[0]["level"], 14);
}

TEST_F(AnalyticsTest, DesktopWithUnwritableFolderLogsOnceAndGoesOn) {
  // A file where the folder should be defeats even a process that ignores permissions.
  std::ofstream(folder.path() / "blocked") << "not a folder";
  // The path names an existing file, so no folder can be made there and each report fails.
  DesktopAnalytics desktop(folder.path() / "blocked");
  LogCapture capture;
  desktop.ReportLevel(LevelProgress::Started, 1);
  desktop.ReportLevel(LevelProgress::Completed, 1);
  // Two reports fail but only the first is logged, so a broken disk does not fill the log.
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0].level, LogLevel::Warning);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "analytics.jsonl"));
}

}  // namespace
}  // namespace engine
