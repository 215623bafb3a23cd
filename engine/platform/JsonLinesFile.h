#pragma once

#include <filesystem>
#include <string>
#include <string_view>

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

  // Writes the fields of the record (an object) after the time stamp. Allocates; meant for rare
  // events.
  void Append(const nlohmann::ordered_json& record);
  // The same for fields the caller has written as JSON members, without the braces
  // ("\"event\":\"level_started\",\"level\":3"). Allocates nothing once a line of this length
  // has been written and the folder exists.
  void AppendMembers(std::string_view members);

  const std::filesystem::path& path() const { return m_path; }

 private:
  // Logs the first failure.
  void Write(std::string_view line);
  // False with the reason when the line could not be written.
  bool TryWrite(std::string_view line, std::string& reason) const;
  // The file opened for appending, made with its folder when missing; -1 with the reason.
  int Open(std::string& reason) const;

  std::filesystem::path m_path;
  std::string m_line;  // kept, so that its room is reused line after line
  bool m_failureLogged = false;
};

}  // namespace engine
