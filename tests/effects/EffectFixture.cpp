/*
 * Gives each effect test a fresh ParticleHelper whose texture source counts requests by path and
 * writes the path on the texture. That path is what later identifies a particle system, read back
 * through its deck.
 */
#include "EffectFixture.hpp"

namespace vantor::testing {

void EffectFixture::SetUp() {
  helper = std::make_shared<ParticleHelper>(textureSource());
}

ParticleHelper::TextureSource EffectFixture::textureSource() {
  // The source captures the fixture by pointer, so a helper built with it must not request
  // textures after the fixture is gone.
  return [this](const std::string& path) {
    ++requests[path];
    // Two by two pixels of four bytes each make the 16 bytes, all opaque white.
    auto texture = eng::Texture::fromPixels(2, 2, std::vector<uint8_t>(16, 255));
    texture->setPath(path);
    return texture;
  };
}

std::vector<std::shared_ptr<eng::ParticleSystem>> EffectFixture::systems() const {
  std::vector<std::shared_ptr<eng::ParticleSystem>> out;
  for (const auto& prop : layer->sortedProps())
    if (auto s = std::dynamic_pointer_cast<eng::ParticleSystem>(prop)) out.push_back(s);
  return out;
}

std::vector<std::shared_ptr<eng::ParticleSystem>> EffectFixture::systemsOf(
    const std::string& part) const {
  std::vector<std::shared_ptr<eng::ParticleSystem>> out;
  for (const auto& s : systems())
    if (texturePath(*s).find(part) != std::string::npos) out.push_back(s);
  return out;
}

// A deck that is not a quad, or has no texture, gives an empty string, which no named part
// matches.
std::string EffectFixture::texturePath(const eng::ParticleSystem& system) {
  auto quad = std::dynamic_pointer_cast<eng::QuadDeck>(system.deck());
  return quad && quad->texture() ? quad->texture()->path() : std::string();
}

int EffectFixture::requestsOf(const std::string& part) const {
  int n = 0;
  for (const auto& [path, count] : requests)
    if (path.find(part) != std::string::npos) n += count;
  return n;
}

}  // namespace vantor::testing
