#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/ColliderProxy.h"
#include "engine/physics/LayerMatrix.h"

namespace engine {

// Broadphase for a long track: volumes sorted by their lowest z (the run axis), kept sorted by
// an insertion sort that costs little when the order barely changes between steps, then swept
// once. The volumes open at a point of the sweep are held per layer and per "has a body", so
// pairs of layers that do not meet (bullets among bullets) and pairs without any body are
// never even looked at.
class SweepAndPrune {
 public:
  // Two proxy slots whose bounds overlap.
  struct Pair {
    std::uint32_t first;
    std::uint32_t second;
  };

  // Makes the volume in the slot, on the layer, known; it is swept from the next FindPairs on.
  // Makes room for all the layer's volumes to be open at once, so sweeps allocate nothing.
  void Add(std::uint32_t slot, std::uint32_t serial, int layer);
  // Replaces out with every pair of volumes taking part whose bounds overlap, whose layers
  // meet and of which at least one belongs to a body, each pair once. Volumes whose slot was
  // freed are forgotten here. Allocates nothing once its lists have grown.
  void FindPairs(const std::vector<ColliderProxy>& proxies, const LayerMatrix& layers,
                 std::vector<Pair>& out);

 private:
  struct Entry {
    float minZ;
    std::uint32_t slot;
    std::uint32_t serial;
    int layer;  // when added
  };
  struct Open {
    float maxZ;
    std::uint32_t slot;
  };

  void Resort(const std::vector<ColliderProxy>& proxies);
  // Pairs the proxy with the open volumes of the given layers, with or without a body.
  void PairWithOpen(std::uint32_t layers, bool withBody, const ColliderProxy& proxy,
                    std::uint32_t slot, const std::vector<ColliderProxy>& proxies,
                    std::vector<Pair>& out);

  std::vector<Entry> m_entries;
  // Open volumes by "has a body" and layer; a bit per layer tells which lists hold any.
  std::array<std::array<std::vector<Open>, LayerMatrix::kLayerCount>, 2> m_open;
  std::array<std::uint32_t, 2> m_openLayers{};
  std::array<std::size_t, LayerMatrix::kLayerCount> m_volumesByLayer{};
};

}  // namespace engine
