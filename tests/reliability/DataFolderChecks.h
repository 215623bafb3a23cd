#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// What the save loops start the game with and check a data folder for afterwards.
namespace snakelocks::testing {

// The game headless, the bot playing, deterministic frames, saving into `data`.
std::vector<std::string> GameCommand(const std::filesystem::path& data, int frames,
                                     const std::vector<std::string>& extra = {});
// The summary line of a run that played all its frames.
std::string PlayedAll(int frames);

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);

// The "entries" object of a preference file in the store's format, or nothing with `problem`
// saying what is wrong with the file.
std::optional<nlohmann::json> ReadEntries(const std::filesystem::path& file, std::string& problem);
// Names in the folder that a save leaves only when something went wrong: temporary files and
// preference files kept aside as broken.
std::vector<std::string> Leftovers(const std::filesystem::path& folder);
// Lines of a JSON-lines file that are not one whole JSON value each.
std::vector<std::string> TornLines(const std::filesystem::path& file);

}  // namespace snakelocks::testing
