#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "game/core/DataFileReader.h"
#include "game/core/ValueRange.h"

namespace game {

// One entry of a level file's "objects" as its kind's factory is given it: the kind, the pose
// the level puts it at, and readers of its own "settings". A factory reads each setting with the
// value it takes when the level leaves it out:
//   const float speed = placed.Number("speed", 8.0f, NumberRange::Positive());
//   const engine::Ease ease = placed.Enum("ease", kEaseNames, engine::Ease::Linear);
//   const glm::vec3 size = placed.Vector("size", {1.0f, 1.0f, 1.0f});
//   if (placed.failed()) return nullptr;
// A bad setting is reported as "<file>: objects[3].settings.speed: expected a positive number"
// (the texts of DataFileReader) and gives the fallback, so the factory reads on and every fault
// of the entry is reported at once; it then returns null and the entry alone is left out.
// A setting that is a list of objects is read element by element, each through a reader of its
// own whose faults are named "objects[3].settings.steps[1].time: ...":
//   placed.Elements("steps", [&](PlacedObject& step) { steps.push_back(ReadStep(step)); });
class PlacedObject {
 public:
  // Reads the entry's kind, pose and settings through reader, the entry's own, so that its
  // failed() is this entry's; place is the entry's ("objects[3]"). Refers to the entry: it lives
  // while the level file is read.
  PlacedObject(DataFileReader& reader, const nlohmann::json& entry, std::string_view place);

  const std::string& kind() const { return m_kind; }
  const glm::vec3& position() const { return m_position; }
  const glm::vec3& rotation() const { return m_rotation; }  // Euler degrees
  const glm::vec3& scale() const { return m_scale; }

  float Number(std::string_view field, float fallback, NumberRange range = {}) {
    return m_reader.Number(m_settings, m_place, field, fallback, range).value_or(fallback);
  }
  int Integer(std::string_view field, int fallback, IntRange range = {}) {
    return m_reader.Integer(m_settings, m_place, field, fallback, range).value_or(fallback);
  }
  bool Boolean(std::string_view field, bool fallback) {
    return m_reader.Boolean(m_settings, m_place, field, fallback).value_or(fallback);
  }
  std::string Text(std::string_view field, std::string_view fallback) {
    return m_reader.Text(m_settings, m_place, field, fallback).value_or(std::string(fallback));
  }
  // Names of other objects, as an array of texts or one text separated by commas.
  std::vector<std::string> Names(std::string_view field) {
    return m_reader.NamesOrNone(m_settings, m_place, field).value_or(std::vector<std::string>{});
  }
  // A text among names ({{"Linear", Ease::Linear}, ...}), given as the value it names.
  template <class E>
  E Enum(std::string_view field, std::type_identity_t<DataFileReader::EnumNames<E>> names,
         E fallback) {
    return m_reader.Enum(m_settings, m_place, field, names, fallback).value_or(fallback);
  }
  glm::vec3 Vector(std::string_view field, glm::vec3 fallback) {
    return m_reader.Vector(m_settings, m_place, field, fallback).value_or(fallback);
  }
  // Calls read with a reader of each object of the array setting, in order; a missing setting
  // is an empty list. An element that is not an object is reported and skipped. The element's
  // reader has no kind and the default pose.
  template <class Read>
  void Elements(std::string_view field, Read read) {
    const std::string list = DataFileReader::Member(m_place, field);
    const nlohmann::json& elements = m_reader.ArrayOrEmpty(m_settings, m_place, field);
    for (std::size_t i = 0; i < elements.size(); ++i) {
      std::string place = DataFileReader::Element(list, i);
      if (const nlohmann::json* element = m_reader.ObjectValue(elements[i], place)) {
        PlacedObject reader(m_reader, *element, std::move(place), ElementTag{});
        read(reader);
      }
    }
  }

  // The settings as written, for a setting that may take two forms (a name or a number).
  const nlohmann::json& settings() const { return m_settings; }
  // Logs a warning about a setting that loads but plays oddly: "objects[3].settings.steps:
  // <problem>".
  void Warn(std::string_view field, std::string_view problem) const;

  // True once anything of the entry, a setting above all, was reported.
  bool failed() const { return m_reader.failed(); }

 private:
  struct ElementTag {};
  PlacedObject(DataFileReader& reader, const nlohmann::json& element, std::string place,
               ElementTag);

  DataFileReader& m_reader;
  std::string m_kind;
  glm::vec3 m_position;
  glm::vec3 m_rotation;
  glm::vec3 m_scale;
  std::string m_place;  // of the settings: "objects[3].settings"
  const nlohmann::json& m_settings;
};

}  // namespace game
