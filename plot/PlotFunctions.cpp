/*
 * Stateless helpers for drawing log plots: mapping depths and values to pixels, choosing grid
 * steps and grid depths, cutting polygons with Clipper, placing a tool in its track, scaling and
 * tiling fill pictures, and thinning polylines. Some build on each other. TickStep rests on
 * CeilPow10 and feeds LogMicroGridValues, ComputeDepthGridLines places its lines through
 * DepthToPixel, and TileImageRows scales through ScaleImageRows. None keeps anything between
 * calls.
 */
#include "PlotFunctions.h"

#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "PixelScale.h"
#include "PolylineReducer.h"
#include "function.h"

std::vector<double> ScaleToPixels(const std::vector<double>& samples, double minimum,
                                  double maximum, double length, double start, bool logarithmic,
                                  double nullValue) {
  // One PixelScale serves every sample, so these pixels match what a renderer computes one sample
  // at a time: NaN for a null sample, and start throughout on a flat axis.
  const PixelScale scale(minimum, maximum, length, start, logarithmic, nullValue);
  std::vector<double> pixels;
  pixels.reserve(samples.size());
  for (const double sample : samples) pixels.push_back(scale(sample));
  return pixels;
}

// Returns the smallest power of ten strictly above value, searched from 1e-20 to 1e20. For
// example, 3.7 gives 10 and 10 gives 100. A value at or above 1e20, or NaN, gives 0.
double CeilPow10(double value) {
  for (int i = -20; i <= 20; ++i) {
    const double power = std::pow(10.0, i);
    if (power > value) return power;
  }
  return 0;
}

double TickStep(double value) {
  // A tenth of that power, e.g. 3.7 gives 1 and 250 gives 100.
  const double step = CeilPow10(value) * 0.1;
  if (step >= 1) return step;
  // Through text, to drop the noise of the multiplication (0.1 * 0.1).
  wxString text = DoubleToString(step);
  // A text longer than six characters loses its last three before it is read back.
  if (text.length() > 6) text.RemoveLast(3);
  return StringToDouble(text);
}

ClipperLib::cInt ToClipCoordinate(double pixel) {
  // Clipper works in integers, so pixels become thousandths. The int cast truncates toward zero:
  // 12.3456 gives 12345, and NaN and out-of-range values are pinned first.
  const double scaled = pixel * 1000.0;
  if (std::isnan(scaled)) return 0;
  if (scaled >= 2147483647.0) return INT_MAX;
  if (scaled <= -2147483648.0) return INT_MIN;
  return static_cast<ClipperLib::cInt>(static_cast<int>(scaled));
}

ClipperLib::Paths PolygonDifference(const std::vector<double>& clipX,
                                    const std::vector<double>& clipY,
                                    const std::vector<double>& subjectX,
                                    const std::vector<double>& subjectY) {
  ClipperLib::Paths solution;
  // Points pair up only as far as the shortest of the four vectors. Both paths are closed and
  // filled even-odd, and a failed Execute yields no paths.
  const size_t n =
      std::min(std::min(clipX.size(), clipY.size()), std::min(subjectX.size(), subjectY.size()));
  ClipperLib::Path clip, subject;
  clip.reserve(n);
  subject.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    clip.emplace_back(ToClipCoordinate(clipX[i]), ToClipCoordinate(clipY[i]));
    subject.emplace_back(ToClipCoordinate(subjectX[i]), ToClipCoordinate(subjectY[i]));
  }
  try {
    ClipperLib::Clipper clipper;
    clipper.AddPath(subject, ClipperLib::ptSubject, true);
    clipper.AddPath(clip, ClipperLib::ptClip, true);
    if (!clipper.Execute(ClipperLib::ctDifference, solution, ClipperLib::pftEvenOdd,
                         ClipperLib::pftEvenOdd))
      solution.clear();
  } catch (...) {
    // The library throws on coordinates it cannot hold: no fill then.
    solution.clear();
  }
  return solution;
}

