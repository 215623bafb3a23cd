/*
 * Grows a JSON document in place as parse events arrive. A stack of pointers marks the containers
 * still open: a value goes into the one on top, and a container that opens is placed first, then
 * pushed. Refusals are thrown, and a path is spelled out, by walking that stack, only for a
 * repeated key.
 */
#include "engine/core/JsonTreeBuilder.h"

#include <string_view>
#include <utility>

namespace engine {
namespace {

using json = nlohmann::json;

std::string Member(std::string_view place, std::string_view key) {
  return place.empty() ? std::string(key) : std::string(place) + "." + std::string(key);
}

// How the container child is reached from its parent: "[3]" or the key.
std::string Step(const json& parent, const json* child) {
  if (parent.is_array()) {
    return "[" + std::to_string(child - parent.get_ref<const json::array_t&>().data()) + "]";
  }
  for (const auto& [key, value] : parent.items()) {
    if (&value == child) return key;
  }
  return "?";
}

}  // namespace

// The member is created here as null, and m_member keeps its address for the value that follows.
bool JsonTreeBuilder::key(std::string& name) {
  auto& members = m_open.back()->get_ref<json::object_t&>();
  const auto [member, added] = members.try_emplace(name);
  if (!added) throw Refused{Member(OpenPlace(), name), "given twice in the same object"};
  m_member = &member->second;
  return true;
}

json& JsonTreeBuilder::Place(json value) {
  if (m_open.empty()) return m_root = std::move(value);
  json& container = *m_open.back();
  if (container.is_array()) {
    auto& elements = container.get_ref<json::array_t&>();
    return elements.emplace_back(std::move(value));
  }
  return *m_member = std::move(value);
}

bool JsonTreeBuilder::Open(json container) {
  // Counted as the containers around the one that opens.
  if (static_cast<int>(m_open.size()) >= m_maxDepth) {
    throw Refused{"", "nested deeper than " + std::to_string(m_maxDepth) + " levels"};
  }
  // The pointers stay valid because a parent gains no element while a child is open, so no array
  // holding an open container reallocates.
  m_open.push_back(&Place(std::move(container)));
  return true;
}

std::string JsonTreeBuilder::OpenPlace() const {
  std::string place;
  // Starts at 1 because the root has no step of its own.
  for (std::size_t i = 1; i < m_open.size(); ++i) {
    const std::string step = Step(*m_open[i - 1], m_open[i]);
    place = m_open[i - 1]->is_array() ? place + step : Member(place, step);
  }
  return place;
}

}  // namespace engine
