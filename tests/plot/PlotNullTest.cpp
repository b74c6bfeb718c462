// Missing data in a plot: the log's null samples leave gaps in curve lines
// and area fills instead of reaching for the edges of the track.
#include <gtest/gtest.h>

#include <vector>

#include "PlotFixtures.h"

using namespace plotfixture;

namespace {

// Tracks from y 100 to 350 over the range 1000 to 1500; the samples from
// 1200 to 1300 (y 200 to 250) are missing.
const double kTop = 1000, kBottom = 1500;
const double kGapTop = 1200, kGapBottom = 1300;
int DepthY(double depth) { return static_cast<int>(100 + (depth - kTop) * 0.5); }
bool InGap(double depth) { return depth >= kGapTop && depth <= kGapBottom; }

// A metre-step log whose named curves hold the null value in the gap.
LasLog LogWithGap(const std::vector<std::pair<wxString, CurveFunction>>& curves,
                  const std::vector<wxString>& missing, double nullValue) {
  LasLog log = MakeLog(kTop, kBottom, 1, curves);
  log.nullValue = nullValue;
  const std::vector<double> depths = log.curves[0].samples;  // DEPT may go missing too
  for (const wxString& name : missing) {
    std::vector<double>& samples = log.curves[log.FindCurve(name)].samples;
    for (size_t i = 0; i < samples.size(); ++i)
      if (InGap(depths[i])) samples[i] = nullValue;
  }
  log.UpdateMinMax();
  return log;
}

bool IsReddish(const wxImage& image, int x, int y) {
  return image.GetRed(x, y) > 120 && image.GetGreen(x, y) + 60 < image.GetRed(x, y);
}

// Any reddish pixel in the rectangle, with where the first one is.
::testing::AssertionResult NoRed(const wxImage& image, int x0, int y0, int x1, int y1) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (IsReddish(image, x, y))
        return ::testing::AssertionFailure() << "red at (" << x << "," << y << ")";
  return ::testing::AssertionSuccess();
}

struct LineCase {
  const char* what;
  double nullValue;
  wxString missing;  // GR or the depth curve
  double minimum, maximum;
  bool logarithmic;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.what; }

class PlotNullLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(PlotNullLine, BreaksOverMissingSamplesAndResumes) {
  const LineCase& c = GetParam();
  // GR 10 lies at x 200 on both axes: half of 0..20, or of 1..100 in log.
  const LasLog log = LogWithGap({{"GR", Constant(10)}}, {c.missing}, c.nullValue);
  Template t = MakeTemplate(250);
  TemplateTrack track = LogTrack(100, 200);
  TemplateCurve curve = Curve("GR", c.minimum, c.maximum, "rgb(255,0,0)");
  curve.Logaritmic = c.logarithmic;
  AddCurve(track, curve);
  AddTrack(t, track);
  Plot plot(log, t);
  plot.SetRange(kTop, kBottom);
  const wxImage image = plot.Render();
  ASSERT_TRUE(plot.object.ready);

  for (double depth : {1100.0, 1199.0, 1302.0, 1400.0})
    EXPECT_TRUE(HasColour(image, 200, DepthY(depth), wxColour(255, 0, 0))) << depth;
  // Nothing inside the track over the gap, neither the line nor a spike to
  // either edge where it starts and ends.
  EXPECT_TRUE(NoRed(image, 101, DepthY(kGapTop) + 1, 299, DepthY(kGapBottom) - 1));
  EXPECT_TRUE(NoRed(image, 101, DepthY(kGapTop) - 3, 196, DepthY(kGapTop) + 3));
  EXPECT_TRUE(NoRed(image, 204, DepthY(kGapTop) - 3, 299, DepthY(kGapTop) + 3));
  EXPECT_TRUE(NoRed(image, 101, DepthY(kGapBottom) - 3, 196, DepthY(kGapBottom) + 3));
  EXPECT_TRUE(NoRed(image, 204, DepthY(kGapBottom) - 3, 299, DepthY(kGapBottom) + 3));
}

INSTANTIATE_TEST_SUITE_P(
    Plot, PlotNullLine,
    ::testing::Values(LineCase{"linear, usual null", -999.25, "GR", 0, 20, false},
                      LineCase{"linear, the log's own null", -9999, "GR", 0, 20, false},
                      LineCase{"logarithmic, a positive null", 99999, "GR", 1, 100, true},
                      LineCase{"missing depths", -999.25, "DEPT", 0, 20, false}));

struct FillCase {
  const char* what;
  wxString left, right;
  std::vector<wxString> missing;
  double nullValue;
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.what; }

class PlotNullFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(PlotNullFill, MissingRowsStayWhite) {
  const FillCase& c = GetParam();
  // Track from x 100 to 250, one value unit a pixel: A at 130; B reversed,
  // at 190. A missing A lands far left, a missing B far right, so a fill
  // from A to B over missing rows would span the whole track.
  const LasLog log = LogWithGap({{"A", Constant(30)}, {"B", Constant(60)}}, c.missing, c.nullValue);
  Template t = MakeTemplate(250);
  TemplateTrack track = LogTrack(100, 150);
  AddCurve(track, Curve("A", 0, 150, "rgb(0,0,0)"));
  TemplateCurve b = Curve("B", 0, 150, "rgb(0,0,0)");
  b.Reverse = true;
  AddCurve(track, b);
  AddArea(track, c.left, c.right, "rgb(255,220,0)");
  AddTrack(t, track);
  Plot plot(log, t);
  plot.SetRange(kTop, kBottom);
  const wxImage image = plot.Render();
  ASSERT_TRUE(plot.object.ready);

  const wxColour yellow(255, 220, 0);
  const int leftX = c.left == "A" ? 130 : 100;
  const int rightX = c.right == "B" ? 190 : 250;
  for (double depth : {1100.0, 1196.0, 1305.0, 1400.0})
    EXPECT_TRUE(HasColour(image, (leftX + rightX) / 2, DepthY(depth), yellow, 30)) << depth;
  for (int y = DepthY(kGapTop) + 1; y < DepthY(kGapBottom); y += 6)
    for (int x : {103, 115, 160, 220, 247}) EXPECT_TRUE(IsWhite(image, x, y)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    Plot, PlotNullFill,
    ::testing::Values(FillCase{"both curves missing", "A", "B", {"A", "B"}, -999.25},
                      FillCase{"one curve missing", "A", "B", {"B"}, -999.25},
                      FillCase{"edge to a missing curve", "$LEFT_BORDER", "B", {"B"}, -9999},
                      FillCase{"missing depths", "A", "B", {"DEPT"}, -999.25}));

}  // namespace
