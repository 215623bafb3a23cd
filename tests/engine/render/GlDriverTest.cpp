/*
 * Checks that renderer strings naming a Mesa CPU rasterizer count as software and that GPU strings
 * do not. One Radeon string mentions LLVM just as the llvmpipe one does, so that word alone must
 * not decide.
 */
#include <gtest/gtest.h>

#include "engine/render/gl/GlDriver.h"

namespace engine {
namespace {

TEST(GlDriver, TellsMesasCpuRenderersFromGpus) {
  const struct {
    const char* renderer;
    bool software;
  } cases[] = {{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
               {"softpipe", true},
               {"Mesa X11 swrast", true},
               {"Software Rasterizer", true},
               {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
               {"AMD Radeon RX 580 Series (radeonsi, polaris10, LLVM 15.0.6)", false},
               {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(GlDriver::IsSoftwareRenderer(c.renderer), c.software) << c.renderer;
  }
}

}  // namespace
}  // namespace engine
