#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// A log of records, one JSON object a line, each stamped with the UTC time of writing
// ("time": "2024-05-01T12:00:00.000Z", first). Appends and closes at every record, so a crash
// loses nothing written, and a line a full disk cuts short is taken back, so the file holds whole
// lines only. The folder is made when missing. The first failure to write is logged as a
// warning and later ones are silent: a read-only disk never stops the game.
class JsonLinesFile {
 public:
  explicit JsonLinesFile(std::filesystem::path path);

  // Writes the record's fields after the time stamp. Allocates; meant for rare events.
  void Append(const nlohmann::ordered_json& record);

  const std::filesystem::path& path() const { return m_path; }

 private:
  // False with the reason when the line could not be written.
  bool TryWrite(const std::string& line, std::string& reason) const;

  std::filesystem::path m_path;
  bool m_failureLogged = false;
};

}  // namespace engine
