/*
 * Keeps one shared cache of shaders, filled on demand: a request looks in the map, then builds the
 * colour shader from its two stage files and stores it.
 */
#include "flx/manager/ShaderManager.hpp"

#include "fl/core/FlContext.hpp"
#include "fl/lang/ProgrammingError.hpp"
#include "fl/manager/ResourceManager.hpp"

namespace fl {
namespace {

// Held by pointer so a reset can replace the whole manager; references taken from shaderManager()
// earlier are dangling after that.
std::unique_ptr<ShaderManager>& instance() {
  static std::unique_ptr<ShaderManager> manager = std::make_unique<ShaderManager>();
  return manager;
}

}  // namespace

ShaderManager& shaderManager() {
  return *instance();
}

void resetShaderManager() {
  instance() = std::make_unique<ShaderManager>();
}

std::shared_ptr<const Shader> ShaderManager::getShader(const std::string& name) {
  // The cache is consulted before the programmable switch, so a shader built earlier is still
  // returned after the switch goes off.
  if (auto it = shaders_.find(name); it != shaders_.end()) return it->second;
  if (name != BASIC_COLOR_SHADER) throw ProgrammingError("no shader named " + name);
  auto shader = simpleColor();
  // A null result is not stored, so a request made after graphics become programmable can still
  // build the shader.
  if (shader) shaders_[name] = shader;
  return shader;
}

std::shared_ptr<const Shader> ShaderManager::simpleColor() const {
  if (!programmable_) return nullptr;
  auto shader = std::make_shared<Shader>();
  shader->name = BASIC_COLOR_SHADER;
  shader->vertexSource = resourceManager().readFile("fl/shader/shader_simple.vsh");
  shader->fragmentSource = resourceManager().readFile("fl/shader/shader_simple.fsh");
  shader->uniforms = {{"transform", UniformBinding::WorldViewProjection},
                      {"ucolor", UniformBinding::PenColor}};
  shader->attributes = {{1, "position"}, {2, "color"}};
  return shader;
}

}  // namespace fl
