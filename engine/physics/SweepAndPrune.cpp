/*
 * Finds overlapping volume pairs by walking the entries in ascending order of lowest z. FindPairs
 * first has Resort drop stale entries and restore the order, then tests each volume against those
 * opened before it and opens it in turn, so a pair comes out once, with the earlier entry first.
 */
#include "engine/physics/SweepAndPrune.h"

#include <bit>

namespace engine {

void SweepAndPrune::Add(std::uint32_t slot, std::uint32_t serial, int layer) {
  m_entries.push_back({0.0f, slot, serial, layer});
  const std::size_t volumes = ++m_volumesByLayer[static_cast<std::size_t>(layer)];
  for (auto& byLayer : m_open) {
    std::vector<Open>& open = byLayer[static_cast<std::size_t>(layer)];
    // Doubling spaces out the growth: a fifth volume on a layer with room for 4 reserves 10.
    if (open.capacity() < volumes) open.reserve(2 * volumes);
  }
}

void SweepAndPrune::Resort(const std::vector<ColliderProxy>& proxies) {
  std::erase_if(m_entries, [&](const Entry& entry) {
    // The slot alone cannot tell: it may hold another volume by now, with a serial of its own.
    if (proxies[entry.slot].serial == entry.serial) return false;
    --m_volumesByLayer[static_cast<std::size_t>(entry.layer)];
    return true;
  });
  // Volumes out of play keep their last key, so they stay where they are without cost.
  for (Entry& entry : m_entries) {
    const ColliderProxy& proxy = proxies[entry.slot];
    if (proxy.takesPart) entry.minZ = proxy.bounds.min.z;
  }
  // Keys 1, 4, 2 become 1, 2, 4 with one shift; equal keys keep their order.
  for (std::size_t i = 1; i < m_entries.size(); ++i) {
    const Entry moving = m_entries[i];
    std::size_t j = i;
    for (; j > 0 && m_entries[j - 1].minZ > moving.minZ; --j) m_entries[j] = m_entries[j - 1];
    m_entries[j] = moving;
  }
}

void SweepAndPrune::FindPairs(const std::vector<ColliderProxy>& proxies, const LayerMatrix& layers,
                              std::vector<Pair>& out) {
  out.clear();
  Resort(proxies);
  for (auto& byLayer : m_open) {
    for (auto& open : byLayer) open.clear();
  }
  m_openLayers = {};
  for (const Entry& entry : m_entries) {
    const ColliderProxy& proxy = proxies[entry.slot];
    if (!proxy.takesPart) continue;
    const bool hasBody = proxy.body != nullptr;
    const std::uint32_t meets = layers.Mask(proxy.layer);
    // A volume without a body skips the bodiless lists, since such a pair could not count.
    PairWithOpen(meets, true, proxy, entry.slot, proxies, out);
    if (hasBody) PairWithOpen(meets, false, proxy, entry.slot, proxies, out);
    m_open[hasBody][static_cast<std::size_t>(proxy.layer)].push_back(
        {proxy.bounds.max.z, entry.slot});
    m_openLayers[hasBody] |= 1u << proxy.layer;
  }
}

void SweepAndPrune::PairWithOpen(std::uint32_t layers, bool withBody, const ColliderProxy& proxy,
                                 std::uint32_t slot, const std::vector<ColliderProxy>& proxies,
                                 std::vector<Pair>& out) {
  // Each round clears the lowest set bit, so 0b0110 visits layer 1, then layer 2.
  for (std::uint32_t bits = layers & m_openLayers[withBody]; bits != 0; bits &= bits - 1) {
    const int layer = std::countr_zero(bits);
    std::vector<Open>& open = m_open[withBody][static_cast<std::size_t>(layer)];
    for (std::size_t i = 0; i < open.size();) {
      if (open[i].maxZ < proxy.bounds.min.z) {
        // Later volumes start further along z, so this one can meet none of them.
        open[i] = open.back();
        open.pop_back();
        continue;
      }
      // Z needs no test: the open volume starts no later than this one and ends no earlier than
      // its start.
      if (proxies[open[i].slot].bounds.OverlapsInXY(proxy.bounds)) {
        out.push_back({open[i].slot, slot});
      }
      ++i;
    }
    if (open.empty()) m_openLayers[withBody] &= ~(1u << layer);
  }
}

}  // namespace engine
