#pragma once
// The shader cache: built shaders by name. The one shader it can build is the colour shader
// (per-vertex colour times the pen colour), whose stage texts lie under fl/shader/.
#include <map>
#include <memory>
#include <string>

#include "flx/manager/Shader.hpp"

namespace fl {

inline const std::string BASIC_COLOR_SHADER = "simpleColor";

class ShaderManager {
 public:
  // The cached shader of that name, else the builder's result, cached when there is one. Raises
  // ProgrammingError for a name no builder has.
  std::shared_ptr<const Shader> getShader(const std::string& name);
  // The colour shader; none where graphics are not programmable. Raises "File not found error!"
  // when a stage file is missing.
  std::shared_ptr<const Shader> simpleColor() const;

  // Whether the device's graphics take shaders (ours do: the geometry path runs the colour
  // program). Off, no shader is built and meshes draw without one.
  void setProgrammable(bool on) { programmable_ = on; }
  bool isProgrammable() const { return programmable_; }

  const std::map<std::string, std::shared_ptr<const Shader>>& shaders() const { return shaders_; }

 private:
  std::map<std::string, std::shared_ptr<const Shader>> shaders_;
  bool programmable_ = true;
};

ShaderManager& shaderManager();
// A fresh, empty cache (tests).
void resetShaderManager();

}  // namespace fl
