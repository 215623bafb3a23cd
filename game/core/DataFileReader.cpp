#include "game/core/DataFileReader.h"

#include <cmath>
#include <limits>

namespace game {

namespace {

bool IsFloat(const nlohmann::json& value) {
  return value.is_number() && std::isfinite(value.get<double>()) &&
         std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
}

bool IsInt(const nlohmann::json& value) {
  constexpr int kMax = std::numeric_limits<int>::max();
  if (value.is_number_unsigned())
    return value.get<unsigned long long>() <= static_cast<unsigned long long>(kMax);
  return value.is_number_integer() && value.get<long long>() >= std::numeric_limits<int>::min() &&
         value.get<long long>() <= kMax;
}

}  // namespace

std::string DataFileReader::Member(std::string_view place, std::string_view field) {
  if (place.empty()) return std::string(field);
  return std::string(place) + "." + std::string(field);
}

std::string DataFileReader::Element(std::string_view place, std::size_t index) {
  return std::string(place) + "[" + std::to_string(index) + "]";
}

void DataFileReader::Report(std::string_view place, std::string_view problem) {
  m_failed = true;
  m_source.ReportError(std::string(place) + ": " + std::string(problem));
}

const DataFileReader::json* DataFileReader::Field(const json& object, std::string_view place,
                                                  std::string_view field, bool optional) {
  if (object.is_object()) {
    if (const auto found = object.find(field); found != object.end()) return &*found;
  }
  if (!optional) Report(Member(place, field), "missing");
  return nullptr;
}

template <class T>
std::optional<T> DataFileReader::Value(const json& object, std::string_view place,
                                       std::string_view field, std::optional<T> fallback,
                                       bool (*accepts)(const json&), std::string_view expected) {
  const json* value = Field(object, place, field, fallback.has_value());
  if (value == nullptr) return fallback;
  return Checked<T>(*value, Member(place, field), accepts, expected);
}

template <class T>
std::optional<T> DataFileReader::Checked(const json& value, std::string_view place,
                                         bool (*accepts)(const json&), std::string_view expected) {
  if (!accepts(value)) {
    Report(place, std::string("expected ") + std::string(expected));
    return std::nullopt;
  }
  return value.get<T>();
}

std::optional<float> DataFileReader::NumberValue(const json& value, std::string_view place) {
  return Checked<float>(value, place, IsFloat, "a number");
}

std::optional<float> DataFileReader::Number(const json& object, std::string_view place,
                                            std::string_view field, std::optional<float> fallback) {
  return Value(object, place, field, fallback, IsFloat, "a number");
}

std::optional<int> DataFileReader::Integer(const json& object, std::string_view place,
                                           std::string_view field, std::optional<int> fallback) {
  return Value(object, place, field, fallback, IsInt, "a whole number");
}

std::optional<bool> DataFileReader::Boolean(const json& object, std::string_view place,
                                            std::string_view field, std::optional<bool> fallback) {
  return Value<bool>(
      object, place, field, fallback, [](const json& value) { return value.is_boolean(); },
      "true or false");
}

std::optional<std::string> DataFileReader::Text(const json& object, std::string_view place,
                                                std::string_view field) {
  return Value<std::string>(
      object, place, field, std::nullopt, [](const json& value) { return value.is_string(); },
      "a text");
}

const DataFileReader::json* DataFileReader::Container(const json& object, std::string_view place,
                                                      std::string_view field, bool wantArray) {
  const json* value = Field(object, place, field, false);
  if (value == nullptr) return nullptr;
  if (wantArray ? !value->is_array() : !value->is_object()) {
    Report(Member(place, field), wantArray ? "expected a list" : "expected an object");
    return nullptr;
  }
  return value;
}

}  // namespace game
