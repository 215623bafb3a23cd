#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Builds a document from the events of nlohmann::json::sax_parse, as json::parse does, and
// refuses what a data file must not hold by throwing Refused: a container nested inside
// maxDepth others (so no later recursive walk of the document can run out of stack) and a key
// given twice in one object (readers disagree on which of the two counts, so the file means
// different things to different tools). Unlike json::parse with a callback, which looks over
// every element of an array each time one of its objects ends, it takes time in proportion to
// the size of the text.
class JsonTreeBuilder {
 public:
  using json = nlohmann::json;

  struct Refused {
    std::string place;  // "objects[3].settings.speed"; empty for the nesting bound
    std::string problem;
  };

  JsonTreeBuilder(json& root, int maxDepth) : m_root(root), m_maxDepth(maxDepth) {}

  bool null() { return Add(nullptr); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(json::number_integer_t value) { return Add(value); }
  bool number_unsigned(json::number_unsigned_t value) { return Add(value); }
  bool number_float(json::number_float_t value, const std::string&) { return Add(value); }
  bool string(std::string& value) { return Add(std::move(value)); }
  bool binary(json::binary_t& value) { return Add(std::move(value)); }
  bool start_object(std::size_t) { return Open(json::object()); }
  bool start_array(std::size_t) { return Open(json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(std::string& name);

  // A syntax error or a number out of range ends the parse as it ends json::parse.
  template <class Exception>
  bool parse_error(std::size_t, const std::string&, const Exception& error) {
    throw error;
  }

 private:
  // Puts the value where the text has got to: the root, the next element of the open array or
  // the member of the open object whose key came last.
  json& Place(json value);
  bool Add(json value) {
    Place(std::move(value));
    return true;
  }
  bool Open(json container);
  bool Close() {
    m_open.pop_back();
    return true;
  }
  // Where the innermost open container lies in the document, as data file errors name places.
  std::string OpenPlace() const;

  json& m_root;
  int m_maxDepth;
  std::vector<json*> m_open;  // the containers begun and not yet ended, outermost first
  json* m_member = nullptr;   // in the innermost open object: the value of the last key
};

}  // namespace engine
