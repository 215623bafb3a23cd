/*
 * Has mkdtemp create a uniquely named folder and deletes its tree on destruction.
 */
#include "tests/support/TempDirectory.h"

#include <unistd.h>
#include <stdexcept>
#include <string>
#include <system_error>

namespace engine::testing {

TempDirectory::TempDirectory() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "snakelocks-test-XXXXXX").string();
  // mkdtemp overwrites the X's in place, so pattern is the folder's real path afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed: " + pattern);
  m_path = pattern;
}

TempDirectory::~TempDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

}  // namespace engine::testing
