/*
 * Builds the command line of a game run and reads back what the run left in its data folder. The
 * checks do not fail a test themselves: they return nothing with a reason, or lists that are empty
 * when nothing was found. They take no locks, so they belong after the writing process has ended.
 */
#include "tests/reliability/DataFolderChecks.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace snakelocks::testing {

namespace fs = std::filesystem;

std::vector<std::string> GameCommand(const fs::path& data, int frames,
                                     const std::vector<std::string>& extra) {
  std::vector<std::string> command = {SNAKELOCKS_PROGRAM,     "--headless", "--autoplay",
                                      "--fixed-dt",           "0.0166667",  "--frames",
                                      std::to_string(frames), "--data-dir", data.string()};
  command.insert(command.end(), extra.begin(), extra.end());
  return command;
}

// The program name in front keeps a search exact: the text for 1000 frames does not match the line
// of a run of 11000.
std::string PlayedAll(int frames) {
  return "snakelocks: " + std::to_string(frames) + " frames";
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadBytes(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

std::optional<nlohmann::json> ReadEntries(const fs::path& file, std::string& problem) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) {
    problem = file.string() + " is not there";
    return std::nullopt;
  }
  // With exceptions turned off by the last argument, bad JSON comes back as a discarded value.
  const nlohmann::json root = nlohmann::json::parse(ReadBytes(file), nullptr, false);
  if (root.is_discarded()) {
    problem = file.string() + " is not JSON: " + ReadBytes(file);
    return std::nullopt;
  }
  // The order matters: value() throws on anything but an object, and the const operator[] needs a
  // key that exists.
  if (!root.is_object() || root.value("version", 0) != 1 || !root.contains("entries") ||
      !root["entries"].is_object()) {
    problem = file.string() + " is not a preference file: " + root.dump();
    return std::nullopt;
  }
  return root["entries"];
}

std::vector<std::string> Leftovers(const fs::path& folder) {
  std::vector<std::string> found;
  std::error_code error;
  // The error code replaces exceptions, so a missing folder gives an empty list.
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (name.find(".tmp-") != std::string::npos || name.find(".broken-") != std::string::npos) {
      found.push_back(name);
    }
  }
  return found;
}

std::vector<std::string> TornLines(const fs::path& file) {
  std::vector<std::string> torn;
  std::ifstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    // An empty line counts as torn, while a last line without a newline passes if its JSON is
    // whole.
    if (!nlohmann::json::accept(line)) torn.push_back(line);
  }
  return torn;
}

}  // namespace snakelocks::testing
