/*
 * Reads typed values out of parsed JSON and reports what does not fit, with the place in the
 * document. The field readers (Number, Text, Names and so on) hand a matching value reader to
 * Read, and the value readers check type and range before converting. Object, Array and
 * PartOrEmpty look up nested parts through Find and check their shape in Part. Faults end in
 * Report, which also marks the reader as failed; Warn only logs.
 */
#include "game/core/DataFileReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace game {

namespace {

// The test is made on the double, before narrowing: 1e39 is finite as a double but too large for a
// float and is refused. Whole numbers pass too.
bool IsFloat(const nlohmann::json& value) {
  return value.is_number() && std::isfinite(value.get<double>()) &&
         std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
}

// Unsigned values are tested first because is_number_integer is true for them as well, and
// 18446744073709551615 read as a long long would turn into -1 and pass. A number written as 3.0 is
// stored as floating point and is refused.
bool IsInt(const nlohmann::json& value) {
  constexpr int kMax = std::numeric_limits<int>::max();
  if (value.is_number_unsigned())
    return value.get<unsigned long long>() <= static_cast<unsigned long long>(kMax);
  return value.is_number_integer() && value.get<long long>() >= std::numeric_limits<int>::min() &&
         value.get<long long>() <= kMax;
}

// "one of \"Left\", \"Right\"".
std::string OneOf(std::span<const std::string_view> names) {
  std::string text = "one of ";
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += ", ";
    text += "\"" + std::string(names[i]) + "\"";
  }
  return text;
}

}  // namespace

// An empty place stands for the top of the document, so its fields are named without a leading
// dot.
std::string DataFileReader::Member(std::string_view place, std::string_view field) {
  if (place.empty()) return std::string(field);
  return std::string(place) + "." + std::string(field);
}

std::string DataFileReader::Element(std::string_view place, std::size_t index) {
  return std::string(place) + "[" + std::to_string(index) + "]";
}

// One report is enough to mark the reader as failed, even when the caller drops the bad entry and
// carries on with the rest.
void DataFileReader::Report(std::string_view place, std::string_view problem) {
  m_failed = true;
  m_source.ReportError(place.empty() ? std::string(problem)
                                     : std::string(place) + ": " + std::string(problem));
}

// A field holding JSON null counts as found; null is returned only for an absent field or a value
// that is not an object. The pointer leads into the document and is good only while that stays
// alive and unchanged.
const DataFileReader::json* DataFileReader::Find(const json& object, std::string_view field) {
  if (!object.is_object()) return nullptr;
  const auto found = object.find(field);
  return found != object.end() ? &*found : nullptr;
}

// The caller does the type test beforehand, because get<T>() throws on a value of the wrong type.
template <class T>
std::optional<T> DataFileReader::Accepted(bool accepted, const json& value, std::string_view place,
                                          std::string_view expected) {
  if (accepted) return value.get<T>();
  Report(place, "expected " + std::string(expected));
  return std::nullopt;
}

// An empty value has been reported already and passes through silently, so one bad value gives one
// report.
template <class T>
std::optional<T> DataFileReader::InRange(std::optional<T> value, std::string_view place,
                                         ValueRange<T> range) {
  if (!value || range.Contains(*value)) return value;
  Report(place, "expected " + range.Expected());
  return std::nullopt;
}

// Type comes first, then range: for a range of 0 to 600, a text is reported as not being a number,
// and 700 as being outside 0 to 600.
std::optional<float> DataFileReader::NumberValue(const json& value, std::string_view place,
                                                 NumberRange range) {
  return InRange(Accepted<float>(IsFloat(value), value, place, NumberRange::Any().Expected()),
                 place, range);
}

std::optional<int> DataFileReader::IntegerValue(const json& value, std::string_view place,
                                                IntRange range) {
  return InRange(Accepted<int>(IsInt(value), value, place, IntRange::Any().Expected()), place,
                 range);
}

std::optional<bool> DataFileReader::BooleanValue(const json& value, std::string_view place) {
  return Accepted<bool>(value.is_boolean(), value, place, "true or false");
}

std::optional<std::string> DataFileReader::TextValue(const json& value, std::string_view place) {
  return Accepted<std::string>(value.is_string(), value, place, "a text");
}

// Gives the position in names, so the order of that list matters to the caller. The match is
// exact: with "Left" and "Right", "Right" gives 1 and "right" is reported.
std::optional<std::size_t> DataFileReader::ChoiceValue(const json& value, std::string_view place,
                                                       std::span<const std::string_view> names) {
  if (value.is_string()) {
    const auto found = std::find(names.begin(), names.end(), value.get_ref<const std::string&>());
    if (found != names.end()) return static_cast<std::size_t>(found - names.begin());
  }
  Report(place, "expected " + OneOf(names));
  return std::nullopt;
}

// The size is checked before the elements are indexed, and one bad component refuses the whole
// vector.
std::optional<glm::vec3> DataFileReader::VectorValue(const json& value, std::string_view place) {
  if (value.is_array() && value.size() == 3 && std::all_of(value.begin(), value.end(), IsFloat)) {
    return glm::vec3(value[0].get<float>(), value[1].get<float>(), value[2].get<float>());
  }
  Report(place, "expected an array of 3 numbers");
  return std::nullopt;
}

