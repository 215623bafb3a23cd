#pragma once

#include <array>
#include <cstdint>

namespace engine {

// Which of the 32 layers meet: a symmetric matrix of bits, every pair meeting at first.
class LayerMatrix {
 public:
  static constexpr int kLayerCount = 32;

  LayerMatrix();

  // Layers outside 0..31 are refused with an error line.
  void SetIgnored(int a, int b, bool ignored);
  // False for layers outside 0..31.
  bool Ignored(int a, int b) const;
  // Bit b is set when layer b meets the given layer (0..31).
  std::uint32_t Mask(int layer) const { return m_meets[static_cast<std::size_t>(layer)]; }

 private:
  std::array<std::uint32_t, kLayerCount> m_meets;
};

}  // namespace engine