void PlotDepthRange(double logTop, double logBottom, bool packageHasItems, double packageTop,
                    double packageBottom, double& top, double& bottom) {
  // Without package items the log alone sets the range; otherwise the range is the union, e.g. log
  // 1000–2000 with package 950–1800 gives 950–2000.
  if (!packageHasItems) {
    top = logTop;
    bottom = logBottom;
    return;
  }
  top = std::min(logTop, packageTop);
  bottom = std::max(logBottom, packageBottom);
}

double PlotHeight(double top, double bottom, double scale) {
  // For example, a span of 1000 at scale 500 is 250 pixels.
  return (bottom - top) * 125.0 / scale;
}

double DepthToPixel(double depth, double top, double bottom, double posY, double height) {
  // An empty range would divide by zero, so every depth lands on posY.
  if (bottom == top) return posY;
  // For example, depth 1500 in 1000–2000 with posY 10 and height 200 gives 110.
  return posY + (depth - top) / (bottom - top) * height;
}

double ValueToPixel(double value, double lo, double hi, double trackX, double trackWidth,
                    bool reverse, bool logarithmic) {
  if (logarithmic) {
    // On a log axis a non-positive value or end has no logarithm, so it sits at the track's left
    // edge. Otherwise 10 on 1–100 over 100 pixels lands at 50.
    if (value <= 0 || lo <= 0 || hi <= 0) return trackX;
    value = std::log10(value);
    lo = std::log10(lo);
    hi = std::log10(hi);
  }
  if (hi - lo == 0) return trackX;
  // Reversed, hi sits at trackX and lo at the right edge.
  if (reverse) return trackX + (value - hi) / (lo - hi) * trackWidth;
  return trackX + (value - lo) / (hi - lo) * trackWidth;
}

namespace {
bool TooManyLines(double from, double to, double step, int maxLines) {
  const double count = (to - from) / step;
  // A zero step or an infinite range makes the count non-finite, which counts as too many.
  return !std::isfinite(count) || count > maxLines;
}
}  // namespace

std::vector<double> LinearGridValues(double lo, double hi, double step, int maxLines) {
  std::vector<double> values;
  // Only the interior is returned: the first value is lo + step, and neither lo nor hi itself
  // appears. For example, 0 to 10 by 2.5 gives 2.5, 5 and 7.5. Values accumulate by addition, so
  // they carry its rounding.
  if (!(hi > lo) || !(step > 0) || TooManyLines(lo, hi, step, maxLines)) return values;
  double v = lo;
  for (;;) {
    const double next = v + step;
    if (next == v) break;  // step below the resolution of the values
    v = next;
    if (!(v < hi)) break;
    values.push_back(v);
  }
  return values;
}

std::vector<double> LogMicroGridValues(double lo, double hi, int maxLines) {
  std::vector<double> values;
  if (lo <= 0 || hi <= 0 || !(hi > lo)) return values;
  double v = lo;
  for (;;) {
    // Each next value is the first multiple k·step (k from 2 to 10) more than 1% above v, the
    // margin keeping rounding noise from choosing v again. From lo 1 this gives 2 to 9, then 10,
    // then 20, 30, and so on.
    const double step = TickStep(v);
    if (step == 0) break;
    double next = 2 * step;
    for (int k = 2; k <= 10; ++k) {
      if (k * step > v * 1.01) {
        next = k * step;
        break;
      }
    }
    // Stops when no multiple moves v upward.
    if (!(next > v)) break;
    v = next;
    if (!(v < hi)) break;
    values.push_back(v);
    // All or nothing: past maxLines the caller gets no lines at all.
    if (static_cast<int>(values.size()) > maxLines) return {};
  }
  return values;
}

std::vector<double> LogMacroGridValues(double lo, double hi) {
  std::vector<double> values;
  // A 0 end passes the caller's check but has no place on the axis.
  if (lo <= 0 || hi <= 0 || !(hi > lo)) return values;
  double v = lo;
  for (;;) {
    // Collects the powers of ten strictly between lo and hi, e.g. 0.5 to 500 gives 1, 10 and 100;
    // lo 1 itself is skipped because CeilPow10 is strict.
    v = CeilPow10(v);
    if (v == 0 || !(v < hi)) break;
    values.push_back(v);
  }
  return values;
}

