#pragma once

#include <sys/types.h>

#include <string>

namespace engine::testing {

// A private X server (Xvfb, 1080 x 1920) for the test's lifetime, on the display number it chose
// itself.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // ":<number>"; empty when the server did not start.
  const std::string& display() const { return m_display; }

 private:
  pid_t m_pid = -1;
  std::string m_display;
};

}  // namespace engine::testing
