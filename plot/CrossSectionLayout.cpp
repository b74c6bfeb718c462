/*
 * Stateless geometry helpers of the section, in the unscaled pixels of the plot images.
 */
#include "CrossSectionLayout.h"

#include <algorithm>
#include <cmath>

#include "PlotFunctions.h"

double CrossSectionDepthToY(double depth, double depthTop, double depthBottom, double posY,
                            double height) {
  if (depth == kNullDepth) return kMissingY;
  // An empty depth range puts every depth at posY instead of dividing by zero.
  if (depthBottom == depthTop) return posY;
  // For example, range 1000 to 2000 over height 400 from posY 50: depth 1500 gives 50 + 0.5 * 400
  // = 250.
  return posY + (depth - depthTop) / (depthBottom - depthTop) * height;
}

std::vector<double> ColumnPositions(const std::vector<double>& widths, double leftOffset,
                                    double& totalWidth) {
  std::vector<double> xs;
  xs.reserve(widths.size());
  double running = 0;
  for (double width : widths) {
    const double x = leftOffset + running;
    xs.push_back(x);
    // For example, widths 100 and 200 with leftOffset 20: x = 20, running = 130, then x = 150,
    // running = 360, and totalWidth becomes 360.
    running = x + width + 10;
  }
  totalWidth = running;
  return xs;
}

double ColumnExtent(double height, double posY, double yShift) {
  return height + posY + 50 + yShift + 50;
}

double SectionHeight(const std::vector<double>& extents) {
  if (extents.empty()) return 10;
  double largest = 0;
  for (double extent : extents) largest = std::max(largest, extent);
  return largest + 10;
}

std::vector<double> FlatteningShifts(const std::vector<double>& ys) {
  double topY = -999999999;
  for (double y : ys)
    if (y != kMissingY) topY = std::max(topY, y);
  std::vector<double> shifts;
  shifts.reserve(ys.size());
  for (double y : ys) shifts.push_back(y == kMissingY ? 0.0 : topY - y);
  return shifts;
}

bool ShiftFits(double shift) { return std::isfinite(shift) && std::fabs(shift) <= kMaxBitmapSide; }