DepthGridLines ComputeDepthGridLines(double lo, double hi, bool macroShown, double macroStep,
                                     bool microShown, double microStep, double trackTop,
                                     double height, int maxLines) {
  DepthGridLines lines;
  if (!std::isfinite(lo) || !std::isfinite(hi)) return lines;
  // A shown macro grid with a step that is not positive returns no lines, micro lines included.
  if (macroShown && !(macroStep > 0)) return lines;
  const bool macroStepValid = macroStep > 0 && std::isfinite(macroStep);
  // Both grids start at a multiple of the macro step at or below lo, so micro lines keep the macro
  // grid's phase. For example, lo 1003 with macro step 10 starts at 1000.
  const double start = macroStepValid ? std::floor(lo / macroStep) * macroStep : lo;
  auto inTrack = [&](double v) {
    const double y = DepthToPixel(v, lo, hi, trackTop, height);
    return trackTop <= y && y <= trackTop + height;
  };

  std::vector<double> remembered;
  // When macro lines would be too many they are skipped, but micro lines are still tried, with no
  // macro depths to avoid.
  if (macroShown && !TooManyLines(start, hi, macroStep, maxLines)) {
    double v = start - macroStep;
    for (;;) {
      const double next = v + macroStep;
      if (next == v) break;
      v = next;
      if (!(v < hi)) break;
      remembered.push_back(v);
      // Depths outside the track are remembered, so micro lines still skip them, but they are not
      // drawn.
      if (inTrack(v)) lines.macro.push_back(v);
    }
  }

  if (microShown && microStep > 0) {
    // Starting one micro step and one macro step early makes the first depth tried start −
    // macroStep.
    double v = start - microStep - (macroStepValid ? macroStep : 0);
    if (!(v < hi) || TooManyLines(v, hi, microStep, maxLines)) return lines;
    size_t m = 0;  // both sequences rise, so one pointer finds equal macro depths
    for (;;) {
      const double next = v + microStep;
      if (next == v) break;
      v = next;
      while (m < remembered.size() && remembered[m] < v) ++m;
      const bool onMacro = m < remembered.size() && remembered[m] == v;
      // A micro depth exactly equal to a macro depth is left out, so the two lines are not drawn
      // twice.
      if (lo <= v && v <= hi && inTrack(v) && !onMacro) lines.micro.push_back(v);
      if (!(v < hi)) break;
    }
  }
  return lines;
}

ToolPlacement PlaceTool(double trackX, double trackWidth, double widthComp, double outerDiameter,
                        double innerDiameter, double maxOD, bool centered) {
  ToolPlacement place;
  // Widths are measured against maxOD over widthComp less 12 pixels. With widthComp 112, OD 8, ID
  // 4, maxOD 10 and a centre at 100, the tool is 80 wide and the bore 40. Each wall is then 20
  // wide, the left wall starts at 60 and the right wall at 120.
  const double inner = widthComp - 12;
  if (!(maxOD > 0) || !(outerDiameter > 0) || !(inner > 0) || !std::isfinite(outerDiameter / maxOD))
    return place;
  // The well stands in the middle of its track, whatever the track's width.
  const double centre = trackX + trackWidth * 0.5;
  const double toolWidth = outerDiameter / maxOD * inner;
  if (centered) {
    place.width = std::max(toolWidth, 1.0);
    place.left = centre - place.width * 0.5;
    place.rightWallX = place.left;
  } else {
    const double boreWidth = innerDiameter / maxOD * inner;
    place.width = std::max((toolWidth - boreWidth) * 0.5, 1.0);
    place.left = centre - toolWidth * 0.5;
    place.rightWallX = centre + boreWidth * 0.5;
  }
  place.pictureWidth = static_cast<int>(place.width);
  // Truncation can give 0 when the width is below one pixel, and such a tool is not drawn.
  place.drawn = place.pictureWidth >= 1 && place.pictureWidth <= kMaxBitmapSide;
  return place;
}

