#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "game/core/ValueRange.h"

namespace game {

// Reads the values of a data file (the game data file's sections, a level file and the settings
// of its placed objects) and reports each bad one as "<file>: <place>: <problem>", so that a
// designer can find it: "track.length: expected a positive number", "objects[4].position:
// expected an array of 3 numbers", "upgrades[2].baseCost: missing". A loader reads everything it
// needs, so that all the faults are reported at once, then decides what it keeps: a level file
// uses nothing when failed(), a game data section keeps what still works (GameData.h). Load
// time only: it allocates.
//
// A read takes the object, the object's place ("" for the document itself) and the field. The
// form without a fallback reports a missing field as "missing"; the form with one gives the
// fallback for it. Either gives nullopt after reporting a field of another kind or out of its
// range as "expected <what it must be>":
//   Number   finite and within float range    "expected a number", "expected a positive number"
//   Integer  a whole number that fits an int  "expected a whole number", "... of 1 or more"
//   Boolean                                   "expected true or false"
//   Text                                      "expected a text"
//   Enum     a text among the given names     "expected one of \"Left\", \"Right\""
//   Vector   an array of 3 finite numbers     "expected an array of 3 numbers"
//   Names    an array of texts, or one text   "expected an array of texts or a text"
//            of names separated by commas; each name is trimmed of spaces, empty ones dropped
// NumberOrBuiltIn is for a field that has a value the game plays with when the file's is bad:
// it reports a missing or bad field as an error, then warns "<place>: using the built-in 8".
// Objects and arrays are parts of the file: a missing one or one of another kind is reported as
// "expected <what it must be>", which tells a designer more than "missing".
class DataFileReader {
 public:
  using json = nlohmann::json;
  // The names an enum's values are written as in a file.
  template <class E>
  using EnumNames = std::span<const std::pair<std::string_view, E>>;

  explicit DataFileReader(const engine::AssetSource& source) : m_source(source) {}

  std::optional<float> Number(const json& object, std::string_view place, std::string_view field,
                              NumberRange range = {});
  std::optional<float> Number(const json& object, std::string_view place, std::string_view field,
                              float fallback, NumberRange range = {}) {
    return Has(object, field) ? Number(object, place, field, range) : fallback;
  }
  float NumberOrBuiltIn(const json& object, std::string_view place, std::string_view field,
                        float builtIn, NumberRange range = {});
  std::optional<int> Integer(const json& object, std::string_view place, std::string_view field,
                             IntRange range = {});
  std::optional<int> Integer(const json& object, std::string_view place, std::string_view field,
                             int fallback, IntRange range = {}) {
    return Has(object, field) ? Integer(object, place, field, range) : fallback;
  }
  std::optional<bool> Boolean(const json& object, std::string_view place, std::string_view field);
  std::optional<bool> Boolean(const json& object, std::string_view place, std::string_view field,
                              bool fallback) {
    return Has(object, field) ? Boolean(object, place, field) : fallback;
  }
  std::optional<std::string> Text(const json& object, std::string_view place,
                                  std::string_view field);
  std::optional<std::string> Text(const json& object, std::string_view place,
                                  std::string_view field, std::string_view fallback) {
    return Has(object, field) ? Text(object, place, field) : std::string(fallback);
  }
  template <class E>
  std::optional<E> Enum(const json& object, std::string_view place, std::string_view field,
                        std::type_identity_t<EnumNames<E>> names);
  template <class E>
  std::optional<E> Enum(const json& object, std::string_view place, std::string_view field,
                        std::type_identity_t<EnumNames<E>> names, E fallback) {
    return Has(object, field) ? Enum<E>(object, place, field, names) : fallback;
  }
  std::optional<glm::vec3> Vector(const json& object, std::string_view place,
                                  std::string_view field);
  std::optional<glm::vec3> Vector(const json& object, std::string_view place,
                                  std::string_view field, glm::vec3 fallback) {
    return Has(object, field) ? Vector(object, place, field) : fallback;
  }
  std::optional<std::vector<std::string>> Names(const json& object, std::string_view place,
                                                std::string_view field);
  // A missing field is no names.
  std::optional<std::vector<std::string>> NamesOrNone(const json& object, std::string_view place,
                                                      std::string_view field) {
    return Has(object, field) ? Names(object, place, field) : std::vector<std::string>{};
  }

