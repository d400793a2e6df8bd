/*
 * Resolves a path or a given texture, hands it to the derived class and lets the first one set the
 * size.
 */
#include "fl/display/TextureDrawable.hpp"

#include "fl/core/FlContext.hpp"
#include "fl/lang/ProgrammingError.hpp"
#include "fl/manager/TextureManager.hpp"

namespace fl {

void TextureDrawable::setTexture(const TextureRef& texture) {
  const auto* given = std::get_if<std::shared_ptr<eng::Texture>>(&texture);
  if (given && !*given) throw ProgrammingError("texture nil value!");
  texturePath_ = texture;
  std::shared_ptr<eng::Texture> resolved =
      given ? *given : textureManager().request(std::get<std::string>(texture));
  // The same texture again leaves deck and size alone, though texturePath_ already holds the new
  // reference.
  if (resolved == texture_) return;
  bool first = !texture_;
  texture_ = resolved;
  applyTexture(resolved);
  if (first) sizeToTexture(*resolved);
}

TextureRef textureFromParam(const std::any& value) {
  if (const auto* t = std::any_cast<std::shared_ptr<eng::Texture>>(&value)) {
    return *t ? TextureRef(*t) : throw ProgrammingError("texture nil value!");
  }
  if (const auto* s = std::any_cast<std::string>(&value)) return *s;
  // A string literal stored in std::any stays a const char*, which the std::string cast above
  // doesn't match.
  if (const auto* c = std::any_cast<const char*>(&value)) return std::string(*c);
  throw ProgrammingError("texture nil value!");
}

}  // namespace fl
