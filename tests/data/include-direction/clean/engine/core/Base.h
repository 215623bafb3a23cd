/*
 * Supplies a plain record that owns its name as a string.
 */
#pragma once

#include <string>

struct Base {
  std::string name;
};
