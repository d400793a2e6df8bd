#include "eng/particles/ParticleSystem.hpp"

#include <algorithm>

#include "eng/core/Action.hpp"
#include "eng/core/Random.hpp"

namespace eng {

// Updates a system while it lives: the system stops it and lets go of it as it goes, so the
// update needs no weak pointer locked at every step.
class ParticleSystem::Updater : public Action {
 public:
  explicit Updater(ParticleSystem* system) : system_(system) {}
  void detach() {
    system_ = nullptr;
    stop();
  }

 protected:
  bool onUpdate(double dt) override {
    if (!system_) return true;
    system_->update(dt);
    return false;
  }

 private:
  ParticleSystem* system_;
};

namespace {

// Places each sprite's quad (sprite transform on the vertices; the sprite colour is on the tint)
// and hands the quads on in order, each run of one texture as one list: a burst of sprites goes
// out as one draw, not one per sprite.
class SpriteBatch : public DrawSink {
 public:
  SpriteBatch(DrawSink& inner, size_t sprites) : inner_(inner) { placed_.reserve(sprites * 6); }
  void place(const Affine& transform) { transform_ = transform; }
  void triangles(const std::shared_ptr<Texture>& texture,
                 std::span<const Vertex> vertices) override {
    if (texture != texture_) {
      flush();
      texture_ = texture;
    }
    for (const Vertex& v : vertices) {
      Vertex& out = placed_.emplace_back(v);
      const Vec2 p = transform_.apply(v.x, v.y);
      out.x = p.x;
      out.y = p.y;
    }
  }
  void flush() {
    if (!placed_.empty()) inner_.triangles(texture_, placed_);
    placed_.clear();
  }

 private:
  DrawSink& inner_;
  Affine transform_;
  std::shared_ptr<Texture> texture_;
  std::vector<Vertex> placed_;
};

}  // namespace

ParticleSystem::~ParticleSystem() {
  if (updater_) updater_->detach();
}

void ParticleSystem::reserveParticles(int count) {
  maxParticles_ = std::max(0, count);
  if (liveCount() > maxParticles_) particles_.resize(maxParticles_);
  particles_.reserve(maxParticles_);
}

void ParticleSystem::reserveSprites(int count) {
  maxSprites_ = std::max(0, count);
}

void ParticleSystem::start() {
  if (!updater_) updater_ = makeAction<Updater>(this);
  if (!updater_->isActive()) updater_->start();
}

void ParticleSystem::stop() {
  if (updater_) updater_->stop();
}

bool ParticleSystem::isRunning() const {
  return updater_ && updater_->isActive();
}

int ParticleSystem::surge(int count, double x, double y, double dx, double dy) {
  if (!state_) return 0;
  int born = 0;
  Random& random = eng::random(Stream::Cosmetic);
  for (; born < count && liveCount() < maxParticles_; ++born) {
    Particle p;
    p.x = x, p.y = y, p.dx = dx, p.dy = dy;
    state_->birth(p, random);
    particles_.push_back(p);
  }
  return born;
}

void ParticleSystem::setLocationSource(const std::shared_ptr<Prop>& source) {
  source_ = source;
  followSource();
}

void ParticleSystem::followSource() {
  if (auto source = source_.lock()) {
    const Vec3 at = source->getWorldLoc();
    setLoc(at.x, at.y);
  }
}

int ParticleSystem::spriteCount() const {
  const auto n = std::count_if(particles_.begin(), particles_.end(),
                               [](const Particle& p) { return p.drawsSprite; });
  return std::min(static_cast<int>(n), maxSprites_);
}

void ParticleSystem::update(double dt) {
  followSource();
  if (!state_) return;
  Random& random = eng::random(Stream::Cosmetic);
  state_->step(particles_, dt, random);
}

void ParticleSystem::drawContent(const Color& color, DrawSink& sink) const {
  if (!deck()) return;
  // With a source factor of one, opacity would not weaken the sprite: weight its colour instead.
  const bool weightByOpacity = blendMode().src == BlendFactor::One;
  int drawn = 0;
  SpriteBatch batch(sink, std::min<size_t>(particles_.size(), std::max(maxSprites_, 0)));
  for (const Particle& p : particles_) {
    if (!p.drawsSprite) continue;
    if (drawn++ >= maxSprites_) break;
    const ParticleSprite& s = p.sprite;
    Color tint = color * s.color.clamped();
    if (weightByOpacity) tint = {tint.r * tint.a, tint.g * tint.a, tint.b * tint.a, tint.a};
    batch.place(Affine::translate(s.x, s.y) * Affine::rotate(s.rot) *
                Affine::scale(s.scaleX, s.scaleY));
    deck()->draw(1, tint, batch);
  }
  batch.flush();
}

}  // namespace eng
