/*
 * Checks data files by running the game's own readers on them and collecting what they log.
 * Validate picks the files, Check captures the log around one file's readers and keeps the
 * warnings and errors, and Validate prints and counts those lines. The log is the one channel for
 * faults, so a reader that logs nothing counts as a pass.
 */
#include "apps/snakelocks/Validate.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/core/GameData.h"
#include "game/core/GameDataDocument.h"
#include "game/scene/GameDataSections.h"
#include "game/scene/LevelValidator.h"

namespace snakelocks {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLevelPrefix = "Level_";
constexpr std::string_view kExtension = ".json";

bool IsLevelFile(const fs::path& file) {
  // The match is exact in case and looks at the last extension: Level_3.json passes, while
  // Level_3.json.bak has the extension .bak and does not.
  return file.extension() == kExtension && file.stem().string().starts_with(kLevelPrefix);
}

bool IsGameDataFile(const fs::path& file) {
  return file.filename() == std::string(game::GameData::kAssetName) + std::string(kExtension);
}

// Every level file of the assets folder, by name, then the game data file.
std::vector<fs::path> AssetFiles(const fs::path& assetsDir) {
  std::vector<fs::path> files;
  std::error_code error;
  // Given an error code, the iterator of a missing folder is simply at its end instead of
  // throwing, and the list then holds the game data file alone.
  for (const auto& entry : fs::directory_iterator(assetsDir / "levels", error)) {
    if (IsLevelFile(entry.path())) files.push_back(entry.path());
  }
  // Directory order is unspecified, so sorting keeps the output the same between runs. The order
  // is that of text: Level_10 comes before Level_2.
  std::sort(files.begin(), files.end());
  files.push_back(assetsDir / (std::string(game::GameData::kAssetName) + std::string(kExtension)));
  return files;
}

void CheckGameData(const engine::AssetSource& source) {
  // A file that cannot be read is said once, not by every section; they share this parse.
  if (!game::GameDataDocument::Read(source)) return;
  for (const game::GameDataSections::Entry& entry : game::GameDataSections::All()) {
    // No result is used here, since a section's faults arrive as log lines.
    entry.read(source);
  }
}

// The warning and error lines the game would log for the file.
std::vector<engine::LogLine> Check(const fs::path& file) {
  // The capture has to exist before the readers run, as its lines are what this function returns.
  const engine::LogCapture log;
  const std::string name = file.stem().string();
  const engine::AssetSource source{file, name};
  if (IsLevelFile(file)) {
    game::LevelValidator::Check(source);
  } else if (IsGameDataFile(file)) {
    CheckGameData(source);
  } else {
    source.ReportError("not a level file (" + std::string(kLevelPrefix) + "<name>" +
                       std::string(kExtension) + ") or the game data file (" +
                       std::string(game::GameData::kAssetName) + std::string(kExtension) + ")");
  }
  std::vector<engine::LogLine> lines = log.lines();
  // Validate counts each line that is not a warning as a problem, so lines of other levels must go
  // here.
  std::erase_if(lines, [](const engine::LogLine& line) {
    return line.level != engine::LogLevel::Warning && line.level != engine::LogLevel::Error;
  });
  return lines;
}

// "1 problem", "3 problems".
std::string Counted(int count, std::string_view thing) {
  return std::to_string(count) + " " + std::string(thing) + (count == 1 ? "" : "s");
}

// 3 problems and 1 warning in 12 files give "3 problems in 12 files, 1 warning"; a single file
// without either gives "no problems in 1 file".
std::string Summary(int problems, int warnings, std::size_t files) {
  std::string summary =
      (problems == 0 ? std::string("no problems") : Counted(problems, "problem")) + " in " +
      Counted(static_cast<int>(files), "file");
  if (warnings > 0) summary += ", " + Counted(warnings, "warning");
  return summary;
}

}  // namespace

int Validate(const std::vector<std::string>& files, const fs::path& assetsDir) {
  // Files named by the caller are taken as they are, in their order; one named twice is checked
  // and counted twice.
  const std::vector<fs::path> checked =
      files.empty() ? AssetFiles(assetsDir) : std::vector<fs::path>(files.begin(), files.end());
  int problems = 0;
  int warnings = 0;
  for (const fs::path& file : checked) {
    for (const engine::LogLine& line : Check(file)) {
      const bool warning = line.level == engine::LogLevel::Warning;
      (warning ? warnings : problems) += 1;
      std::printf("%s%s\n", line.text.c_str(), warning ? " (warning)" : "");
    }
  }
  std::printf("%s\n", Summary(problems, warnings, checked.size()).c_str());
  return problems > 0 ? 1 : 0;
}

}  // namespace snakelocks