  // The field as an object / array, or nullptr after reporting it. shape says what the object
  // must be ("an object with a length and a width").
  const json* Object(const json& object, std::string_view place, std::string_view field,
                     std::string_view shape = "an object");
  const json* Array(const json& object, std::string_view place, std::string_view field);
  // For a part that may be left out: a missing one is read as empty, and so is one of another
  // kind, after it is reported.
  const json& ObjectOrEmpty(const json& object, std::string_view place, std::string_view field) {
    return PartOrEmpty(object, place, field, false);
  }
  const json& ArrayOrEmpty(const json& object, std::string_view place, std::string_view field) {
    return PartOrEmpty(object, place, field, true);
  }

  // The value itself (an array's element, the document) at place, or nullopt / nullptr after
  // reporting it.
  std::optional<float> NumberValue(const json& value, std::string_view place,
                                   NumberRange range = {});
  const json* ObjectValue(const json& value, std::string_view place,
                          std::string_view shape = "an object");

  // True when the document's "version" is the one given; otherwise reports "version: expected
  // an integer" or "version: 2 is not a version this game reads (1)".
  bool Version(const json& document, int version);

  // Reports a fault found by the loader itself, at the place in the file ("" for the file).
  void Report(std::string_view place, std::string_view problem);
  // Logs "<file>: <place>: <problem>" as a warning: the value is used, but looks wrong.
  void Warn(std::string_view place, std::string_view problem) const;
  // True once anything was reported.
  bool failed() const { return m_failed; }

  // "upgrades" + "baseCost" -> "upgrades.baseCost"; an empty place gives the field alone.
  static std::string Member(std::string_view place, std::string_view field);
  // "upgrades", 2 -> "upgrades[2]".
  static std::string Element(std::string_view place, std::size_t index);

 private:
  // The field, or nullptr when it is missing.
  static const json* Find(const json& object, std::string_view field);
  static bool Has(const json& object, std::string_view field) {
    return Find(object, field) != nullptr;
  }
  // The required field read by readValue, one of the *Value functions, with the extra arguments.
  template <class T, class... Extra>
  std::optional<T> Read(const json& object, std::string_view place, std::string_view field,
                        std::optional<T> (DataFileReader::*readValue)(const json&, std::string_view,
                                                                      Extra...),
                        Extra... extra);
  // The value as T when accepted, else nullopt after reporting "expected <expected>".
  template <class T>
  std::optional<T> Accepted(bool accepted, const json& value, std::string_view place,
                            std::string_view expected);
  template <class T>
  std::optional<T> InRange(std::optional<T> value, std::string_view place, ValueRange<T> range);
  // The value when it is an array / object, else nullptr after reporting "expected <shape>".
  const json* Part(const json* value, std::string_view place, bool isArray, std::string_view shape);
  const json& PartOrEmpty(const json& object, std::string_view place, std::string_view field,
                          bool isArray);

  std::optional<int> IntegerValue(const json& value, std::string_view place, IntRange range);
  std::optional<bool> BooleanValue(const json& value, std::string_view place);
  std::optional<std::string> TextValue(const json& value, std::string_view place);
  // The index of the value among names.
  std::optional<std::size_t> ChoiceValue(const json& value, std::string_view place,
                                         std::span<const std::string_view> names);
  std::optional<glm::vec3> VectorValue(const json& value, std::string_view place);
  std::optional<std::vector<std::string>> NamesValue(const json& value, std::string_view place);

  const engine::AssetSource& m_source;
  bool m_failed = false;
};

template <class T, class... Extra>
std::optional<T> DataFileReader::Read(
    const json& object, std::string_view place, std::string_view field,
    std::optional<T> (DataFileReader::*readValue)(const json&, std::string_view, Extra...),
    Extra... extra) {
  const std::string at = Member(place, field);
  const json* value = Find(object, field);
  if (value == nullptr) {
    Report(at, "missing");
    return std::nullopt;
  }
  return (this->*readValue)(*value, at, extra...);
}

template <class E>
std::optional<E> DataFileReader::Enum(const json& object, std::string_view place,
                                      std::string_view field,
                                      std::type_identity_t<EnumNames<E>> names) {
  std::vector<std::string_view> choices;
  for (const auto& name : names) choices.push_back(name.first);
  const std::optional<std::size_t> index = Read(object, place, field, &DataFileReader::ChoiceValue,
                                                std::span<const std::string_view>(choices));
  if (!index) return std::nullopt;
  return names[*index].second;
}

}  // namespace game
