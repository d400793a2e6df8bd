#pragma once
// A deck of coloured vertices: positions as two floats, colours as bytes, drawn as a triangle fan
// or as separate triangles. Each vertex colour is multiplied by the prop's drawn colour, which is
// what the colour shader's stages compute.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "eng/gfx/Deck.hpp"
#include "flx/manager/Shader.hpp"

namespace fl {

struct MeshVertex {
  float x = 0, y = 0;
  std::array<uint8_t, 4> color{255, 255, 255, 255};  // red, green, blue, alpha
};

enum class MeshPrimitive { TriangleFan, Triangles };

class MeshDeck : public eng::Deck {
 public:
  static std::shared_ptr<MeshDeck> make() { return std::make_shared<MeshDeck>(); }

  void setVertices(std::vector<MeshVertex> vertices) { vertices_ = std::move(vertices); }
  const std::vector<MeshVertex>& vertices() const { return vertices_; }
  void setPrimitive(MeshPrimitive p) { primitive_ = p; }
  MeshPrimitive primitive() const { return primitive_; }
  void setShader(std::shared_ptr<const Shader> shader) { shader_ = std::move(shader); }
  const std::shared_ptr<const Shader>& shader() const { return shader_; }

  // The box around the vertices; none without vertices.
  std::optional<eng::Rect> bounds(int index) const override;
  void draw(int index, const eng::Color& color, eng::DrawSink& sink) const override;

 private:
  std::vector<MeshVertex> vertices_;
  MeshPrimitive primitive_ = MeshPrimitive::TriangleFan;
  std::shared_ptr<const Shader> shader_;
};

}  // namespace fl