// Accepts a list of texts or one text with commas: "a, b c ,,d" gives "a", "b c" and "d". An empty
// array or a blank text gives an empty list, not nullopt, and no report.
std::optional<std::vector<std::string>> DataFileReader::NamesValue(const json& value,
                                                                   std::string_view place) {
  std::vector<std::string> names;
  // Trims spaces only, not tabs, and drops names with nothing else in them. For " ab " first is 1
  // and the last letter is at 2, so the length is 2 - 1 + 1 = 2.
  const auto keep = [&names](std::string_view name) {
    const auto first = name.find_first_not_of(' ');
    if (first != std::string_view::npos) {
      names.emplace_back(name.substr(first, name.find_last_not_of(' ') - first + 1));
    }
  };
  if (value.is_string()) {
    const std::string_view text = value.get_ref<const std::string&>();
    for (std::size_t start = 0; start <= text.size();) {
      // With no comma left, find gives npos and min turns it into the end of the text, so start
      // moves past the end and the loop stops. In "1,2" the commas are taken as 1 and 3, and start
      // goes 0, 2, 4.
      const std::size_t comma = std::min(text.find(',', start), text.size());
      keep(text.substr(start, comma - start));
      start = comma + 1;
    }
    return names;
  }
  if (value.is_array() &&
      std::all_of(value.begin(), value.end(), [](const json& name) { return name.is_string(); })) {
    // Entries of an array are not split: a comma inside one stays part of the name.
    for (const json& name : value) keep(name.get_ref<const std::string&>());
    return names;
  }
  Report(place, "expected an array of texts or a text");
  return std::nullopt;
}

std::optional<float> DataFileReader::Number(const json& object, std::string_view place,
                                            std::string_view field, NumberRange range) {
  return Read(object, place, field, &DataFileReader::NumberValue, range);
}

// Leaves m_failed alone, so a warning does not make the data count as bad.
void DataFileReader::Warn(std::string_view place, std::string_view problem) const {
  engine::Log::Warning(m_source.path.string() + ": " + std::string(place) + ": " +
                       std::string(problem));
}

// The built-in value is returned as given, without a check against range.
float DataFileReader::NumberOrBuiltIn(const json& object, std::string_view place,
                                      std::string_view field, float builtIn, NumberRange range) {
  if (const std::optional<float> value = Number(object, place, field, range)) return *value;
  Warn(Member(place, field), "using the built-in " + engine::NumberText::Shortest(builtIn));
  return builtIn;
}

std::optional<int> DataFileReader::Integer(const json& object, std::string_view place,
                                           std::string_view field, IntRange range) {
  return Read(object, place, field, &DataFileReader::IntegerValue, range);
}

std::optional<bool> DataFileReader::Boolean(const json& object, std::string_view place,
                                            std::string_view field) {
  return Read(object, place, field, &DataFileReader::BooleanValue);
}

std::optional<std::string> DataFileReader::Text(const json& object, std::string_view place,
                                                std::string_view field) {
  return Read(object, place, field, &DataFileReader::TextValue);
}

std::optional<glm::vec3> DataFileReader::Vector(const json& object, std::string_view place,
                                                std::string_view field) {
  return Read(object, place, field, &DataFileReader::VectorValue);
}

std::optional<std::vector<std::string>> DataFileReader::Names(const json& object,
                                                              std::string_view place,
                                                              std::string_view field) {
  return Read(object, place, field, &DataFileReader::NamesValue);
}

// A null value stands for an absent field and gets the same report as one of the wrong shape.
const DataFileReader::json* DataFileReader::Part(const json* value, std::string_view place,
                                                 bool isArray, std::string_view shape) {
  if (value != nullptr && (isArray ? value->is_array() : value->is_object())) return value;
  Report(place, "expected " + std::string(shape));
  return nullptr;
}

const DataFileReader::json* DataFileReader::ObjectValue(const json& value, std::string_view place,
                                                        std::string_view shape) {
  return Part(&value, place, false, shape);
}

const DataFileReader::json* DataFileReader::Object(const json& object, std::string_view place,
                                                   std::string_view field, std::string_view shape) {
  return Part(Find(object, field), Member(place, field), false, shape);
}

const DataFileReader::json* DataFileReader::Array(const json& object, std::string_view place,
                                                  std::string_view field) {
  return Part(Find(object, field), Member(place, field), true, "an array");
}

// An absent field is silently taken as empty, while one of the wrong shape is reported first;
// either way the caller gets something it can loop over.
const DataFileReader::json& DataFileReader::PartOrEmpty(const json& object, std::string_view place,
                                                        std::string_view field, bool isArray) {
  // Static, because a reference to them is returned and must outlive the call.
  static const json kEmptyObject = json::object();
  static const json kEmptyArray = json::array();
  const json* value = Find(object, field);
  const json* part = value != nullptr ? Part(value, Member(place, field), isArray,
                                             isArray ? "an array" : "an object")
                                      : nullptr;
  if (part != nullptr) return *part;
  return isArray ? kEmptyArray : kEmptyObject;
}

// Only the exact version passes; older ones are refused like newer ones. With 3 in the document
// and 2 expected, the report reads "version: 3 is not a version this game reads (2)".
bool DataFileReader::Version(const json& document, int version) {
  const json* value = Find(document, "version");
  if (value == nullptr || !IsInt(*value)) {
    Report("version", "expected an integer");
    return false;
  }
  if (value->get<int>() != version) {
    Report("version", std::to_string(value->get<int>()) + " is not a version this game reads (" +
                          std::to_string(version) + ")");
    return false;
  }
  return true;
}

}  // namespace game
