/*
 * Tests a tween against the one key its selector was built from.
 */
#include "engine/tween/TweenSelector.h"

#include "engine/tween/Tween.h"

namespace engine {

bool TweenSelector::Matches(const Tween& tween) const {
  switch (m_kind) {
    case Kind::StringId:
      // Prefix and number are passed apart; without a number the second part is empty.
      return tween.HasId(m_stringId, m_suffix ? m_suffix->view() : std::string_view());
    case Kind::IntId:
      return tween.HasId(m_intId);
    case Kind::Target:
      return tween.HasTarget(*m_target);
  }
  return false;
}

}  // namespace engine
