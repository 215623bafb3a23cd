/*
 * Runs the built program with --validate on files written into a temporary folder, then compares
 * its whole output and its exit code with a table of expectations. A case gives the files to
 * write, the arguments to pass and the text to expect. The mark {dir} in arguments and output is
 * swapped for the real folder, which is known only at run time. The files must be on disk before
 * the program starts, and the folder lasts until the case's checks are done.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/apps/snakelocks/ProgramRun.h"
#include "tests/support/TempDirectory.h"

namespace {

using snakelocks::testing::Outcome;
using snakelocks::testing::RunProgram;

// The name may reach into a subfolder, as levels/Level_1.json does, but that subfolder must exist
// before the file is written.
struct DataFile {
  const char* name;  // below the case's folder
  const char* text;
};

struct ValidateCase {
  const char* what;
  const char* arguments;  // after --validate; {dir} is the case's folder
  std::vector<DataFile> files;
  const char* output;  // every line; {dir} is the case's folder
  int exitCode;
};

std::string WithFolder(std::string_view text, const std::string& folder) {
  std::string result(text);
  // The search goes on behind the inserted folder, so a path that itself contained {dir} could not
  // make the loop endless.
  for (std::size_t at = result.find("{dir}"); at != std::string::npos;
       at = result.find("{dir}", at + folder.size())) {
    // 5 is the length of "{dir}".
    result.replace(at, 5, folder);
  }
  return result;
}

// Objects 0 to 2 carry one fault each and object 3 is well formed, hence three problems: a fault
// must not end the check of the objects after it.
constexpr const char* kBadObjects = R"({"version": 1, "track": {"length": 100, "width": 10},
  "objects": [
    {"kind": "Gate", "settings": {"value": "high"}},
    {"kind": "Ghost"},
    {"kind": "Gate", "position": [0, 0, "x"]},
    {"kind": "Gate"}
  ]})";

// Every object loads, but the layout plays oddly.
constexpr const char* kOddLayout = R"({"version": 1, "track": {"length": 100, "width": 10},
  "objects": [
    {"kind": "Gate", "position": [-2.5, 0, 50], "settings": {"name": "L", "neighbours": "R, M"}},
    {"kind": "Gate", "position": [2.5, 0, 50], "settings": {"name": "R", "neighbours": ["L"]}},
    {"kind": "Gate", "position": [0, 0, 60], "settings": {"name": "L"}},
    {"kind": "HairMachine", "position": [0, 0, 80]},
    {"kind": "PhaseStation", "position": [0, 0, 70]},
    {"kind": "Marker", "position": [0, 0, 150], "settings": {"name": "M"}},
    {"kind": "Marker", "position": [0, 0, -1]}
  ]})";

// A level without an "objects" field is valid, so this file adds to the file count but prints no
// line.
constexpr const char* kEmptyLevel = R"({"version": 1, "track": {"length": 100, "width": 10}})";

// Problems give exit code 1, while warnings alone leave it at 0. In the cut-off file the text is
// 24 characters long, so its end is reported at column 25. In the last case the two files counted
// are game.json and Level_1.json; levels/notes.txt is passed over, although the same name given as
// an argument is a problem.
const std::vector<ValidateCase> kCases = {
    {"each fault of a level, with its object and field",
     "{dir}/Level_bad.json",
     {{"Level_bad.json", kBadObjects}},
     "{dir}/Level_bad.json: objects[0].settings.value: expected a number\n"
     "{dir}/Level_bad.json: objects[1].kind: unknown kind \"Ghost\"\n"
     "{dir}/Level_bad.json: objects[2].position: expected an array of 3 numbers\n"
     "3 problems in 1 file\n",
     1},
    {"what no single object shows, as warnings",
     "{dir}/Level_odd.json",
     {{"Level_odd.json", kOddLayout}},
     "{dir}/Level_odd.json: objects[0].settings.neighbours: no other gate named \"M\"; it stays "
     "open when this one is passed (warning)\n"
     "{dir}/Level_odd.json: objects[2].settings.name: \"L\" is also the name of objects[0], the "
     "only one its neighbours sink (warning)\n"
     "{dir}/Level_odd.json: objects[3]: no phase station ahead; its piece cannot be collected "
     "(warning)\n"
     "{dir}/Level_odd.json: objects[5].position: z 150 lies off the track (0 to 100); it is "
     "never reached (warning)\n"
     "{dir}/Level_odd.json: objects[6].position: z -1 lies off the track (0 to 100); it is "
     "never reached (warning)\n"
     "no problems in 1 file, 5 warnings\n",
     0},
    {"a file that is not JSON, one that is no data file, one that is not there",
     "{dir}/Level_cut.json {dir}/notes.txt {dir}/Level_gone.json",
     {{"Level_cut.json", R"({"version": 1, "track": )"}, {"notes.txt", "{}"}},
     "{dir}/Level_cut.json:1:25: syntax error while parsing value - unexpected end of input; "
     "expected '[', '{', or a literal\n"
     "{dir}/notes.txt: not a level file (Level_<name>.json) or the game data file (game.json)\n"
     "{dir}/Level_gone.json: cannot be opened (No such file or directory)\n"
     "3 problems in 3 files\n",
     1},
    {"every section the game reads from the game data file",
     "{dir}/game.json",
     {{"game.json", R"({"cheats": {"code": [0, 1]}})"}},
     "{dir}/game.json: upgrades: expected an array\n"
     "{dir}/game.json: playerStats: expected an object\n"
     "{dir}/game.json: runner: expected an object\n"
     "{dir}/game.json: bullets: expected an object\n"
     "{dir}/game.json: dress: expected an object\n"
     "5 problems in 1 file\n",
     1},
    {"without files: the levels and the game data of the assets folder",
     "--assets-dir {dir}",
     {{"levels/Level_1.json", kEmptyLevel}, {"levels/notes.txt", "{}"}},
     "{dir}/game.json: cannot be opened (No such file or directory)\n"
     "1 problem in 2 files\n",
     1},
};

// The checks are EXPECT, so a failing case does not keep the later ones from running, and the
// trace names the case that failed.
TEST(SnakelocksValidate, PrintsEveryFaultWithFileAndPlaceAndFailsOnAnyButWarnings) {
  for (const ValidateCase& test : kCases) {
    SCOPED_TRACE(test.what);
    const engine::testing::TempDirectory folder;
    const std::string dir = folder.path().string();
    // An ofstream creates no folders, so levels must exist before a file is written into it.
    std::filesystem::create_directory(folder.path() / "levels");
    // The stream is a temporary: it is flushed and closed at the end of the statement, before the
    // program reads the file.
    for (const DataFile& file : test.files) std::ofstream(folder.path() / file.name) << file.text;
    const Outcome outcome = RunProgram(std::string(SNAKELOCKS_PROGRAM) + " --validate " +
                                       WithFolder(test.arguments, dir));
    EXPECT_EQ(outcome.output, WithFolder(test.output, dir));
    EXPECT_EQ(outcome.exitCode, test.exitCode);
  }
}

}  // namespace
