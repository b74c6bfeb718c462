// The plot's maths checked on worked numbers.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "PlotFunctions.h"

namespace {

struct ScaleCase {
  const char* what;
  std::vector<double> samples;
  double minimum, maximum, length, start;
  bool logarithmic;
  std::vector<double> expected;
};

class ScaleToPixelsTest : public ::testing::TestWithParam<ScaleCase> {};

// Each ScaleCase from the list below runs here once. The size is asserted first, so the loop never
// indexes past expected when ScaleToPixels returns too few or too many values.
TEST_P(ScaleToPixelsTest, MapsSamples) {
  const ScaleCase& c = GetParam();
  const std::vector<double> got =
      ScaleToPixels(c.samples, c.minimum, c.maximum, c.length, c.start, c.logarithmic);
  ASSERT_EQ(got.size(), c.expected.size()) << c.what;
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-9) << c.what;
}

// Worked numbers: linear maps v to 50 + v / 100 * 200, so 150 lands at 350, past the axis end,
// with no clamping. A flat axis (7 to 7) puts every sample at start. On the log axis 10 is one
// third of three decades, so 100 pixels; 0 and -999.25 come back at start. A reversed axis puts 0
// at 250. On a linear axis -999.25 is mapped like any other value.
INSTANTIATE_TEST_SUITE_P(
    Scale, ScaleToPixelsTest,
    ::testing::Values(
        ScaleCase{"linear", {0, 50, 100, 150}, 0, 100, 200, 50, false, {50, 150, 250, 350}},
        ScaleCase{"flat axis", {0, 50, 100, 150}, 7, 7, 200, 50, false, {50, 50, 50, 50}},
        ScaleCase{"logarithmic",
                  {1, 10, 100, 1000, 0, -999.25},
                  1,
                  1000,
                  300,
                  0,
                  true,
                  {0, 100, 200, 300, 0, 0}},
        ScaleCase{"reversed", {0, 100}, 100, 0, 200, 50, false, {250, 50}},
        ScaleCase{
            "null off the axis", {-999.25}, 0, 150, 200, 100, false, {100 - 999.25 * 200 / 150}},
        // An axis end not above 0 has no logarithm: no infinities come back.
        ScaleCase{"log with end 0", {1, 10}, 0, 100, 300, 20, true, {20, 20}},
        ScaleCase{"log with negative end", {1, 10}, -5, 100, 300, 20, true, {20, 20}},
        ScaleCase{"empty", {}, 0, 1, 10, 0, false, {}}));

