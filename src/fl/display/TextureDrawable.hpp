#pragma once
// The texture of a sprite or sprite sheet: given as a path (resolved through the texture cache) or
// as a texture. The first texture sizes a resizable object; later ones keep the size.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "eng/gfx/Texture.hpp"

namespace fl {

using TextureRef = std::variant<std::string, std::shared_ptr<eng::Texture>>;

class TextureDrawable {
 public:
  virtual ~TextureDrawable() = default;
  // Raises "texture nil value!" for a null texture and "File not found error!" for a path that
  // resolves to nothing (texturePath then already holds the path).
  void setTexture(const TextureRef& texture);
  const std::shared_ptr<eng::Texture>& getTexture() const { return texture_; }
  const std::optional<TextureRef>& texturePath() const { return texturePath_; }

 protected:
  // Puts the texture on the deck.
  virtual void applyTexture(const std::shared_ptr<eng::Texture>& texture) = 0;
  // The first texture's pixel size (objects without a size of their own ignore it).
  virtual void sizeToTexture(const eng::Texture&) {}

  std::shared_ptr<eng::Texture> texture_;
  std::optional<TextureRef> texturePath_;
};

// A "texture" parameter value: a path text or a texture; raises "texture nil value!" for none.
TextureRef textureFromParam(const std::any& value);

}  // namespace fl
