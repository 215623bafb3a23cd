#pragma once

#include <cstdint>

namespace engine {

class Mesh;
class Texture;

// Lets a backend forget the GPU copies of meshes and textures whose CPU objects die, and gives
// resources content versions that are unique across all of them, so a cached upload keyed by
// address and version can never be mistaken for another resource's contents.
class RenderResourceEvents {
 public:
  // Told on the main thread while the resource is being destroyed; it must not keep the pointer.
  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void OnMeshDestroyed(const Mesh& mesh) = 0;
    virtual void OnTextureDestroyed(const Texture& texture) = 0;
  };

  // One listener at a time (the running backend); nullptr removes it. Not owned.
  static void SetListener(Listener* listener) { s_listener = listener; }
  static Listener* listener() { return s_listener; }

  // Called by the destructors of Mesh and Texture.
  static void MeshDestroyed(const Mesh& mesh);
  static void TextureDestroyed(const Texture& texture);

  // A version number never handed out before in this run.
  static std::uint32_t NextVersion() { return ++s_lastVersion; }

 private:
  static inline Listener* s_listener = nullptr;
  static inline std::uint32_t s_lastVersion = 0;
};

}  // namespace engine