wxString TooLargeAdvice(double width, double height, double limit, const wxString& widthAdvice) {
  // Negated comparisons make a NaN size count as too large. When both sides fit, the advice is
  // empty.
  const bool tooHigh = !(height <= limit);
  const bool tooWide = !(width <= limit);
  wxString advice;
  if (tooHigh) advice = "Use a larger depth scale or a shorter depth range.";
  if (tooWide) advice += (advice.empty() ? "" : " ") + widthAdvice;
  return advice;
}

wxFont PlotFont(int pointSize) {
  return wxFont(pointSize, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false,
                wxEmptyString, wxFONTENCODING_DEFAULT);
}

std::unique_ptr<wxGraphicsContext> MakePlotContext(wxMemoryDC& dc) {
  // The caller owns the context, which is null when it cannot be created.
  std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
  // Odd-width lines on whole pixel positions cover that pixel, not half of
  // it and half of its neighbour.
  if (gc) gc->EnableOffset(true);
  return gc;
}

wxImage ScaleImageRows(const wxImage& picture, int width, int height, int firstRow, int rowCount) {
  // Scales nearest-neighbour to width×height but builds only rows firstRow to firstRow+rowCount−1,
  // so a tall result can be made strip by strip. With width 100 scaled to 50, xDelta is 2.0 in
  // 16.16 fixed point, which takes source columns 0, 2, 4 and so on.
  if (!picture.IsOk() || width <= 0 || height <= 0 || rowCount <= 0) return wxImage();
  const long oldWidth = picture.GetWidth();
  const long oldHeight = picture.GetHeight();
  // Fixed-point steps, as the toolkit's own nearest-neighbour scaling takes.
  const long xDelta = (oldWidth << 16) / width;
  const long yDelta = (oldHeight << 16) / height;
  wxImage part(width, rowCount, false);
  const unsigned char* source = picture.GetData();
  const unsigned char* sourceAlpha = picture.HasAlpha() ? picture.GetAlpha() : nullptr;
  if (sourceAlpha) part.SetAlpha();
  unsigned char* target = part.GetData();
  unsigned char* targetAlpha = sourceAlpha ? part.GetAlpha() : nullptr;
  std::vector<long> columns(width);
  long x = 0;
  // Source columns are the same for every row, so they are worked out once.
  for (int i = 0; i < width; ++i, x += xDelta) columns[i] = x >> 16;
  for (int j = 0; j < rowCount; ++j) {
    const long sourceRow = (static_cast<long>(firstRow + j) * yDelta) >> 16;
    const unsigned char* line = source + sourceRow * oldWidth * 3;
    unsigned char* out = target + static_cast<long>(j) * width * 3;
    for (int i = 0; i < width; ++i) {
      const unsigned char* pixel = line + columns[i] * 3;
      out[i * 3] = pixel[0];
      out[i * 3 + 1] = pixel[1];
      out[i * 3 + 2] = pixel[2];
    }
    if (targetAlpha) {
      const unsigned char* alphaLine = sourceAlpha + sourceRow * oldWidth;
      unsigned char* alphaOut = targetAlpha + static_cast<long>(j) * width;
      for (int i = 0; i < width; ++i) alphaOut[i] = alphaLine[columns[i]];
    }
  }
  if (picture.HasMask())
    part.SetMaskColour(picture.GetMaskRed(), picture.GetMaskGreen(), picture.GetMaskBlue());
  return part;
}

namespace {
// 10^exponent; below 1 as a quotient, so that 0.1 and 0.01 are the numbers
// their texts name.
double PowerOf10(double exponent) {
  return exponent >= 0 ? std::pow(10.0, exponent) : 1.0 / std::pow(10.0, -exponent);
}
}  // namespace

double NiceGridStep(double atLeast) {
  if (!(atLeast > 0) || !std::isfinite(atLeast)) return 1;
  // Picks the first of 1, 2 or 5 times 10^floor(log10) that reaches atLeast, else the next power.
  // For example, 3.2 gives 5, 7 gives 10 and 0.15 gives 0.2.
  const double exponent = std::floor(std::log10(atLeast));
  const double power = PowerOf10(exponent);
  // A little tolerance: rounding noise must not push a step of exactly 20
  // on to 50.
  for (double factor : {1.0, 2.0, 5.0})
    if (factor * power >= atLeast * (1 - 1e-9)) return factor * power;
  return PowerOf10(exponent + 1);
}

