/*
 * Passes the death of a mesh or texture on to the registered listener, if there is one.
 */
#include "engine/render/RenderResourceEvents.h"

namespace engine {

void RenderResourceEvents::MeshDestroyed(const Mesh& mesh) {
  if (s_listener != nullptr) s_listener->OnMeshDestroyed(mesh);
}

void RenderResourceEvents::TextureDestroyed(const Texture& texture) {
  if (s_listener != nullptr) s_listener->OnTextureDestroyed(texture);
}

}  // namespace engine
