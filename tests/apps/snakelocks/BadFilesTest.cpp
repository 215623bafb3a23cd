// Every file of tests/data/bad (a level, a game data file, a preference file or a replay, each
// beside a .expect of the lines the program must print), and the bad files that cannot be
// committed, run through the real program: it must not crash or hang, must say what is wrong
// and where, and must play on (a replay: be refused with exit code 1).
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/FileDigest.h"
#include "tests/apps/snakelocks/ProgramRun.h"
#include "tests/support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using snakelocks::testing::Outcome;
using snakelocks::testing::RunProgram;

// Where the program reads each kind of file, below the case's folder.
enum class What { Level, GameData, Preferences, Replay };

struct BadFile {
  std::string name;  // "levels/truncated.json"
  What what;
  // Puts the bad file at the path given; text of the corpus is written with {game} and {data}
  // replaced (see OriginOfThisBuild).
  std::function<void(const fs::path&)> make;
  std::vector<std::string> expected;  // lines the output must contain
};

void PrintTo(const BadFile& file, std::ostream* out) {
  *out << file.name;
}

// Bounds a hang (a FIFO read, a parse that is slower than linear) well inside ctest's timeout.
constexpr const char* kTimeout = "timeout -k 5 60 ";
constexpr const char* kPlay = " --headless --autoplay --seconds 3 --fixed-dt 0.0166667";
constexpr const char* kFramesPlayed = "\"frames\": 180";
constexpr const char* kReplayRefused = "--replay refused";
constexpr const char* kKeptAside = "kept it as";
constexpr const char* kNoErrors = "objects, 0 errors";
constexpr const char* kFirstLevelInstead =
    "playing the first entry of the level order instead of \"2\"";
constexpr std::size_t kHundredMegabytes = std::size_t{100} << 20;
constexpr const char* kMarker = R"({"kind": "Marker"},)";

std::string Read(const fs::path& file) {
  std::error_code error;
  std::string text(fs::file_size(file, error), '\0');
  if (error) return {};
  std::ifstream(file, std::ios::binary)
      .read(text.data(), static_cast<std::streamsize>(text.size()));
  return text;
}

