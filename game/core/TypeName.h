#pragma once

#include <string_view>

namespace game {

namespace detail {

// The compiler's own spelling of T, taken from the function signature it generates: no RTTI
// and no demangling at run time.
template <class T>
constexpr std::string_view SignatureNaming() {
  return __PRETTY_FUNCTION__;
}

constexpr std::string_view PlainName(std::string_view signature) {
  const std::size_t start = signature.find("T = ") + 4;
  const std::size_t end = signature.find_first_of(";]", start);
  const std::string_view qualified = signature.substr(start, end - start);
  const std::size_t lastScope = qualified.rfind("::");
  return lastScope == std::string_view::npos ? qualified : qualified.substr(lastScope + 2);
}

}  // namespace detail

// T's class name without namespaces ("EX_GameManager"), as the game's log texts and holder
// objects show it. Made at compile time.
template <class T>
inline constexpr std::string_view TypeName = detail::PlainName(detail::SignatureNaming<T>());

}  // namespace game
