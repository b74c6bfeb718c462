// Scale, grid and polygon helpers of the log-plot renderer: the plot's maths
// as plain functions, so they can be checked on their own.
#pragma once

#include <wx/font.h>
#include <wx/image.h>
#include <wx/pen.h>

#include <limits>
#include <memory>
#include <polyclipping/clipper.hpp>
#include <vector>

class wxGraphicsContext;
class wxMemoryDC;

// The largest bitmap side this toolkit can draw into; beyond it the bitmap
// stays blank without any error.
constexpr int kMaxBitmapSide = 32767;

// One pixel position per sample along one axis of a track, from start (at the
// minimum value) over length pixels (to the maximum). A reversed axis swaps
// minimum and maximum. On a logarithmic axis a sample not above 0 lands on the
// start pixel, and so does every sample when an axis end is not above 0.
// Samples equal to nullValue are missing data and get NaN, no position; the
// default NaN equals no sample.
std::vector<double> ScaleToPixels(const std::vector<double>& samples, double minimum,
                                  double maximum, double length, double start, bool logarithmic,
                                  double nullValue = std::numeric_limits<double>::quiet_NaN());

// The smallest power of ten from 1e-20 to 1e20 strictly above the value; 0
// when the value is 1e20 or more.
double CeilPow10(double value);
// The tick step of the decade holding the value, without rounding noise.
double TickStep(double value);

// Subject polygon minus clip polygon, both closed and given as coordinate
// vectors of equal length, with even-odd filling. Coordinates are pixels
// times 1000 in the result.
ClipperLib::Paths PolygonDifference(const std::vector<double>& clipX,
                                    const std::vector<double>& clipY,
                                    const std::vector<double>& subjectX,
                                    const std::vector<double>& subjectY);
// A pixel position times 1000 as a clipping coordinate, truncated toward
// zero and held to the 32-bit range (NaN becomes 0).
ClipperLib::cInt ToClipCoordinate(double pixel);

// Depth range of a plot covering the log and the package items: the smaller
// and the larger of the two tops and bottoms. Without items the range is the
// log's own: an empty package has no depths to cover.
void PlotDepthRange(double logTop, double logBottom, bool packageHasItems, double packageTop,
                    double packageBottom, double& top, double& bottom);
// Height in pixels of a depth range drawn at a scale of scale units per 125
// pixels.
double PlotHeight(double top, double bottom, double scale);
// y of a depth: posY at the top of the range, posY + height at its bottom;
// posY for every depth when the range is empty.
double DepthToPixel(double depth, double top, double bottom, double posY, double height);

// x of a value on a track's value axis (lo and hi as stored, not swapped);
// x when the axis has no extent.
double ValueToPixel(double value, double lo, double hi, double trackX, double trackWidth,
                    bool reverse, bool logarithmic);

// Values of the vertical grid lines of a curve's value axis. Each returns an
// empty list when its layer draws nothing, and when the lines would be more
// than maxLines (a step too small for its values).
std::vector<double> LinearGridValues(double lo, double hi, double step, int maxLines);
std::vector<double> LogMicroGridValues(double lo, double hi, int maxLines);
std::vector<double> LogMacroGridValues(double lo, double hi);

// Depths of the horizontal grid lines of a depth axis from lo to hi whose y
// (from trackTop over height pixels) lies in the track. Micro lines that fall
// exactly on a macro depth are left out.
struct DepthGridLines {
  std::vector<double> macro;
  std::vector<double> micro;
};
DepthGridLines ComputeDepthGridLines(double lo, double hi, bool macroShown, double macroStep,
                                     bool microShown, double microStep, double trackTop,
                                     double height, int maxLines);

// Where one tool of a completion track is drawn. A centred tool is one
// picture from left over width; a mirrored tool is two walls of width each,
// the left one at left and the mirrored right one at rightWallX.
struct ToolPlacement {
  bool drawn = false;  // false for a tool that cannot be drawn (no diameter)
  double left = 0;
  double width = 0;
  double rightWallX = 0;
  int pictureWidth = 0;  // width the picture is scaled to
};
// The diagram, widthComp wide, stands centred in its track of trackWidth.
ToolPlacement PlaceTool(double trackX, double trackWidth, double widthComp, double outerDiameter,
                        double innerDiameter, double maxOD, bool centered);

// The smallest step of 1, 2 or 5 times a power of ten that is at least
// atLeast (1 for a value that is not a positive number), and a finer step
// that divides it: a fifth of it, a quarter of a 2.
double NiceGridStep(double atLeast);
double FinerGridStep(double step);

// What to change in a picture beyond the largest size allowed (limit pixels
// a side): a depth scale or range when it is too high, widthAdvice when it
// is too wide, both when both.
wxString TooLargeAdvice(double width, double height, double limit, const wxString& widthAdvice);

// The plot font: Swiss, bold, default face, in the given point size.
wxFont PlotFont(int pointSize);
// The graphics context every plot picture is drawn with, on a memory device
// context; null when none can be made.
std::unique_ptr<wxGraphicsContext> MakePlotContext(wxMemoryDC& dc);

// Scales a picture to width x height with nearest-neighbour sampling, but
// builds only the rows firstRow to firstRow + rowCount - 1 of that result.
// Same pixels as the toolkit's normal-quality scaling of the whole picture.
wxImage ScaleImageRows(const wxImage& picture, int width, int height, int firstRow, int rowCount);

// Height of a picture drawn width pixels wide in its own proportions (at
// least 1), the length after which a wall picture repeats.
int PictureTileHeight(const wxImage& picture, int width);
// Rows firstRow to firstRow + rowCount - 1 of the picture, scaled to width x
// tileHeight, repeated downwards without end.
wxImage TileImageRows(const wxImage& picture, int width, int tileHeight, int firstRow,
                      int rowCount);

// The samples [first, last) of a curve that never falls (a depth curve)
// whose values lie from lo to hi, with one more on each side so that lines
// leaving the range keep their slope; all of the samples when the values
// fall anywhere or are not numbers.
std::pair<size_t, size_t> RisingSpan(const std::vector<double>& values, double lo, double hi);

// A polyline reduced to what can be seen between the rows top and bottom:
// runs of points wholly above or below are cut to their ends, and of the
// points falling in one pixel row only the leftmost and the rightmost stay,
// in their order: the row's drawn extent. Points with a non-finite coordinate split the line into
// pieces; each piece of the result is one list of at least one point.
struct Polyline {
  std::vector<double> x;
  std::vector<double> y;
};
// A row is rowHeight units of y high: the pixel row of a drawing scaled by
// 1 / rowHeight.
std::vector<Polyline> ReducePolyline(const std::vector<double>& xs, const std::vector<double>& ys,
                                     const std::vector<bool>* skip, double top, double bottom,
                                     double rowHeight = 1.0);