double FinerGridStep(double step) {
  if (!(step > 0) || !std::isfinite(step)) return 1;
  const double power = PowerOf10(std::floor(std::log10(step)));
  // A step of 2·10^n splits into four (20 into 5); the others split into five (50 into 10, 10 into
  // 2).
  const bool two = std::fabs(step / power - 2) < 1e-9;
  return step / (two ? 4 : 5);
}

int PictureTileHeight(const wxImage& picture, int width) {
  if (!picture.IsOk() || width <= 0) return 0;
  // Keeps the picture's aspect at the given width, e.g. 40×30 at width 100 gives 75, clamped to 1
  // to kMaxBitmapSide.
  const double height = static_cast<double>(picture.GetHeight()) * width / picture.GetWidth();
  return static_cast<int>(std::clamp(std::round(height), 1.0, static_cast<double>(kMaxBitmapSide)));
}

wxImage TileImageRows(const wxImage& picture, int width, int tileHeight, int firstRow,
                      int rowCount) {
  if (tileHeight <= 0 || firstRow < 0 || rowCount <= 0) return wxImage();
  // The picture is scaled once, and its rows repeat every tileHeight rows. firstRow keeps separate
  // strips in phase: with tileHeight 75 and firstRow 140, the first row comes from tile row 65.
  const wxImage tile = ScaleImageRows(picture, width, tileHeight, 0, tileHeight);
  if (!tile.IsOk()) return wxImage();
  wxImage part(width, rowCount, false);
  const bool alpha = tile.HasAlpha();
  if (alpha) part.SetAlpha();
  const size_t rowBytes = static_cast<size_t>(width) * 3;
  for (int j = 0; j < rowCount; ++j) {
    const int sourceRow = (firstRow + j) % tileHeight;
    std::memcpy(part.GetData() + j * rowBytes, tile.GetData() + sourceRow * rowBytes, rowBytes);
    if (alpha)
      std::memcpy(part.GetAlpha() + static_cast<size_t>(j) * width,
                  tile.GetAlpha() + static_cast<size_t>(sourceRow) * width, width);
  }
  if (tile.HasMask())
    part.SetMaskColour(tile.GetMaskRed(), tile.GetMaskGreen(), tile.GetMaskBlue());
  return part;
}

std::pair<size_t, size_t> RisingSpan(const std::vector<double>& values, double lo, double hi) {
  const size_t n = values.size();
  // A NaN or a fall anywhere means the values are not rising, and the whole range is returned.
  for (size_t i = 1; i < n; ++i)
    if (!(values[i] >= values[i - 1])) return {0, n};
  if (n == 0 || !(lo <= hi)) return {0, n};
  const size_t below =
      static_cast<size_t>(std::lower_bound(values.begin(), values.end(), lo) - values.begin());
  const size_t above =
      static_cast<size_t>(std::upper_bound(values.begin(), values.end(), hi) - values.begin());
  // Keeps one neighbour beyond each end, so a curve still reaches the edges of the range. For
  // example, values 0, 10, 20, 30, 40 with lo 15 and hi 25 give {1, 4}, which is 10, 20 and 30.
  return {below > 0 ? below - 1 : 0, std::min(n, above + 1)};
}

std::vector<Polyline> ReducePolyline(const std::vector<double>& xs, const std::vector<double>& ys,
                                     const std::vector<bool>* skip, double top, double bottom,
                                     double rowHeight) {
  PolylineReducer reducer(top, bottom, rowHeight);
  // Points pair up only as far as the shorter of xs and ys. A skipped point is handed to the
  // reducer with a NaN x and its own y.
  const size_t n = std::min(xs.size(), ys.size());
  for (size_t i = 0; i < n; ++i)
    reducer.Add(skip && (*skip)[i] ? std::numeric_limits<double>::quiet_NaN() : xs[i], ys[i]);
  return reducer.Finish();
}
