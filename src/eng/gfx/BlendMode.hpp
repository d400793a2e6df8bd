#pragma once
// How a draw combines with what is already in the target: result = src·srcFactor + dst·dstFactor.
namespace eng {

enum class BlendFactor {
  Zero,
  One,
  SrcColor,
  OneMinusSrcColor,
  SrcAlpha,
  OneMinusSrcAlpha,
  DstColor,
  OneMinusDstColor,
  DstAlpha,
  OneMinusDstAlpha,
};

struct BlendMode {
  BlendFactor src = BlendFactor::SrcAlpha;
  BlendFactor dst = BlendFactor::OneMinusSrcAlpha;

  // Straight alpha over.
  static constexpr BlendMode normal() {
    return {BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha};
  }
  static constexpr BlendMode additive() { return {BlendFactor::One, BlendFactor::One}; }
  static constexpr BlendMode alphaAdditive() { return {BlendFactor::SrcAlpha, BlendFactor::One}; }
  // Premultiplied-alpha over (what normal becomes for a premultiplied texture).
  static constexpr BlendMode premultiplied() {
    return {BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
  }
  bool operator==(const BlendMode&) const = default;
};

}  // namespace eng
