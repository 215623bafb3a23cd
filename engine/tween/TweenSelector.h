#pragma once

#include <concepts>
#include <optional>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/tween/DecimalText.h"

namespace engine {

class Tween;

// Which tweens a control call acts on: those with a string id, those with an integer id, or
// those on a target. It converts from each implicitly, so callers write Kill("haitAtack"),
// Kill(1) or Kill(transform), and Finish({"damageText", id}) for a per-object id. A string id
// never matches an integer id: "5" is not 5.
class TweenSelector {
 public:
  template <class Text>
  requires std::convertible_to<const Text&, std::string_view> TweenSelector(
      const Text& id)  // NOLINT: implicit by design
      : m_kind(Kind::StringId), m_stringId(id) {}
  // The string id prefix followed by number in decimal ("damageText", 42: "damageText42").
  TweenSelector(std::string_view prefix, int number)
      : m_kind(Kind::StringId), m_stringId(prefix), m_suffix(number) {}
  TweenSelector(int id) : m_kind(Kind::IntId), m_intId(id) {}  // NOLINT: implicit by design
  TweenSelector(const Object& target)                          // NOLINT: implicit by design
      : m_kind(Kind::Target), m_target(&target) {}

  bool Matches(const Tween& tween) const;

 private:
  enum class Kind { StringId, IntId, Target };

  Kind m_kind;
  std::string_view m_stringId;
  std::optional<DecimalText> m_suffix;  // the number after a per-object id's prefix
  int m_intId = 0;
  const Object* m_target = nullptr;
};

}  // namespace engine
