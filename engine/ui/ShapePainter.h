#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

// Paints pictures drawn from signed distances into a cell of an RGBA8 atlas, quickly: along a
// row, the pixels after a sampled one that lie nearer to it than its nearest edge are fully
// inside or outside every shape it is, so they take its colour without being sampled; only the
// pixels near an edge are. The result is the picture sampled at every pixel, byte for byte,
// when a picture
// - takes all its coverages from Coverage below, which is how the painter learns how far the
//   nearest edge is;
// - uses distances that grow by at most one unit a unit of distance (the shapes of ShapeDistance
//   and their min, max and offsets do);
// - changes its colour along a row only through those coverages (a colour may follow the row's
//   height, as a vertical gradient does).
// Runs where a texture is first read (while loading, or at its first upload); one picture at
// a time on a thread.
class ShapePainter {
 public:
  // The colour at a pixel's centre, given in pixels from the cell's bottom-left corner.
  using Picture = std::function<glm::vec4(glm::vec2 pixelCentre)>;

  // The square cell of size pixels at (cellX, cellY) of an atlas width pixels wide, rows from
  // the bottom up, 4 bytes a pixel.
  struct Cell {
    int x;
    int y;
    int size;
  };

  // Every pixel of the cell; the rest of the atlas is left as it is.
  static void Paint(const Picture& picture, Cell cell, int atlasWidth,
                    std::span<std::uint8_t> pixels);

  // ShapeDistance::Coverage, noting how near the edge is for the pixel being sampled.
  static float Coverage(float distance, float pixel);
};

}  // namespace engine
