#pragma once
// A display object of flat shapes drawn from coloured vertices in its own frame (origin at its
// location, x right, y down), with factories for rectangles, circles and polygons in one colour,
// a colour per corner or a linear two-colour gradient. Drawn with the colour shader.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "fl/display/DisplayObject.hpp"
#include "flx/display/MeshDeck.hpp"

namespace fl {

// Red, green, blue from 0 to 1.
using VertexColor = std::array<double, 3>;

// From the first colour at projection lo to the second at hi, along the angle in degrees.
struct MeshGradient {
  std::string colour1;
  std::string colour2;
  double angle = 90;
};

// A colour text ("#RRGGBB"), a gradient, four colour texts (rectangles only: one per corner), or
// nothing (the default "#FF00FF").
using MeshColour =
    std::variant<std::monostate, std::string, MeshGradient, std::vector<std::string>>;

inline const std::string kDefaultMeshColour = "#FF00FF";

class Mesh : public DisplayObject {
 public:
  // A mesh of these vertices and colours (at least one per vertex, else ProgrammingError); without
  // either list it has no deck.
  static std::shared_ptr<Mesh> create(const std::optional<std::vector<eng::Vec2>>& vertices,
                                      const std::optional<std::vector<VertexColor>>& colours,
                                      MeshPrimitive primitive = MeshPrimitive::TriangleFan);

  static MeshGradient newGradient(std::string colour1, std::string colour2, double angle = 90) {
    return {std::move(colour1), std::move(colour2), angle};
  }
  // Corners (0, 0), (w, 0), (w, h), (0, h) as a fan, placed at (left, top).
  static std::shared_ptr<Mesh> newRect(double left, double top, double width, double height,
                                       const MeshColour& colour = {});
  // A fan of rim vertices around the location (left, top); segments default to
  // 12 × ⌈radius / 20⌉, at most 128.
  static std::shared_ptr<Mesh> newCircle(double left, double top, double radius,
                                         const MeshColour& colour = {},
                                         std::optional<int> segments = std::nullopt);
  // A number in the colour's place is the segment count.
  static std::shared_ptr<Mesh> newCircle(double left, double top, double radius, int segments) {
    return newCircle(left, top, radius, MeshColour{}, segments);
  }
  // The outline cut into triangles; raises ProgrammingError when it cannot be cut.
  static std::shared_ptr<Mesh> newPolygon(double left, double top,
                                          const std::vector<eng::Vec2>& vertices,
                                          const MeshColour& colour = {});

  // The deck (null for a mesh made without lists).
  const std::shared_ptr<MeshDeck>& meshDeck() const { return mesh_; }

 private:
  std::shared_ptr<MeshDeck> mesh_;
};

// Each point's colour along the gradient; the frame's origin counts as a point for the range.
std::vector<VertexColor> gradientColours(const std::vector<eng::Vec2>& points,
                                         const MeshGradient& gradient);

}  // namespace fl