void Write(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

std::string Quoted(const fs::path& path) {
  return "'" + path.string() + "'";
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    if (end > start) lines.push_back(text.substr(start, end - start));
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// What a recording of this build carries as its origin, so that the corpus's replays pass
// those checks and reach the fault they hold: the program's version and the digest of the
// shipped game data, the replays being played with the shipped assets.
const std::map<std::string, std::string>& OriginOfThisBuild() {
  static const std::map<std::string, std::string> origin = {
      {"{game}", SNAKELOCKS_VERSION},
      {"{data}", engine::FileDigest::OfFolder(SNAKELOCKS_ASSETS_DIR, ".json")}};
  return origin;
}

std::function<void(const fs::path&)> CopyOf(fs::path source) {
  return [source](const fs::path& at) {
    std::string text = Read(source);
    for (const auto& [field, value] : OriginOfThisBuild()) text = Replaced(text, field, value);
    Write(at, text);
  };
}

std::optional<What> WhatIn(const std::string& folder) {
  static const std::map<std::string, What> kFolders = {{"levels", What::Level},
                                                       {"game", What::GameData},
                                                       {"prefs", What::Preferences},
                                                       {"replays", What::Replay}};
  const auto found = kFolders.find(folder);
  return found == kFolders.end() ? std::nullopt : std::optional<What>(found->second);
}

// Every file of the corpus with a .expect beside it.
std::vector<BadFile> CommittedFiles() {
  std::vector<BadFile> files;
  for (const fs::directory_entry& folder : fs::directory_iterator(SNAKELOCKS_BAD_FILES_DIR)) {
    const std::optional<What> what = WhatIn(folder.path().filename().string());
    if (!what) continue;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
      fs::path expect = entry.path();
      expect += ".expect";
      if (!fs::exists(expect)) continue;
      files.push_back({folder.path().filename().string() + "/" + entry.path().filename().string(),
                       *what, CopyOf(entry.path()), Lines(Read(expect))});
    }
  }
  std::sort(files.begin(), files.end(),
            [](const BadFile& a, const BadFile& b) { return a.name < b.name; });
  return files;
}

void MakeFifo(const fs::path& at) {
  ::mkfifo(at.c_str(), 0644);
}

void MakeFolder(const fs::path& at) {
  fs::create_directory(at);
}

void MakeNested100000Deep(const fs::path& at) {
  Write(at, std::string(100000, '[') + std::string(100000, ']'));
}

// A link to a copy of the shipped file beside the assets folder, out of it.
void MakeLinkOutOfTheFolder(const fs::path& at) {
  const fs::path assets =
      at.filename() == "game.json" ? at.parent_path() : at.parent_path().parent_path();
  const fs::path outside = assets.parent_path() / ("outside-" + at.filename().string());
  fs::copy_file(fs::path(SNAKELOCKS_ASSETS_DIR) / fs::relative(at, assets), outside);
  fs::create_symlink(outside, at);
}

void MakeLinkToLevel3(const fs::path& at) {
  fs::create_symlink("Level_3.json", at);
}

std::string LevelOfMarkers(std::size_t count) {
  std::string text = R"({"version": 1, "track": {"length": 100, "width": 10}, "objects": [)";
  text.reserve(text.size() + count * std::string_view(kMarker).size() + 64);
  for (std::size_t i = 0; i < count; ++i) text += kMarker;
  return text + R"({"kind": "LevelEnd", "position": [0, 0, 100]}]})";
}

// Well-formed, so only a bound on the size stops the game from reading it: 5 million objects
// take minutes to load.
void MakeHundredMegabyteLevel(const fs::path& at) {
  Write(at, LevelOfMarkers(kHundredMegabytes / std::string_view(kMarker).size()));
}

void MakeHundredMegabytePreferences(const fs::path& at) {
  Write(at, R"({"version": 1, "entries": {"note": {"string": ")" +
                std::string(kHundredMegabytes, 'x') + R"("}}})");
}

// Sparse: it takes no room on the disk, and its size alone refuses it.
void MakeThreeHundredMegabyteReplay(const fs::path& at) {
  Write(at, "");
  fs::resize_file(at, std::uintmax_t{300} << 20);
}

// Each object ending once made a parse look over every object before it.
void MakeFiftyThousandObjects(const fs::path& at) {
  Write(at, LevelOfMarkers(50000));
}

// What cannot be committed: made in the case's folder as the program is about to read it.
std::vector<BadFile> MadeFiles() {
  const std::string level = "Level_2.json";
  const std::string refusedLevel = "refused asset \"Levels/Level_2\"";
  const std::string refusedGame = "refused asset \"game\"";
  const std::string builtIn = "game data: \"runner\": using the built-in values";
  const std::string noRegular = "not a regular file: ";
  const std::string nested = "nested deeper than 64 levels";
  return {
      {"levels/a FIFO", What::Level, MakeFifo, {refusedLevel, noRegular, kFirstLevelInstead}},
      {"levels/a folder", What::Level, MakeFolder, {refusedLevel, noRegular, kFirstLevelInstead}},
      {"levels/a link out of the assets folder",
       What::Level,
       MakeLinkOutOfTheFolder,
       {refusedLevel, "outside the assets folder", kFirstLevelInstead}},
      {"levels/a link inside the assets folder", What::Level, MakeLinkToLevel3, {kNoErrors}},
      {"levels/100 MB",
       What::Level,
       MakeHundredMegabyteLevel,
       {level + ": is 100.0 MB, more than the 16 MB this file may be", kFirstLevelInstead}},
      {"levels/50000 objects", What::Level, MakeFiftyThousandObjects, {kNoErrors}},
      {"levels/nested 100000 deep",
       What::Level,
       MakeNested100000Deep,
       {level + ": " + nested, kFirstLevelInstead}},
      {"game/a FIFO", What::GameData, MakeFifo, {refusedGame, noRegular, builtIn}},
      {"game/a folder", What::GameData, MakeFolder, {refusedGame, noRegular, builtIn}},
      {"game/a link out of the assets folder",
       What::GameData,
       MakeLinkOutOfTheFolder,
       {refusedGame, "outside the assets folder", builtIn}},
      {"game/nested 100000 deep",
       What::GameData,
       MakeNested100000Deep,
       {"game.json: " + nested, builtIn}},
      {"prefs/a FIFO", What::Preferences, MakeFifo, {"prefs.json: is a FIFO", kKeptAside}},
      {"prefs/a folder", What::Preferences, MakeFolder, {"prefs.json: is a folder", kKeptAside}},
      {"prefs/100 MB",
       What::Preferences,
       MakeHundredMegabytePreferences,
       {"prefs.json: is 100.0 MB, more than the 16 MB this file may be", kKeptAside}},
      {"prefs/nested 100000 deep",
       What::Preferences,
       MakeNested100000Deep,
       {"prefs.json: " + nested, kKeptAside}},
      {"replays/a FIFO", What::Replay, MakeFifo, {kReplayRefused, "is a FIFO, not a regular file"}},
      {"replays/a folder", What::Replay, MakeFolder, {kReplayRefused, "is a folder"}},
      {"replays/300 MB",
       What::Replay,
       MakeThreeHundredMegabyteReplay,
       {kReplayRefused, "is 300.0 MB, more than the 256 MB this file may be"}},
      {"replays/nested 100000 deep", What::Replay, MakeNested100000Deep, {kReplayRefused, nested}},
  };
}

