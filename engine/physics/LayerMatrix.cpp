/*
 * Keeps one 32-bit row per layer and writes each change to both layers' rows, so a lookup reads
 * only one.
 */
#include "engine/physics/LayerMatrix.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool IsLayer(int layer) {
  return layer >= 0 && layer < LayerMatrix::kLayerCount;
}

}  // namespace

LayerMatrix::LayerMatrix() {
  m_meets.fill(~0u);
}

bool LayerMatrix::Ignored(int a, int b) const {
  // The range checks must come first: a shift by a negative count or by 32 is undefined.
  return IsLayer(a) && IsLayer(b) && (Mask(a) & (1u << b)) == 0;
}

void LayerMatrix::SetIgnored(int a, int b, bool ignored) {
  if (!IsLayer(a) || !IsLayer(b)) {
    Log::Error("PhysicsWorld.IgnoreLayerCollision: layers " + std::to_string(a) + " and " +
               std::to_string(b) + " must lie in 0..31");
    return;
  }
  // Ignoring 2 and 5 clears bit 5 in row 2 and bit 2 in row 5.
  const auto set = [ignored](std::uint32_t& row, int bit) {
    if (ignored) {
      row &= ~(1u << bit);
    } else {
      row |= 1u << bit;
    }
  };
  set(m_meets[static_cast<std::size_t>(a)], b);
  set(m_meets[static_cast<std::size_t>(b)], a);
}

}  // namespace engine
