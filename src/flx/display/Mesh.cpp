/*
 * Turns rectangles, circles and polygon outlines into coloured vertices held by a MeshDeck. Each
 * factory computes its points in the shape's own frame, has coloursFor give one colour per point,
 * and hands both lists to create, which packs them into the deck's float and byte format and sets
 * primitive and shader. Placement comes last, so gradients depend on the shape's own coordinates
 * and not on where it stands.
 */
#include "flx/display/Mesh.hpp"

#include <algorithm>
#include <cmath>

#include "fl/core/Make.hpp"
#include "fl/lang/ProgrammingError.hpp"
#include "flx/lang/String.hpp"
#include "flx/manager/ShaderManager.hpp"
#include "flx/util/Triangulation.hpp"

namespace fl {
namespace {

VertexColor colourOf(const std::string& text) {
  return string::hexToRGB(text);
}

// Clamping comes before scaling because a channel outside 0 to 1 would not fit the byte; 0.5 gives
// 127.5, rounded to 128.
uint8_t byteOf(double channel) {
  return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
}

// One colour, or the gradient's, for every point; a corner list only where the caller allows it.
std::vector<VertexColor> coloursFor(const std::vector<eng::Vec2>& points, const MeshColour& colour,
                                    bool cornersAllowed) {
  if (const auto* g = std::get_if<MeshGradient>(&colour)) return gradientColours(points, *g);
  if (const auto* corners = std::get_if<std::vector<std::string>>(&colour)) {
    if (!cornersAllowed || corners->size() != 4 || points.size() != 4)
      throw ProgrammingError("a list of four corner colours is for rectangles only");
    std::vector<VertexColor> out;
    for (const auto& c : *corners)
      out.push_back(colourOf(c));
    return out;
  }
  const auto* text = std::get_if<std::string>(&colour);
  return std::vector<VertexColor>(points.size(), colourOf(text ? *text : kDefaultMeshColour));
}

std::shared_ptr<Mesh> placed(std::shared_ptr<Mesh> mesh, double left, double top) {
  mesh->setPos(left, top);
  return mesh;
}

}  // namespace

std::vector<VertexColor> gradientColours(const std::vector<eng::Vec2>& points,
                                         const MeshGradient& gradient) {
  const VertexColor c1 = colourOf(gradient.colour1), c2 = colourOf(gradient.colour2);
  const double a = gradient.angle * M_PI / 180;
  const double cs = std::cos(a), sn = std::sin(a);
  std::vector<double> projections;
  // Starting at 0 rather than at the first projection brings the origin into the range: points
  // with projections from 50 to 100 get lo 0 and hi 100, so the nearest one has t = 0.5, not 0.
  double lo = 0, hi = 0;
  for (const auto& p : points) {
    // The cosine of 90 degrees comes out as a tiny non-zero number, so the x part is dropped near
    // vertical and points on one row project exactly alike.
    const double proj = (std::abs(cs) <= 0.001 ? 0 : p.x * cs) + p.y * sn;
    projections.push_back(proj);
    lo = std::min(lo, proj);
    hi = std::max(hi, proj);
  }
  std::vector<VertexColor> out;
  for (double proj : projections) {
    // A shape with no extent along the gradient takes its first colour.
    const double t = hi > lo ? (proj - lo) / (hi - lo) : 0;
    out.push_back(
        {c1[0] + t * (c2[0] - c1[0]), c1[1] + t * (c2[1] - c1[1]), c1[2] + t * (c2[2] - c1[2])});
  }
  return out;
}

std::shared_ptr<Mesh> Mesh::create(const std::optional<std::vector<eng::Vec2>>& vertices,
                                   const std::optional<std::vector<VertexColor>>& colours,
                                   MeshPrimitive primitive) {
  auto mesh = fl::make<Mesh>();
  if (!vertices || !colours) return mesh;
  if (colours->size() < vertices->size()) throw ProgrammingError("fewer colours than vertices");
  std::vector<MeshVertex> buffer;
  buffer.reserve(vertices->size());
  for (size_t i = 0; i < vertices->size(); ++i) {
    const auto& c = (*colours)[i];
    // The factories give no alpha: vertices are opaque, and the object's colour fades them.
    buffer.push_back({static_cast<float>((*vertices)[i].x),
                      static_cast<float>((*vertices)[i].y),
                      {byteOf(c[0]), byteOf(c[1]), byteOf(c[2]), 255}});
  }
  mesh->mesh_ = MeshDeck::make();
  mesh->mesh_->setVertices(std::move(buffer));
  mesh->mesh_->setPrimitive(primitive);
  mesh->mesh_->setShader(shaderManager().getShader(BASIC_COLOR_SHADER));
  mesh->setDeck(mesh->mesh_);
  return mesh;
}

std::shared_ptr<Mesh> Mesh::newRect(double left, double top, double width, double height,
                                    const MeshColour& colour) {
  const std::vector<eng::Vec2> corners{{0, 0}, {width, 0}, {width, height}, {0, height}};
  return placed(create(corners, coloursFor(corners, colour, true)), left, top);
}

std::shared_ptr<Mesh> Mesh::newCircle(double left, double top, double radius,
                                      const MeshColour& colour, std::optional<int> segments) {
  // Radius 50 gives 12 × 3 = 36 segments; radius 220 would give 132 and is held to 128. Radius 0
  // gives none, so the deck stays empty.
  const int count =
      segments ? *segments : std::min(128, 12 * static_cast<int>(std::ceil(radius / 20)));
  std::vector<eng::Vec2> rim;
  for (int i = 1; i <= count; ++i) {
    // The first point lies at angle 0 and the last one step short of 360, so the start is not
    // repeated; the fan spreads from the first rim point, with no centre vertex.
    const double a = 360.0 / count * (i - 1) * M_PI / 180;
    rim.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  return placed(create(rim, coloursFor(rim, colour, false)), left, top);
}

std::shared_ptr<Mesh> Mesh::newPolygon(double left, double top,
                                       const std::vector<eng::Vec2>& vertices,
                                       const MeshColour& colour) {
  auto points = Triangulation::process(vertices);
  if (!points) throw ProgrammingError("the polygon cannot be cut into triangles");
  // Colours are worked out after the cutting, one per triangle corner. A corner shared by several
  // triangles gets the same colour each time, as a gradient depends on position alone.
  auto colours = coloursFor(*points, colour, false);
  return placed(create(*points, colours, MeshPrimitive::Triangles), left, top);
}

}  // namespace fl
