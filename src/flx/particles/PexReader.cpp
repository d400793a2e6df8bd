#include "flx/particles/PexReader.hpp"

#include <cmath>
#include <map>

#include "flx/lang/String.hpp"
#include "flx/particles/XmlElements.hpp"

namespace fl {
namespace {

// Registers the particle script built from a description keeps per particle: the velocity, the
// start and end sizes and rotations, and a colour jitter.
constexpr int kScriptRegisters = 7;

struct Refused {
  std::string why;
};

class Fields {
 public:
  explicit Fields(const std::vector<xml::Element>& elements) {
    // A repeated element: the last one stands, as the design tools read them.
    for (const auto& e : elements)
      byName_[e.name] = &e;
  }

  const xml::Element* find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
  }

  // The attribute as a number within [lo, hi]; `fallback` when element or attribute is absent.
  double number(const std::string& element, const std::string& attribute, double fallback,
                double lo, double hi) const {
    const auto* e = find(element);
    if (!e) return fallback;
    auto it = e->attributes.find(attribute);
    if (it == e->attributes.end()) return fallback;
    auto value = string::parseNumber(it->second);
    if (!value || !std::isfinite(*value))
      throw Refused{element + " " + attribute + " is not a number"};
    if (*value < lo || *value > hi) throw Refused{element + " " + attribute + " is out of range"};
    return *value;
  }
  double value(const std::string& element, double fallback, double lo, double hi) const {
    return number(element, "value", fallback, lo, hi);
  }
  double required(const std::string& element, double lo, double hi) const {
    if (!find(element) || !find(element)->attributes.contains("value"))
      throw Refused{"no " + element};
    return value(element, 0, lo, hi);
  }
  eng::Color color(const std::string& element, const eng::Color& fallback) const {
    return {number(element, "red", fallback.r, 0, 1), number(element, "green", fallback.g, 0, 1),
            number(element, "blue", fallback.b, 0, 1), number(element, "alpha", fallback.a, 0, 1)};
  }

 private:
  std::map<std::string, const xml::Element*> byName_;
};

eng::BlendFactor blendFactor(double code) {
  // The OpenGL names the design tools write.
  static const std::map<int, eng::BlendFactor> factors = {
      {0, eng::BlendFactor::Zero},         {1, eng::BlendFactor::One},
      {0x300, eng::BlendFactor::SrcColor}, {0x301, eng::BlendFactor::OneMinusSrcColor},
      {0x302, eng::BlendFactor::SrcAlpha}, {0x303, eng::BlendFactor::OneMinusSrcAlpha},
      {0x304, eng::BlendFactor::DstAlpha}, {0x305, eng::BlendFactor::OneMinusDstAlpha},
      {0x306, eng::BlendFactor::DstColor}, {0x307, eng::BlendFactor::OneMinusDstColor},
  };
  auto it = factors.find(static_cast<int>(code));
  if (it == factors.end() || code != std::floor(code)) throw Refused{"unknown blend factor"};
  return it->second;
}

// A relative file name inside the resource folders: no absolute path, no way up, no oddities.
bool safeFileName(const std::string& name) {
  if (name.empty() || name.size() > 255 || name.front() == '/') return false;
  for (char c : name) {
    if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
  }
  for (const auto& part : string::split(name, "/")) {
    if (part.empty() || part == "." || part == "..") return false;
  }
  return true;
}

PexDescription describe(const xml::Document& doc) {
  if (doc.rootName != "particleEmitterConfig") throw Refused{"not a particle emitter file"};
  const Fields f(doc.children);
  PexDescription d;

  const auto* texture = f.find("texture");
  if (!texture || !texture->attributes.contains("name")) throw Refused{"no texture name"};
  d.textureName = texture->attributes.at("name");
  if (!safeFileName(d.textureName)) throw Refused{"texture name is not a plain relative path"};

  d.maxParticles = static_cast<int>(f.required("maxParticles", 1, kPexMaxParticles));
  d.particleDataSize = kScriptRegisters;
  d.blendMode = {blendFactor(f.value("blendFuncSource", 0x302, 0, 0xFFFF)),
                 blendFactor(f.value("blendFuncDestination", 0x303, 0, 0xFFFF))};
  d.lifespan = f.required("particleLifeSpan", 0, kPexMaxSeconds);
  d.lifespanVariance = f.value("particleLifespanVariance", 0, 0, kPexMaxSeconds);
  if (d.lifespan + d.lifespanVariance <= 0) throw Refused{"particles that never live"};

  // Enough particles per second to keep the pool full over a lifespan; at most one emission per
  // engine step, carrying as many particles as that step owes.
  const double lifespan = std::max(d.lifespan, 1.0 / 60);
  const double rate = d.maxParticles / lifespan;
  d.emission = std::max(1, static_cast<int>(std::ceil(rate / 60 - 1e-9)));
  d.frequency = d.emission / rate;

  const double vx = f.number("sourcePositionVariance", "x", 0, 0, kPexMaxMagnitude);
  const double vy = f.number("sourcePositionVariance", "y", 0, 0, kPexMaxMagnitude);
  d.emitterRect = {-vx, -vy, vx, vy};
  d.duration = f.value("duration", -1, -1, kPexMaxSeconds);

  const double m = kPexMaxMagnitude;
  d.speed = f.value("speed", 0, -m, m);
  d.speedVariance = f.value("speedVariance", 0, 0, m);
  d.angle = f.value("angle", 0, -m, m);
  d.angleVariance = f.value("angleVariance", 0, 0, m);
  // The tools' y runs up the screen; ours runs down.
  d.gravity = {f.number("gravity", "x", 0, -m, m), -f.number("gravity", "y", 0, -m, m)};
  d.startColor = f.color("startColor", {1, 1, 1, 1});
  d.startColorVariance = f.color("startColorVariance", {0, 0, 0, 0});
  d.finishColor = f.color("finishColor", d.startColor);
  d.finishColorVariance = f.color("finishColorVariance", {0, 0, 0, 0});
  d.startSize = f.value("startParticleSize", 0, 0, m);
  d.startSizeVariance = f.value("startParticleSizeVariance", 0, 0, m);
  d.finishSize = f.value("finishParticleSize", d.startSize, 0, m);
  // Particle Designer spells this one with a capital.
  d.finishSizeVariance =
      f.value("FinishParticleSizeVariance", f.value("finishParticleSizeVariance", 0, 0, m), 0, m);
  d.rotationStart = f.value("rotationStart", 0, -m, m);
  d.rotationStartVariance = f.value("rotationStartVariance", 0, 0, m);
  d.rotationEnd = f.value("rotationEnd", d.rotationStart, -m, m);
  d.rotationEndVariance = f.value("rotationEndVariance", 0, 0, m);
  return d;
}

}  // namespace

PexReadResult readPex(std::string_view text) {
  PexReadResult result;
  auto doc = xml::read(text, result.error);
  if (!doc) return result;
  try {
    result.description = describe(*doc);
  } catch (const Refused& r) {
    result.error = r.why;
  }
  return result;
}

}  // namespace fl
