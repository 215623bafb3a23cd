#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {

// A parameter value of a social-network app event: text or a number, whole or not.
using AppEventValue = std::variant<std::string, int, double>;

// One named parameter of an app event.
struct AppEventParameter {
  std::string name;
  AppEventValue value;

  bool operator==(const AppEventParameter&) const = default;
};

// The parameters of one app event, in the order the SDK receives them.
using AppEventParameters = std::vector<AppEventParameter>;

}  // namespace engine
