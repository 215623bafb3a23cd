/*
 * Ties one level entry, or one element of a list setting, to the reader that reports its faults.
 * The pose is read during construction, while settings are read later, on request, under the path
 * kept in m_place.
 */
#include "game/core/PlacedObject.h"

namespace game {
namespace {

// A bad pose is reported and leaves the entry out, so what it reads as then does not matter.
glm::vec3 ReadPose(DataFileReader& reader, const nlohmann::json& entry, std::string_view place,
                   std::string_view field, glm::vec3 fallback) {
  return reader.Vector(entry, place, field, fallback).value_or(fallback);
}

}  // namespace

PlacedObject::PlacedObject(DataFileReader& reader, const nlohmann::json& entry,
                           std::string_view place)
    : m_reader(reader),
      m_kind(reader.Text(entry, place, "kind").value_or("")),
      m_position(ReadPose(reader, entry, place, "position", glm::vec3(0.0f))),
      m_rotation(ReadPose(reader, entry, place, "rotation", glm::vec3(0.0f))),
      m_scale(ReadPose(reader, entry, place, "scale", glm::vec3(1.0f))),
      m_place(DataFileReader::Member(place, "settings")),
      m_settings(reader.ObjectOrEmpty(entry, place, "settings")) {
}

// Shares the parent's reader, so a fault in one element makes the whole entry fail. The element
// itself serves as the settings object. ElementTag keeps the overloads apart, which would
// otherwise differ only in the string type of place.
PlacedObject::PlacedObject(DataFileReader& reader, const nlohmann::json& element, std::string place,
                           ElementTag)
    : m_reader(reader),
      m_position(0.0f),
      m_rotation(0.0f),
      m_scale(1.0f),
      m_place(std::move(place)),
      m_settings(element) {
}

void PlacedObject::Warn(std::string_view field, std::string_view problem) const {
  m_reader.Warn(DataFileReader::Member(m_place, field), problem);
}

}  // namespace game