// Per the table, the result is the smallest power of ten strictly above the value, so 10 gives
// 100. Values below 1e-20, zero or negative give 1e-20, and 1e20 or more gives 0.
TEST(ScaleCeilPow10, Table) {
  const struct {
    double value, expected;
  } cases[] = {{0.5, 1},   {1, 10},     {9.99, 10},     {10, 100}, {250, 1000},
               {0, 1e-20}, {-4, 1e-20}, {1e-25, 1e-20}, {1e20, 0}, {5e20, 0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(CeilPow10(c.value), c.expected) << c.value;
}

// Per the table, the step is the largest power of ten not above the value: 1 gives 1, 250 gives
// 100 and 0.05 gives 0.01.
TEST(ScaleTickStep, Table) {
  const struct {
    double value, expected;
  } cases[] = {{0.05, 0.01}, {1, 1}, {0.5, 0.1}, {250, 100}, {2000, 1000}, {0.2, 0.1}};
  // Exact: the rounding noise of 0.1 * 0.1 must be gone.
  for (const auto& c : cases) EXPECT_EQ(TickStep(c.value), c.expected) << c.value;
}

// The first x/y pair is cut from the second. The next test bears out this order: there the
// covering first polygon leaves nothing. Coordinates come back as pixels times 1000, so the right
// half, x 5 to 10, spans 5000 to 10000, and its area is 5000 * 10000.
TEST(ScalePolygonDifference, SquareMinusLeftHalf) {
  const ClipperLib::Paths region =
      PolygonDifference({0, 5, 5, 0}, {0, 0, 10, 10}, {0, 10, 10, 0}, {0, 0, 10, 10});
  ASSERT_EQ(region.size(), 1u);
  ClipperLib::cInt minX = LLONG_MAX, maxX = LLONG_MIN;
  for (const auto& p : region[0]) {
    minX = std::min(minX, p.X);
    maxX = std::max(maxX, p.X);
  }
  EXPECT_EQ(minX, 5000);
  EXPECT_EQ(maxX, 10000);
  EXPECT_DOUBLE_EQ(std::fabs(ClipperLib::Area(region[0])), 5000.0 * 10000.0);
}

TEST(ScalePolygonDifference, ClipCoveringSubjectLeavesNothing) {
  EXPECT_TRUE(PolygonDifference({-1, 20, 20, -1}, {-1, -1, 20, 20}, {0, 10, 10, 0}, {0, 0, 10, 10})
                  .empty());
}

// Pixels times 1000, truncated toward zero: 1.2345 gives 1234 and -0.0004 gives 0. A product
// beyond the int range saturates (999999999 * 1000 gives INT_MAX), and NaN gives 0.
TEST(ScaleClipCoordinate, TruncatesAndSaturates) {
  const struct {
    double pixel;
    ClipperLib::cInt expected;
  } cases[] = {{0.0004, 0},           {-0.0004, 0},         {1.2345, 1234},   {-1.2345, -1234},
               {-999999999, INT_MIN}, {999999999, INT_MAX}, {std::nan(""), 0}};
  for (const auto& c : cases) EXPECT_EQ(ToClipCoordinate(c.pixel), c.expected) << c.pixel;
}

// With items set, the result is the union of the log and package ranges. Without items, the
// package values are ignored, even the inverted 1e9 to -1e8.
TEST(ScaleDepthRange, CoversLogAndPackage) {
  const struct {
    const char* what;
    double logTop, logBottom;
    bool items;
    double packageTop, packageBottom, top, bottom;
  } cases[] = {
      {"no items: the log's own range", 1500, 2500, false, 1e9, -1e8, 1500, 2500},
      {"package above the log", 1500, 2500, true, 1200, 1800, 1200, 2500},
      {"package below the log", 1500, 2500, true, 1600, 3000, 1500, 3000},
      // Elevations: a negative range must not come out upside down.
      {"negative depths", -100, -50, false, 0, 0, -100, -50},
      {"negative with package", -100, -50, true, -120, -60, -120, -50},
  };
  for (const auto& c : cases) {
    double top = 0, bottom = 0;
    PlotDepthRange(c.logTop, c.logBottom, c.items, c.packageTop, c.packageBottom, top, bottom);
    EXPECT_EQ(top, c.top) << c.what;
    EXPECT_EQ(bottom, c.bottom) << c.what;
    EXPECT_LT(top, bottom) << c.what;
  }
}

// Height is span * 125 / scale: 1000 * 125 / 250 = 500. Depth 1500 is half way, 100 + 250 = 350. A
// zero span, 700 to 700, gives the origin 100.
TEST(ScaleDepthToPixel, Geometry) {
  // Scale 250, range 1000 to 2000: 500 pixels, 1500 half way down.
  const double height = PlotHeight(1000, 2000, 250);
  EXPECT_DOUBLE_EQ(height, 500);
  EXPECT_DOUBLE_EQ(DepthToPixel(1500, 1000, 2000, 100, height), 350);
  EXPECT_DOUBLE_EQ(DepthToPixel(1000, 1000, 2000, 100, height), 100);
  EXPECT_DOUBLE_EQ(DepthToPixel(1234, 700, 700, 100, 0), 100);
}

// Value 75 on a 0 to 150 axis, 200 pixels from x 100, gives 100 + 0.5 * 200 = 200. Reversed, 0
// lands at the far end, 300. On the log axis 1 to 1000, 10 is a third of 300 pixels, or 200
// reversed. A flat axis, 3 to 3, gives the start, 40.
TEST(ScaleValueToPixel, LinearLogAndReversed) {
  EXPECT_DOUBLE_EQ(ValueToPixel(75, 0, 150, 100, 200, false, false), 200);
  EXPECT_DOUBLE_EQ(ValueToPixel(0, 0, 150, 100, 200, true, false), 300);
  EXPECT_DOUBLE_EQ(ValueToPixel(150, 0, 150, 100, 200, true, false), 100);
  EXPECT_DOUBLE_EQ(ValueToPixel(10, 1, 1000, 0, 300, false, true), 100);
  EXPECT_DOUBLE_EQ(ValueToPixel(10, 1, 1000, 0, 300, true, true), 200);
  EXPECT_DOUBLE_EQ(ValueToPixel(5, 3, 3, 40, 300, false, false), 40);
}

// The 1e-9 slack keeps the end value despite rounding in from + i * step: 0.3 to 0.9 by 0.1 yields
// seven values.
std::vector<double> Range(double from, double to, double step) {
  std::vector<double> values;
  for (int i = 0; from + i * step <= to + 1e-9; ++i) values.push_back(from + i * step);
  return values;
}

void ExpectNear(const std::vector<double>& got, const std::vector<double>& expected) {
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-9) << i;
}

// Lines fall at step multiples strictly inside the axis, so 0 and 150 are dropped. An inverted
// axis, or a zero or negative step, yields none.
TEST(ScaleValueGrid, LinearLinesStrictlyInside) {
  EXPECT_EQ(LinearGridValues(0, 150, 50, 1000), (std::vector<double>{50, 100}));
  EXPECT_TRUE(LinearGridValues(150, 0, 50, 1000).empty());
  EXPECT_TRUE(LinearGridValues(0, 150, 0, 1000).empty());
  EXPECT_TRUE(LinearGridValues(0, 150, -5, 1000).empty());
}

// In double 1e17 + 1 equals 1e17, so a stepping loop could never advance. A step of 1e-9 over 100
// would need 1e11 lines.
TEST(ScaleValueGrid, TinyStepNeverHangs) {
  // The step vanishes against the values: no line can be placed.
  EXPECT_TRUE(LinearGridValues(1e17, 2e17, 1, 1000).empty());
  EXPECT_TRUE(LinearGridValues(0, 100, 1e-9, 1000).empty());
}

// Macro lines are the powers of ten within the axis. Micro lines are k times each decade, k from 1
// to 9, clipped to the axis: 0.3 to 0.9, then 1 to 9, 10 to 90, 100 to 900 and 1000, macro values
// included. An end at or below 0, or an inverted axis, yields nothing.
TEST(ScaleValueGrid, LogarithmicLayers) {
  ExpectNear(LogMacroGridValues(0.2, 2000), {1, 10, 100, 1000});
  std::vector<double> micro = Range(0.3, 0.9, 0.1);
  for (double decade : {1.0, 10.0, 100.0})
    for (int k = 1; k <= 9; ++k) micro.push_back(k * decade);
  micro.push_back(1000);
  ExpectNear(LogMicroGridValues(0.2, 2000, 10000), micro);
  // An end not above 0 has no logarithmic position.
  EXPECT_TRUE(LogMacroGridValues(0, 100).empty());
  EXPECT_TRUE(LogMicroGridValues(0, 100, 1000).empty());
  EXPECT_TRUE(LogMacroGridValues(100, 10).empty());
}

// Macro lines run 1000 to 1400: the bottom, 1500, is not included. Micro lines fall every 20 but
// skip depths that hold a macro line. The kept 1500 shows that only drawn macro lines displace
// micro ones.
TEST(ScaleDepthGrid, MacroAndMicroLayers) {
  // Range 1000 to 1500 over 250 pixels from y 100.
  const DepthGridLines lines =
      ComputeDepthGridLines(1000, 1500, true, 100, true, 20, 100, 250, 10000);
  ExpectNear(lines.macro, {1000, 1100, 1200, 1300, 1400});
  std::vector<double> micro;
  for (double v : Range(1020, 1500, 20))
    if (std::fmod(v, 100) != 0 || v == 1500) micro.push_back(v);
  ExpectNear(lines.micro, micro);
}

// A top of 1234 is not a multiple of 100, so the first macro line is the next multiple, 1300. The
// last is 1600, still above 1634.
TEST(ScaleDepthGrid, StartAboveTheTrackIsNotDrawn) {
  const DepthGridLines lines =
      ComputeDepthGridLines(1234, 1634, true, 100, false, 20, 0, 400, 10000);
  ExpectNear(lines.macro, {1300, 1400, 1500, 1600});
}

// A non-positive macro step while macro lines are shown suppresses the micro layer too, despite
// its valid step of 5.
TEST(ScaleDepthGrid, NonPositiveMacroStepDrawsNothing) {
  const DepthGridLines lines = ComputeDepthGridLines(0, 100, true, 0, true, 5, 0, 100, 10000);
  EXPECT_TRUE(lines.macro.empty());
  EXPECT_TRUE(lines.micro.empty());
}

// With macro hidden, its bad step is ignored, and micro lines include both ends, 0 and 100.
TEST(ScaleDepthGrid, HiddenMacroWithBadStepStillGivesMicro) {
  const DepthGridLines lines = ComputeDepthGridLines(0, 100, false, 0, true, 25, 0, 100, 10000);
  ExpectNear(lines.micro, {0, 25, 50, 75, 100});
}

// In double 1e16 + 1e-3 equals 1e16, so no step can advance; both layers come back empty instead
// of looping.
TEST(ScaleDepthGrid, TinyStepNeverHangs) {
  const DepthGridLines lines =
      ComputeDepthGridLines(1e16, 1e16 + 1000, true, 1e-3, true, 1e-4, 0, 500, 5010);
  EXPECT_TRUE(lines.macro.empty());
  EXPECT_TRUE(lines.micro.empty());
}

// The 100-pixel diagram leaves 88 pixels inside its margins. The tool width is 4.5 / 9.625 * 88 =
// 41.14, centred on 50, with a picture 41 wide. For walls, each wall is (88 - 8.5 / 9.625 * 88) /
// 2 = 5.14 wide. The left wall starts at 6 and the right wall at 6 + 88 - 5.14 = 88.857.
TEST(ScaleToolPlacement, CentredAndMirrored) {
  // Completion track at x 0 with a 100 pixel diagram, largest OD 9.625.
  const ToolPlacement centred = PlaceTool(0, 100, 100, 4.5, 3.0, 9.625, true);
  ASSERT_TRUE(centred.drawn);
  EXPECT_NEAR(centred.width, 4.5 / 9.625 * 88, 1e-9);
  EXPECT_NEAR(centred.left + centred.width / 2, 50, 1e-9);
  EXPECT_EQ(centred.pictureWidth, 41);

  const ToolPlacement walls = PlaceTool(0, 100, 100, 9.625, 8.5, 9.625, false);
  ASSERT_TRUE(walls.drawn);
  EXPECT_NEAR(walls.width, (88 - 8.5 / 9.625 * 88) / 2, 1e-9);
  EXPECT_NEAR(walls.width, 5.14, 0.01);
  EXPECT_NEAR(walls.left, 6, 1e-9);
  EXPECT_NEAR(walls.rightWallX, 88.857, 0.001);
  EXPECT_EQ(walls.pictureWidth, 5);

  // A sliver of a tool is still one pixel wide.
  const ToolPlacement thin = PlaceTool(10, 100, 100, 0.01, 0, 9.625, true);
  ASSERT_TRUE(thin.drawn);
  EXPECT_DOUBLE_EQ(thin.width, 1);
}

// The diagram stands in the middle of its track, also when the track is wider
// or narrower than the diagram.
TEST(ScaleToolPlacement, DiagramCentredInItsTrack) {
  // Centre is the track's middle, trackX + trackWidth / 2: 100, 100 and 50. The last case has a
  // 100-pixel diagram in a 60-pixel track.
  struct Case {
    double trackX, trackWidth, widthComp;
    double centre;
  };
  for (const Case& c : {Case{0, 200, 100, 100}, Case{50, 100, 100, 100}, Case{20, 60, 100, 50}}) {
    const ToolPlacement centred = PlaceTool(c.trackX, c.trackWidth, c.widthComp, 4, 2, 8, true);
    ASSERT_TRUE(centred.drawn);
    EXPECT_NEAR(centred.left + centred.width / 2, c.centre, 1e-9) << c.trackWidth;
    // The walled tool's centre is the middle between the left wall's left edge and the right
    // wall's right edge.
    const ToolPlacement walls = PlaceTool(c.trackX, c.trackWidth, c.widthComp, 8, 4, 8, false);
    EXPECT_NEAR((walls.left + walls.rightWallX + walls.width) / 2, c.centre, 1e-9) << c.trackWidth;
  }
}

// A 10-pixel diagram has no room left once the margins are taken; an OD of 0 or a largest OD at or
// below 0 also draws nothing.
TEST(ScaleToolPlacement, UndrawableTools) {
  EXPECT_FALSE(PlaceTool(0, 100, 100, 0, 0, 9.625, true).drawn);  // OD 0
  EXPECT_FALSE(PlaceTool(0, 100, 100, 4, 2, 0, true).drawn);      // largest OD 0
  EXPECT_FALSE(PlaceTool(0, 100, 100, 4, 2, -1, false).drawn);    // empty package
  EXPECT_FALSE(PlaceTool(0, 10, 10, 4, 2, 8, true).drawn);        // no room inside the margins
}

// A band of rows must equal the same rows of the whole scaled picture, alpha included. At height
// 37 the band starts at row 12 and runs 25 rows; at height 2 it is both rows.
TEST(ScaleImageRows, SameAsScalingTheWholePicture) {
  wxImage picture(7, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) picture.SetRGB(x, y, x * 30, y * 50, (x + y) * 10);
  picture.SetAlpha();
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) picture.SetAlpha(x, y, x * 20 + y);
  for (auto size : {std::make_pair(13, 37), std::make_pair(3, 2), std::make_pair(7, 5)}) {
    const wxImage whole = picture.Scale(size.first, size.second, wxIMAGE_QUALITY_NORMAL);
    const int first = size.second / 3, count = size.second - first;
    const wxImage part = ScaleImageRows(picture, size.first, size.second, first, count);
    ASSERT_EQ(part.GetWidth(), size.first);
    ASSERT_EQ(part.GetHeight(), count);
    for (int y = 0; y < count; ++y)
      for (int x = 0; x < size.first; ++x) {
        ASSERT_EQ(part.GetRed(x, y), whole.GetRed(x, y + first)) << x << "," << y;
        ASSERT_EQ(part.GetGreen(x, y), whole.GetGreen(x, y + first));
        ASSERT_EQ(part.GetBlue(x, y), whole.GetBlue(x, y + first));
        ASSERT_EQ(part.GetAlpha(x, y), whole.GetAlpha(x, y + first));
      }
  }
}

