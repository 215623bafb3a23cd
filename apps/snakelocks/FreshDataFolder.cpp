/*
 * Makes a uniquely named temporary folder on construction and deletes it on destruction.
 */
#include "apps/snakelocks/FreshDataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace snakelocks {

FreshDataFolder::FreshDataFolder(std::string_view prefix) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
  // mkdtemp replaces the six X's in the string itself, so afterwards pattern holds the real name.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::filesystem::filesystem_error("cannot make a fresh data folder", pattern,
                                            std::error_code(errno, std::generic_category()));
  }
  m_path = pattern;
}

FreshDataFolder::~FreshDataFolder() {
  // A destructor must not throw, so a failed removal is passed over.
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

}  // namespace snakelocks
