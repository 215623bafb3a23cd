#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"

namespace game {

// Reads the fields of a game data file (tuning, records) and reports each bad one as
// "<file>: <place>: <problem>", e.g. "upgrades[2].baseCost: expected a number", so that a
// designer can find it. A loader reads everything it needs, then loads nothing when failed():
// all the file's faults are reported at once. Load time only: it allocates.
class DataFileReader {
 public:
  using json = nlohmann::json;

  explicit DataFileReader(const engine::AssetSource& source) : m_source(source) {}

  // The field of the object as a finite number. A missing field gives the fallback when there
  // is one, otherwise it is reported.
  std::optional<float> Number(const json& object, std::string_view place, std::string_view field,
                              std::optional<float> fallback = std::nullopt);
  // As Number, for a whole number that fits an int.
  std::optional<int> Integer(const json& object, std::string_view place, std::string_view field,
                             std::optional<int> fallback = std::nullopt);
  std::optional<bool> Boolean(const json& object, std::string_view place, std::string_view field,
                              std::optional<bool> fallback = std::nullopt);
  // The value itself (a list's element at place) as a finite number, or reported.
  std::optional<float> NumberValue(const json& value, std::string_view place);
  std::optional<std::string> Text(const json& object, std::string_view place,
                                  std::string_view field);
  // The field as an array / object, or nullptr after reporting it missing or of another kind.
  const json* Array(const json& object, std::string_view place, std::string_view field) {
    return Container(object, place, field, true);
  }
  const json* Object(const json& object, std::string_view place, std::string_view field) {
    return Container(object, place, field, false);
  }

  // Reports a fault found by the loader itself, at the place in the file.
  void Report(std::string_view place, std::string_view problem);
  // True once anything was reported.
  bool failed() const { return m_failed; }

  // "upgrades" + "baseCost" -> "upgrades.baseCost"; an empty place gives the field alone.
  static std::string Member(std::string_view place, std::string_view field);
  // "upgrades", 2 -> "upgrades[2]".
  static std::string Element(std::string_view place, std::size_t index);

 private:
  // The field, or nullptr when it is missing (reported unless optional).
  const json* Field(const json& object, std::string_view place, std::string_view field,
                    bool optional);
  // The field's value when accepts says it is of the kind described by expected.
  template <class T>
  std::optional<T> Value(const json& object, std::string_view place, std::string_view field,
                         std::optional<T> fallback, bool (*accepts)(const json&),
                         std::string_view expected);
  template <class T>
  std::optional<T> Checked(const json& value, std::string_view place, bool (*accepts)(const json&),
                           std::string_view expected);
  const json* Container(const json& object, std::string_view place, std::string_view field,
                        bool wantArray);

  const engine::AssetSource& m_source;
  bool m_failed = false;
};

}  // namespace game