// Runs outside the band 0 to 100 are cut, but the point next to the band on each side stays (x 2
// at -40, x 6 at 140), so the line reaches the edge. A skipped row drops its point and splits the
// line, giving {2, 3} and {5, 6}.
TEST(ScaleReducePolyline, CutsOutsideRunsAndBreaksAtGaps) {
  // Rows: two above the band, three inside, two below.
  const std::vector<double> xs = {1, 2, 3, 4, 5, 6, 7};
  const std::vector<double> ys = {-50, -40, 10, 20, 30, 140, 150};
  const std::vector<Polyline> pieces = ReducePolyline(xs, ys, nullptr, 0, 100);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].x, (std::vector<double>{2, 3, 4, 5, 6}));

  const std::vector<bool> skip = {false, false, false, true, false, false, false};
  const std::vector<Polyline> split = ReducePolyline(xs, ys, &skip, 0, 100);
  ASSERT_EQ(split.size(), 2u);
  EXPECT_EQ(split[0].x, (std::vector<double>{2, 3}));
  EXPECT_EQ(split[1].x, (std::vector<double>{5, 6}));
}

// Samples at y 10.1 to 10.5 share one pixel row. Only its leftmost (x 1) and rightmost (x 9) stay,
// in sample order, then x 3 in the next row. With a row height of 0.2 each sample has its own row,
// so all six stay.
TEST(ScaleReducePolyline, KeepsTheExtentOfEachPixelRow) {
  // Many samples in one pixel row: the leftmost and the rightmost stay.
  const std::vector<double> xs = {5, 1, 9, 4, 6, 3};
  const std::vector<double> ys = {10.1, 10.2, 10.3, 10.4, 10.5, 11.2};
  const std::vector<Polyline> pieces = ReducePolyline(xs, ys, nullptr, 0, 100);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].x, (std::vector<double>{1, 9, 3}));
  EXPECT_EQ(pieces[0].y, (std::vector<double>{10.2, 10.3, 11.2}));
  // Drawn at a zoom of 5 the rows are a fifth as high, and more points show.
  const std::vector<Polyline> zoomed = ReducePolyline(xs, ys, nullptr, 0, 100, 0.2);
  ASSERT_EQ(zoomed.size(), 1u);
  EXPECT_EQ(zoomed[0].x, (std::vector<double>{5, 1, 9, 4, 6, 3}));
}

// The NaN x splits the line into two pieces. The far point, -1e12, is held at -1e6.
TEST(ScaleReducePolyline, NonFiniteSplitsAndFarPointsAreHeld) {
  const std::vector<double> xs = {1, NAN, 3, -1e12};
  const std::vector<double> ys = {1, 2, 3, 4};
  const std::vector<Polyline> pieces = ReducePolyline(xs, ys, nullptr, 0, 100);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[1].x.back(), -1e6);
}

}  // namespace
