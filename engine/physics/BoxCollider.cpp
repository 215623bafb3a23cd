/*
 * Serves a box volume's world shape from a cache keyed on the matrix's linear part, the centre and
 * the size.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

namespace engine {

OrientedBox BoxCollider::worldBox() const {
  const glm::mat4& localToWorld = transform().localToWorldMatrix();
  const glm::mat3 linear(localToWorld);
  if (linear != m_lastLinear || m_center != m_lastCenter || m_size != m_lastSize) {
    m_lastBox = OrientedBox::FromLocalBox(localToWorld, m_center, m_size);
    m_lastLinear = linear;
    m_lastCenter = m_center;
    m_lastSize = m_size;
  } else {
    // Translation is left out of the comparison, so the centre is recomputed here.
    m_lastBox.SetCenter(OrientedBox::WorldPoint(localToWorld, m_center));
  }
  return m_lastBox;
}

}  // namespace engine