const std::vector<BadFile>& AllBadFiles() {
  static const std::vector<BadFile> files = [] {
    std::vector<BadFile> all = CommittedFiles();
    for (BadFile& made : MadeFiles()) all.push_back(std::move(made));
    return all;
  }();
  return files;
}

// A run of the program on one bad file, in a folder of its own.
struct CaseRun {
  engine::testing::TempDirectory folder;
  fs::path badFile;
  fs::file_type madeType = fs::file_type::none;
  std::string madeBytes;  // what a preference file held, when it is a regular file
  Outcome outcome;

  fs::path data() const { return folder.path() / "data"; }
  fs::path report() const { return folder.path() / "report.json"; }
};

// The level and game data cases play a copy of the shipped assets with the one file replaced.
fs::path CopyOfTheAssets(const fs::path& folder) {
  const fs::path assets = folder / "assets";
  fs::copy(SNAKELOCKS_ASSETS_DIR, assets, fs::copy_options::recursive);
  return assets;
}

std::string Arguments(const BadFile& file, CaseRun& run) {
  const std::string played = kPlay + std::string(" --report ") + Quoted(run.report());
  const fs::path& folder = run.folder.path();
  switch (file.what) {
    case What::Level: {
      const fs::path assets = CopyOfTheAssets(folder);
      run.badFile = assets / "levels" / "Level_2.json";
      fs::remove(run.badFile);
      return played + " --assets-dir " + Quoted(assets) + " --data-dir " + Quoted(run.data()) +
             " --level 2";
    }
    case What::GameData: {
      const fs::path assets = CopyOfTheAssets(folder);
      run.badFile = assets / "game.json";
      fs::remove(run.badFile);
      return played + " --assets-dir " + Quoted(assets) + " --data-dir " + Quoted(run.data());
    }
    case What::Preferences:
      run.badFile = run.data() / "prefs.json";
      return played + " --data-dir " + Quoted(run.data());
    case What::Replay:
      run.badFile = folder / fs::path(file.name).filename();
      return " --headless --replay " + Quoted(run.badFile) + " --report " + Quoted(run.report());
  }
  return {};
}

void RunOn(const BadFile& file, CaseRun& run) {
  fs::create_directory(run.data());
  const std::string arguments = Arguments(file, run);
  file.make(run.badFile);
  run.madeType = fs::symlink_status(run.badFile).type();
  if (file.what == What::Preferences && run.madeType == fs::file_type::regular) {
    run.madeBytes = Read(run.badFile);
  }
  run.outcome = RunProgram(kTimeout + std::string(SNAKELOCKS_PROGRAM) + arguments);
}

