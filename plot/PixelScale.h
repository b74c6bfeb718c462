// Pixel positions of samples along one axis of a track, one sample at a
// time: a renderer places the samples of a log where they lie, without
// copying them, and ScaleToPixels fills its vectors through the same maths.
#pragma once

#include <cmath>
#include <limits>

class PixelScale {
 public:
  // The axis runs from start (at the minimum value) over length pixels (to
  // the maximum); see ScaleToPixels.
  PixelScale(double minimum, double maximum, double length, double start, bool logarithmic,
             double nullValue = std::numeric_limits<double>::quiet_NaN())
      : start(start), nullValue(nullValue) {
    if (maximum - minimum == 0) return;
    if (!logarithmic) {
      kind = Kind::Linear;
      origin = minimum;
      factor = length / (maximum - minimum);
      return;
    }
    // log10 of an end not above 0 has no finite value: every sample stays
    // at the start rather than handing infinities to the drawing.
    if (minimum <= 0 || maximum <= 0) return;
    const double logMin = std::log10(minimum);
    const double span = std::log10(maximum) - logMin;
    if (span == 0) return;
    kind = Kind::Logarithmic;
    origin = logMin;
    factor = length / span;
  }

  // NaN for a missing sample (equal to the null value).
  double operator()(double sample) const {
    if (sample == nullValue) return std::numeric_limits<double>::quiet_NaN();
    switch (kind) {
      case Kind::Linear:
        return start + (sample - origin) * factor;
      case Kind::Logarithmic:
        return sample > 0 ? start + (std::log10(sample) - origin) * factor : start;
      default:
        return start;
    }
  }

 private:
  enum class Kind { Flat, Linear, Logarithmic };
  Kind kind = Kind::Flat;
  double origin = 0;  // the minimum, or its log10 on a logarithmic axis
  double factor = 0;
  double start;
  double nullValue;
};
