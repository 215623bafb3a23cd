/*
 * Runs the program through the shell to record a bot's run, replays the recording and compares the
 * two report files byte for byte, so a replay that drifts from its run shows. The fixture records
 * once, and its two tests share that recording and its folder: one replays it, the other damages
 * copies of it and expects each refused with a reason and no report. The last test stands apart
 * with a folder of its own and interrupts a run before replaying it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/apps/snakelocks/ProgramRun.h"
#include "tests/support/TempDirectory.h"

namespace {

using snakelocks::testing::Outcome;
using snakelocks::testing::RunProgram;

std::string Program() {
  return SNAKELOCKS_PROGRAM;
}

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before a program run reads it.
void Write(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// The line saying which level plays when the one asked for is past the order's end, a random one.
std::string RandomLevelLine(const std::string& output) {
  // Empty when the phrase is absent, so a comparison with "" tells whether a random level was
  // drawn; otherwise the text from the phrase to the end of its line.
  const std::size_t at = output.find("a random level of the order plays");
  return at == std::string::npos ? std::string() : output.substr(at, output.find('\n', at) - at);
}

// One short run of the bot recorded with its report: no seed given, so the recording must keep
// the clock's, which picks the level played past the order's end; and money saved beforehand,
// which the bot spends in the shop.
class SnakelocksReplay : public ::testing::Test {
 protected:
  // Runs once, before the suite's first test. The folder comes first because Recording() reads
  // through it, and the preferences must be in place before the run starts. The outcome is only
  // stored here: each test asserts its exit code before using the recording.
  static void SetUpTestSuite() {
    folder = new engine::testing::TempDirectory;
    const std::filesystem::path data = folder->path() / "data";
    std::filesystem::create_directory(data);
    Write(data / "prefs.json", R"({"version":1,"entries":{"Currency":{"float":1234.5}}})");
    recorded = new Outcome(
        RunProgram(Program() + " --headless --autoplay --frames 300 --level 999 --data-dir " +
                   data.string() + " --record " + Recording().string() + " --report " +
                   (folder->path() / "recorded.json").string()));
  }
  static void TearDownTestSuite() {
    delete recorded;
    delete folder;
  }

  static std::filesystem::path Recording() { return folder->path() / "run.json"; }
  static std::string RecordedReport() { return Read(folder->path() / "recorded.json"); }

  // Static because GoogleTest builds a new fixture object for each test, while the recording is
  // made once and shared.
  static engine::testing::TempDirectory* folder;
  static Outcome* recorded;
};

engine::testing::TempDirectory* SnakelocksReplay::folder = nullptr;
Outcome* SnakelocksReplay::recorded = nullptr;

TEST_F(SnakelocksReplay, GivesTheRecordedReportByteForByte) {
  ASSERT_EQ(recorded->exitCode, 0) << recorded->output;
  ASSERT_NE(RandomLevelLine(recorded->output), "") << recorded->output;
  // The bot played: it spent the saved money, and the gorgon ran and shot.
  const std::string report = RecordedReport();
  // The balance goes from the saved 1234.5 to 14.5, a net 1220 spent.
  for (const char* played : {"\"state\": \"Play\"", "\"balance\": 14.5"}) {
    EXPECT_NE(report.find(played), std::string::npos) << played << "\n" << report;
  }
  // The comma ends the number, so only a count of exactly zero matches.
  EXPECT_EQ(report.find("\"shotsFired\": 0,"), std::string::npos) << report;

  // In a fresh data folder, and in one whose preferences the recorded ones replace.
  const std::filesystem::path given = folder->path() / "given";
  std::filesystem::create_directory(given);
  // Money other than the recorded 1234.5, so a replay that used this folder's own preferences
  // would miss the recorded report.
  Write(given / "prefs.json", R"({"version":1,"entries":{"Currency":{"float":5}}})");
  for (const std::string& dataFlag : {std::string(), " --data-dir " + given.string()}) {
    const std::filesystem::path replayed = folder->path() / "replayed.json";
    const Outcome outcome = RunProgram(Program() + " --headless --replay " + Recording().string() +
                                       " --report " + replayed.string() + dataFlag);
    ASSERT_EQ(outcome.exitCode, 0) << dataFlag << "\n" << outcome.output;
    // The replay is given neither seed nor level, so an equal line means both came from the
    // recording.
    EXPECT_EQ(RandomLevelLine(outcome.output), RandomLevelLine(recorded->output));
    EXPECT_EQ(Read(replayed), report) << dataFlag;
  }
}

struct Damage {
  const char* what;
  const char* from;  // the first occurrence is replaced; empty: the file is cut in half
  const char* to;
  const char* problem;  // a part of the refusal
};

// Each row edits the first match in the file's text, which is why the frame rows expect frames[0].
// Rows that only insert characters work whatever value follows: "seed":- turns any positive seed
// negative, and 0.0. goes in front of whichever build is named. The frame length row puts a minus
// before 0.01666666753590107, the float nearest 1/60. Button masks end at 4095, twelve bits set,
// so 4096 is the first value refused.
const Damage kDamages[] = {
    {"cut short", "", "", "damaged.json:1:"},
    {"not a recording", R"("format":"snakelocks recording")", R"("format":"a level")",
     "format: not a snakelocks recording"},
    {"a later layout", "\"version\":3}\n", "\"version\":4}\n",
     "version: 4 is not a version this program reads (3)"},
    {"the layout before the gamepad", "\"version\":3}\n", "\"version\":2}\n",
     "version: 2 is not a version this program reads (3)"},
    {"another build", R"("game":")", R"("game":"0.0.)", "game: recorded by snakelocks \"0.0."},
    {"other game data", R"("data":")", R"("data":"0)", "data: recorded with other game data"},
    {"a frame missing", R"("frameCount":300)", R"("frameCount":301)",
     "frames: 300 frames, but frameCount says 301"},
    {"a screen of no height", "[540,960,", "[540,-960,",
     "frames[0] height: -960 is out of range (1 to 65536)"},
    {"a mouse that is not a number", "[540,960,0.0,", R"([540,960,"left",)",
     "frames[0] mouseX: expected a number"},
    {"a key that does not exist", ",[],[],[0.0", ",[250],[],[0.0",
     "frames[0] keys: 250 is out of range"},
    {"a frame without its gamepad and focus", ",[],[],[0.0,0.0,0],1]", ",[],[]]",
     "frames[0]: expected [width, height, mouseX, mouseY, buttons, keys, fingers, gamepad, "
     "focused]"},
    {"a stick past its travel", ",[],[],[0.0,", ",[],[],[1.5,",
     "frames[0] gamepad stickX: 1.5 is out of range (-1 to 1)"},
    {"a gamepad button that does not exist", ",[],[],[0.0,0.0,0],", ",[],[],[0.0,0.0,4096],",
     "frames[0] gamepad buttons: 4096 is out of range (0 to 4095)"},
    {"a focus that is neither 0 nor 1", ",[0.0,0.0,0],1]", ",[0.0,0.0,0],2]",
     "frames[0] focused: 2 is out of range (0 to 1)"},
    {"a frame length out of range", R"("frameSeconds":0.01)", R"("frameSeconds":-0.01)",
     "frameSeconds: -0.01666666753590107 is out of range (0.0001 to 1)"},
    {"a negative seed", R"("seed":)", R"("seed":-)", "seed: -"},
};

TEST_F(SnakelocksReplay, RefusesDamagedAndForeignFilesPlayingNothing) {
  ASSERT_EQ(recorded->exitCode, 0) << recorded->output;
  const std::string good = Read(Recording());
  const std::filesystem::path damaged = folder->path() / "damaged.json";
  const std::filesystem::path report = folder->path() / "refused-report.json";
  for (const Damage& damage : kDamages) {
    std::string text = good;
    if (*damage.from == '\0') {
      text.resize(text.size() / 2);
    } else {
      const std::size_t at = text.find(damage.from);
      // Stops the test when a row's text is no longer in the recording; the copy would otherwise
      // be replayed undamaged.
      ASSERT_NE(at, std::string::npos) << damage.what;
      text.replace(at, std::string(damage.from).size(), damage.to);
    }
    Write(damaged, text);
    // Clears a report an earlier row may have left, so the check below speaks for this row alone;
    // removing a file that is not there is no error.
    std::filesystem::remove(report);
    const Outcome outcome = RunProgram(Program() + " --headless --replay " + damaged.string() +
                                       " --report " + report.string());
    EXPECT_NE(outcome.exitCode, 0) << damage.what;
    const std::string refusal = "--replay refused: " + damaged.string();
    EXPECT_NE(outcome.output.find(refusal), std::string::npos) << damage.what << "\n"
                                                               << outcome.output;
    EXPECT_NE(outcome.output.find(damage.problem), std::string::npos) << damage.what << "\n"
                                                                      << outcome.output;
    EXPECT_FALSE(std::filesystem::exists(report)) << damage.what << ": a run was played";
  }
}

// Ctrl-C in the middle of a long recorded run: the run ends as a quit does, so the recording
// is written and plays back to the report the interrupted run wrote.
TEST(SnakelocksRecordInterrupted, KeepsTheFramesPlayedBeforeCtrlC) {
  engine::testing::TempDirectory folder;
  const std::filesystem::path recording = folder.path() / "run.json";
  const std::filesystem::path recorded = folder.path() / "recorded.json";
  // The interrupt comes once the bot has started the level, which the analytics line shows.
  const std::filesystem::path started = folder.path() / "data" / "analytics.jsonl";
  // The shell starts the run in the background, polls up to 600 times at 0.05 s, about 30 s, for a
  // non-empty analytics file, then interrupts it either way. A shell without job control starts
  // background commands with SIGINT ignored, so the program must set its own handler to notice.
  // The closing wait passes on the program's exit code, which is what the test checks. The frame
  // count is far too large for the run to end by itself first.
  const Outcome interrupted = RunProgram(
      "sh -c '" + Program() + " --headless --autoplay --frames 100000000 --seed 3 --data-dir " +
      (folder.path() / "data").string() + " --record " + recording.string() + " --report " +
      recorded.string() + " & run=$!; for i in $(seq 600); do [ -s " + started.string() +
      " ] && break; sleep 0.05; done; kill -INT $run; wait $run'");
  ASSERT_EQ(interrupted.exitCode, 0) << interrupted.output;
  ASSERT_TRUE(std::filesystem::exists(recording)) << interrupted.output;

  const std::filesystem::path replayed = folder.path() / "replayed.json";
  const Outcome replay = RunProgram(Program() + " --headless --replay " + recording.string() +
                                    " --report " + replayed.string());
  ASSERT_EQ(replay.exitCode, 0) << replay.output;
  EXPECT_EQ(Read(replayed), Read(recorded));
}

}  // namespace
