#include "ShaderText.hpp"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace assetgen {
namespace {

// The position goes through the world-view-projection matrix; the vertex colour is handed on.
const char* kVertexStage = R"(uniform mat4 transform;

attribute vec4 position;
attribute vec4 color;

varying vec4 colorVarying;

void main() {
  gl_Position = position * transform;
  colorVarying = color;
}
)";

// The vertex colour tinted by the colour the object is drawn with.
const char* kFragmentStage = R"(#ifdef GL_ES
precision mediump float;
#endif

uniform vec4 ucolor;

varying vec4 colorVarying;

void main() {
  gl_FragColor = colorVarying * ucolor;
}
)";

void writeText(const std::string& path, const char* text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

void writeShaderStages(const std::string& root) {
  writeText(root + "/fl/shader/shader_simple.vsh", kVertexStage);
  writeText(root + "/fl/shader/shader_simple.fsh", kFragmentStage);
}

}  // namespace assetgen
