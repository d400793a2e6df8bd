#pragma once
// Triangles cut to a rectangle on the CPU. A GL rasterizer sends a whole batch down its slow path
// (clipping every triangle against the view) as soon as one vertex of it lies outside the view,
// and a scissor rectangle that changes splits the batch: cut here, the pieces stay inside and the
// batch stays whole, with the same pixels inside the rectangle.
#include <SDL.h>

#include <span>
#include <vector>

namespace eng::sdl {

// Appends to `out` the parts of `triangles` (three vertices each) inside `box` (window pixels):
// a triangle inside is kept as it is, one outside goes, one across an edge becomes the triangles
// of its cut polygon, their coordinates, colours and texture coordinates interpolated.
void clipTriangles(std::span<const SDL_Vertex> triangles, const SDL_Rect& box,
                   std::vector<SDL_Vertex>& out);

}  // namespace eng::sdl
