#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/reliability/ChildProcess.h"
#include "tests/reliability/DataFolderChecks.h"
#include "tests/reliability/PrivateTmpfs.h"
#include "tests/support/TempDirectory.h"

namespace snakelocks::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kFrames = 1000;
constexpr std::size_t kPage = 4096;
constexpr std::size_t kNoteBytes = 2 * kPage;
// Room left in the last page of analytics.jsonl: the next line fits only in part.
constexpr std::size_t kRoomForPartOfALine = 20;

// A played game's data folder (saved at level 1), its preferences grown by an entry of 8 KiB, so
// that every save needs more room than is left, and its analytics padded to leave room for part of
// a line.
std::string Seed(const fs::path& data) {
  ChildProcess game(GameCommand(data, kFrames));
  EXPECT_EQ(game.Wait(120s), 0) << game.output();
  nlohmann::json root = nlohmann::json::parse(ReadBytes(data / "prefs.json"));
  root["entries"]["note"]["string"] = std::string(kNoteBytes, 'n');
  const std::string bytes = root.dump(2) + "\n";
  WriteBytes(data / "prefs.json", bytes);
  const std::size_t size = fs::file_size(data / "analytics.jsonl");
  const std::string pad = R"({"pad":")";
  std::size_t padding = (2 * kPage - kRoomForPartOfALine - size % kPage) % kPage;
  if (padding < pad.size() + 3) padding += kPage;
  std::ofstream(data / "analytics.jsonl", std::ios::app)
      << pad << std::string(padding - pad.size() - 3, 'p') << "\"}\n";
  return bytes;
}

// Writes a file until the disk holds no more.
void FillUp(const fs::path& file) {
  std::FILE* filler = std::fopen(file.c_str(), "wb");
  ASSERT_NE(filler, nullptr);
  const std::string block(kPage, 'f');
  while (std::fwrite(block.data(), 1, block.size(), filler) == block.size()) {
  }
  std::fclose(filler);
}

enum class Filled { Tmpfs, FileSizeLimit };

struct FullDiskCase {
  const char* name;
  Filled filled;
  const char* reason;  // in the failed save's log line
};

// Names the case where a failure shows its parameter.
void PrintTo(const FullDiskCase& testCase, std::ostream* out) {
  *out << testCase.name;
}

class FullDisk : public ::testing::TestWithParam<FullDiskCase> {};

TEST_P(FullDisk, SaveFailsLoudlyOldFileStaysAndTheGameGoesOn) {
  engine::testing::TempDirectory folder;
  std::unique_ptr<PrivateTmpfs> tmpfs;
  fs::path data = folder.path() / "data";
  if (GetParam().filled == Filled::Tmpfs) {
    std::string problem;
    tmpfs = PrivateTmpfs::Mount(folder.path(), 256 * 1024, problem);
    if (!tmpfs) GTEST_SKIP() << problem;
    data = tmpfs->path() / "data";
  }
  const std::string saved = Seed(data);
  const std::size_t analyticsSize = fs::file_size(data / "analytics.jsonl");
  ChildOptions options;
  if (GetParam().filled == Filled::Tmpfs) {
    FillUp(data / "filler");
  } else {
    options.fileSizeLimit = analyticsSize + kRoomForPartOfALine;
  }

  // Another level saves it as the level reached at once.
  ChildProcess full(GameCommand(data, kFrames, {"--level", "2"}), options);
  EXPECT_EQ(full.Wait(120s), 0) << full.output();
  const std::string output = full.output();
  EXPECT_NE(output.find(PlayedAll(kFrames)), std::string::npos) << output;
  const std::string failed = "Could not save preferences to " + (data / "prefs.json").string();
  EXPECT_NE(output.find(failed), std::string::npos) << output;
  EXPECT_NE(output.find(GetParam().reason), std::string::npos) << output;
  EXPECT_EQ(ReadBytes(data / "prefs.json"), saved);
  EXPECT_TRUE(Leftovers(data).empty());

  // Room again: the next run saves, the note it never knew of is kept, the logs hold whole lines.
  fs::remove(data / "filler");
  ChildProcess roomy(GameCommand(data, kFrames, {"--level", "3"}));
  EXPECT_EQ(roomy.Wait(120s), 0) << roomy.output();
  EXPECT_EQ(roomy.output().find("Could not save"), std::string::npos) << roomy.output();
  std::string problem;
  const std::optional<nlohmann::json> entries = ReadEntries(data / "prefs.json", problem);
  ASSERT_TRUE(entries) << problem;
  EXPECT_EQ(entries->at("level").at("int"), 2);
  EXPECT_EQ(entries->at("note").at("string"), std::string(kNoteBytes, 'n'));
  for (const char* log : {"analytics.jsonl", "social.jsonl"}) {
    EXPECT_TRUE(TornLines(data / log).empty()) << log << ": " << TornLines(data / log)[0];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, FullDisk,
    ::testing::Values(FullDiskCase{"SmallTmpfsFilledUp", Filled::Tmpfs, "No space left on device"},
                      FullDiskCase{"FileSizeLimit", Filled::FileSizeLimit, "File too large"}),
    [](const ::testing::TestParamInfo<FullDiskCase>& info) { return info.param.name; });

}  // namespace
}  // namespace snakelocks::testing
