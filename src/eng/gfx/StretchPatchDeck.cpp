/*
 * Draws a texture as a grid of up to nine quads. Each axis is cut twice from the same spans: by
 * plain fractions in the image, and by spanLengths in the model, where the scale changes the
 * proportions. drawScaled pairs the two sets of cuts cell by cell, so both must keep the same
 * order and count.
 */
#include "eng/gfx/StretchPatchDeck.hpp"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Negative fractions count as zero; the code that divides by this sum clamps them alike, so the
// shares add up to 1.
double fractionSum(const StretchPatchDeck::Spans& spans) {
  double sum = 0;
  for (const auto& s : spans)
    sum += std::max(s.fraction, 0.0);
  return sum;
}

// The image cut points 0, c1, c2, 1 of three spans.
std::array<double, 4> uvCuts(const StretchPatchDeck::Spans& spans) {
  const double sum = fractionSum(spans);
  std::array<double, 4> cuts{0, 0, 0, 1};
  // Without a positive fraction the cuts fall at thirds, matching the equal lengths from
  // spanLengths.
  for (int i = 0; i < 2; ++i)
    cuts[i + 1] = sum > 0 ? std::clamp(cuts[i] + std::max(spans[i].fraction, 0.0) / sum, 0.0, 1.0)
                          : (i + 1) / 3.0;
  return cuts;
}

std::array<double, 4> modelCuts(const StretchPatchDeck::Spans& spans, double start, double length,
                                double scale) {
  auto lengths = StretchPatchDeck::spanLengths(spans, length, scale);
  std::array<double, 4> cuts{start, 0, 0, 0};
  for (int i = 0; i < 3; ++i)
    cuts[i + 1] = cuts[i] + lengths[i];
  cuts[3] = start + length;  // no rounding gap at the far edge
  return cuts;
}

}  // namespace

std::array<double, 3> StretchPatchDeck::spanLengths(const Spans& spans, double length,
                                                    double scale) {
  const double sum = fractionSum(spans);
  std::array<double, 3> out{0, 0, 0};
  if (sum <= 0) {
    out.fill(length / 3);
    return out;
  }
  // Mirroring must not turn lengths negative, and a scale of zero must not divide by zero.
  const double s = std::abs(scale) > 1e-12 ? std::abs(scale) : 1e-12;
  double fixed = 0, stretchShare = 0;
  for (int i = 0; i < 3; ++i) {
    const double share = std::max(spans[i].fraction, 0.0) / sum;
    if (spans[i].stretch) {
      stretchShare += share;
    } else {
      // Length 90 in equal thirds, middle stretching, scale 2: each end gets 30 / 2 = 15 and the
      // middle 90 - 30 = 60.
      out[i] = share * length / s;
      fixed += out[i];
    }
  }
  const double rest = length - fixed;
  if (rest < 0 || stretchShare <= 0) {
    // Too small for the fixed parts, or nothing stretches: the fixed parts share the length.
    const double fixedShare = 1 - stretchShare;
    // At scale 0.5 those ends want 60 each, so rest is -30 and each gets (1/3) / (2/3) * 90 = 45.
    for (int i = 0; i < 3; ++i)
      out[i] = spans[i].stretch ? 0 : std::max(spans[i].fraction, 0.0) / sum / fixedShare * length;
    return out;
  }
  for (int i = 0; i < 3; ++i) {
    if (!spans[i].stretch) continue;
    out[i] = std::max(spans[i].fraction, 0.0) / sum / stretchShare * rest;
  }
  return out;
}

std::optional<Rect> StretchPatchDeck::bounds(int /*index*/) const {
  return rect_;
}

void StretchPatchDeck::draw(int /*index*/, const Color& color, DrawSink& sink) const {
  drawScaled(color, sink, 1, 1);
}

void StretchPatchDeck::drawScaled(const Color& color, DrawSink& sink, double scaleX,
                                  double scaleY) const {
  if (!texture_ || texture_->isReleased()) return;
  // Sorted corners keep the lengths from being negative, as the size checks below assume.
  const Rect r = rect_.normalized();
  const auto xs = modelCuts(columns_, r.xMin, r.width(), scaleX);
  const auto ys = modelCuts(rows_, r.yMin, r.height(), scaleY);
  const auto us = uvCuts(columns_);
  const auto vs = uvCuts(rows_);
  for (int row = 0; row < 3; ++row) {
    if (ys[row + 1] - ys[row] <= 0) continue;
    for (int col = 0; col < 3; ++col) {
      if (xs[col + 1] - xs[col] <= 0) continue;
      const Vertex q[4] = {{xs[col], ys[row], us[col], vs[row], color},
                           {xs[col + 1], ys[row], us[col + 1], vs[row], color},
                           {xs[col + 1], ys[row + 1], us[col + 1], vs[row + 1], color},
                           {xs[col], ys[row + 1], us[col], vs[row + 1], color}};
      emitQuad(sink, texture_, q);
    }
  }
}

}  // namespace eng