std::string TestName(const BadFile& file) {
  std::string name = file.name;
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
      '_');
  return name;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A refused replay says so; everything else plays on.
int ExpectedExitCode(const BadFile& file) {
  const auto refused = [](const std::string& line) { return Contains(line, kReplayRefused); };
  return std::any_of(file.expected.begin(), file.expected.end(), refused) ? 1 : 0;
}

std::vector<fs::path> KeptAside(const fs::path& data) {
  std::vector<fs::path> aside;
  for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
    if (entry.path().filename().string().starts_with("prefs.json.broken-")) {
      aside.push_back(entry.path());
    }
  }
  return aside;
}

class SnakelocksBadFiles : public ::testing::TestWithParam<BadFile> {
 protected:
  // Runs the program on every bad file the filter selects at once, in parallel: one at a time,
  // they would take minutes under the sanitizers.
  static void SetUpTestSuite() {
    const ::testing::TestSuite* suite = ::testing::UnitTest::GetInstance()->current_test_suite();
    std::map<std::string, const BadFile*> byName;
    for (const BadFile& file : AllBadFiles()) byName["PlaysOnOrRefuses/" + TestName(file)] = &file;
    std::vector<std::pair<const BadFile*, CaseRun*>> work;
    for (int i = 0; i < suite->total_test_count(); ++i) {
      const ::testing::TestInfo* test = suite->GetTestInfo(i);
      if (!test->should_run()) continue;
      const BadFile* file = byName.at(test->name());
      auto& run = runs[file->name];
      run = std::make_unique<CaseRun>();
      work.emplace_back(file, run.get());
    }
    std::atomic<std::size_t> next = 0;
    const auto worker = [&] {
      for (std::size_t i; (i = next++) < work.size();) RunOn(*work[i].first, *work[i].second);
    };
    std::vector<std::jthread> workers(std::clamp(std::thread::hardware_concurrency(), 1u, 16u));
    for (std::jthread& thread : workers) thread = std::jthread(worker);
  }
  static void TearDownTestSuite() { runs.clear(); }

  static std::map<std::string, std::unique_ptr<CaseRun>> runs;
};

std::map<std::string, std::unique_ptr<CaseRun>> SnakelocksBadFiles::runs;

TEST_P(SnakelocksBadFiles, PlaysOnOrRefuses) {
  const BadFile& file = GetParam();
  const CaseRun& run = *runs.at(file.name);
  const std::string& output = run.outcome.output;
  for (const char* crash : {"Sanitizer", "runtime error:"}) {
    ASSERT_FALSE(Contains(output, crash)) << output;
  }
  ASSERT_EQ(run.outcome.exitCode, ExpectedExitCode(file)) << output;
  for (const std::string& line : file.expected) EXPECT_TRUE(Contains(output, line)) << line;

  const bool refused = ExpectedExitCode(file) == 1;
  EXPECT_EQ(fs::exists(run.report()), !refused);
  if (!refused && file.what != What::Replay) {
    EXPECT_TRUE(Contains(Read(run.report()), kFramesPlayed)) << Read(run.report());
  }
  if (file.what == What::Preferences && Contains(output, kKeptAside)) {
    // Nothing of the player's is lost: the file is kept aside as it was.
    const std::vector<fs::path> aside = KeptAside(run.data());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(fs::symlink_status(aside.front()).type(), run.madeType);
    if (run.madeType == fs::file_type::regular) {
      EXPECT_TRUE(Read(aside.front()) == run.madeBytes) << "the file kept aside differs";
    }
  }
  if (::testing::Test::HasFailure()) ADD_FAILURE() << "the program printed:\n" << output;
}

INSTANTIATE_TEST_SUITE_P(Corpus, SnakelocksBadFiles, ::testing::ValuesIn(AllBadFiles()),
                         [](const ::testing::TestParamInfo<BadFile>& info) {
                           return TestName(info.param);
                         });

}  // namespace
