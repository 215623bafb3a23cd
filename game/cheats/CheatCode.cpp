#include "game/cheats/CheatCode.h"

#include <string_view>

namespace game {

namespace {

using json = nlohmann::json;

// The code's taps as the file writes them: "[0, 1, 1]".
std::string AsWritten(std::string_view letters) {
  std::string text = "[";
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (i > 0) text += ", ";
    text += letters[i] == CheatCode::kLeft ? "0" : "1";
  }
  return text + "]";
}

// The letter of one tap, or nullopt after reporting it.
std::optional<char> ReadTap(DataFileReader& reader, const json& tap, std::string_view place) {
  // Booleans compare unequal to numbers, so true is refused rather than read as 1.
  if (tap.is_number() && tap == 0) return CheatCode::kLeft;
  if (tap.is_number() && tap == 1) return CheatCode::kRight;
  reader.Report(place, "expected 0 (the left tap area) or 1 (the right one)");
  return std::nullopt;
}

// The code's letters, or nullopt after reporting every fault of it.
std::optional<std::string> ReadCode(DataFileReader& reader, const json& section,
                                    std::string_view place) {
  const json* taps = reader.Array(section, CheatCode::kSection.name, "code");
  if (taps == nullptr) return std::nullopt;
  std::string letters;
  bool good = true;
  for (std::size_t i = 0; i < taps->size(); ++i) {
    const std::optional<char> letter =
        ReadTap(reader, (*taps)[i], DataFileReader::Element(place, i));
    if (letter) letters += *letter;
    good = good && letter.has_value();
  }
  if (taps->empty()) {
    reader.Report(place, "needs a tap at least");
    good = false;
  }
  if (taps->size() > CheatCode::kMaxLength) {
    reader.Report(place, "has " + std::to_string(taps->size()) +
                             " taps; the panel keeps the last " +
                             std::to_string(CheatCode::kMaxLength) + ", so it could never open");
    good = false;
  }
  return good ? std::optional<std::string>(letters) : std::nullopt;
}

}  // namespace

std::optional<CheatCode> CheatCode::FromData(DataFileReader& reader, const json& section) {
  CheatCode code;
  const std::string place = DataFileReader::Member(kSection.name, "code");
  if (std::optional<std::string> letters = ReadCode(reader, section, place)) {
    code.panelCode = std::move(*letters);
  } else {
    reader.Warn(place, "using the built-in code " + AsWritten(code.panelCode));
  }
  return code;
}

}  // namespace game
