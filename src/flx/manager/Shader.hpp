#pragma once
// A shader program as the engine is given it: the two stage texts, the uniforms it declares with
// what each is bound to, and its vertex attributes at their positions in the vertex format. Our
// renderer has no programmable stage: a deck drawn with a shader carries out the program's
// arithmetic itself, and the texts are kept, never compiled.
#include <string>
#include <vector>

namespace fl {

enum class UniformBinding { WorldViewProjection, PenColor };

struct ShaderUniform {
  std::string name;
  UniformBinding binding;
};

struct ShaderAttribute {
  int position;  // 1-based, as in the vertex format
  std::string name;
};

struct Shader {
  std::string name;
  std::string vertexSource;
  std::string fragmentSource;
  std::vector<ShaderUniform> uniforms;
  std::vector<ShaderAttribute> attributes;
};

}  // namespace fl
