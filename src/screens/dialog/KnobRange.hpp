#pragma once
// The travel of a volume knob along its slider: from minX = P - 3 - W/2 to maxX = P - 8 + W/2,
// P being the slider's x and W the slide width. A knob at x stands for the volume (x - minX) / W,
// so the top of the range is (W - 5) / W, not 1.
namespace screens {

struct KnobRange {
  double minX = 0, maxX = 0, width = 1;

  static KnobRange of(double sliderX, double slideWidth) {
    return {sliderX - 3 - slideWidth / 2, sliderX - 8 + slideWidth / 2, slideWidth};
  }
  double clampX(double x) const { return x < minX ? minX : (x > maxX ? maxX : x); }
  double volumeAt(double x) const {
    const double d = minX - x;
    return (d < 0 ? -d : d) / width;
  }
  double xFor(double volume) const { return minX + volume * width; }
};

}  // namespace screens
