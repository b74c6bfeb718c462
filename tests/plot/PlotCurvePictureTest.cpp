// The pictures of curves over a seeded log, pixel for pixel against the
// pictures kept in tests/data/plot: how the renderer finds, scales and
// reduces the samples may change, what a user sees may not. The log has
// dense and sparse stretches, runs of missing samples, values off the scale
// and values a logarithmic axis cannot place; the curves are solid, dashed
// and dotted, reversed and logarithmic.
//
// After a change that is meant to change the pictures, write them afresh
// (and look at them) with STRAVIK_UPDATE_PICTURES=1 ./plot_tests
// --gtest_filter='PlotCurvePicture.*'
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>

#include "CrossSectionModel.h"
#include "PlotFixtures.h"
#include "TestSupport.h"

using namespace plotfixture;

namespace {

// Runs of missing samples at the start, the end and inside.
void AddNullRuns(std::mt19937& random, std::vector<double>& samples, double null) {
  const int n = static_cast<int>(samples.size());
  std::uniform_int_distribution<int> at(0, n - 1), length(1, n / 40);
  std::fill(samples.begin(), samples.begin() + length(random), null);
  std::fill(samples.end() - length(random), samples.end(), null);
  for (int run = 0; run < 12; ++run) {
    const int from = at(random);
    std::fill(samples.begin() + from, samples.begin() + std::min(n, from + length(random)), null);
  }
  // Lone missing samples too.
  for (int lone = 0; lone < 40; ++lone) samples[at(random)] = null;
}

LasLog SeededLog() {
  std::mt19937 random(3502);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::normal_distribution<double> noise(0.0, 1.0);
  LasLog log;
  log.SetName("SEEDED-1");
  log.loaded = true;
  for (const char* name : {"DEPT", "GR", "RES", "NPHI"}) log.AddCurve(name);
  double depth = 1000, gr = 75, logRes = 1;
  for (int i = 0; i < 20000; ++i) {
    // Mostly tens of samples to a pixel row, now and then a sparse stretch.
    depth += unit(random) < 0.9 ? 0.005 + 0.025 * unit(random) : 0.05 + 1.5 * unit(random);
    gr += 4 * noise(random);
    if (gr < -40 || gr > 190) gr = 75;
    logRes += 0.08 * noise(random);
    if (logRes < -1.5 || logRes > 3.8) logRes = 1;
    const double res = unit(random) < 0.02 ? -unit(random) : std::pow(10.0, logRes);
    log.curves[0].samples.push_back(depth);
    log.curves[1].samples.push_back(gr);
    log.curves[2].samples.push_back(res);
    log.curves[3].samples.push_back(0.15 + 0.12 * std::sin(depth / 7) + 0.03 * noise(random));
  }
  for (int c = 1; c <= 3; ++c) AddNullRuns(random, log.curves[c].samples, log.nullValue);
  log.UpdateMinMax();
  return log;
}

Template CurvesTemplate(double scale) {
  Template t = MakeTemplate(scale);
  TemplateTrack left = LogTrack(60, 160);
  left.BorderShow = false;
  AddCurve(left, Curve("GR", 0, 150, "rgb(200,0,0)"));
  TemplateCurve nphi = Curve("NPHI", -0.15, 0.45, "rgb(0,120,0)");
  nphi.Reverse = true;
  nphi.LineType = 1;
  AddCurve(left, nphi);
  TemplateTrack right = LogTrack(240, 140);
  right.BorderShow = false;
  TemplateCurve res = Curve("RES", 0.2, 2000, "rgb(0,0,200)");
  res.Logaritmic = true;
  res.LineType = 2;
  res.LineWidth = 2;
  AddCurve(right, res);
  AddTrack(t, left);
  AddTrack(t, right);
  return t;
}

// The picture against the one kept under that name; the picture drawn is
// written beside the build when they differ.
void ExpectSamePicture(const wxImage& drawn, const wxString& name) {
  ASSERT_TRUE(drawn.IsOk());
  const wxString kept = testsupport::TestDataPath("plot/" + name);
  if (std::getenv("STRAVIK_UPDATE_PICTURES")) {
    ASSERT_TRUE(drawn.SaveFile(kept, wxBITMAP_TYPE_PNG));
    return;
  }
  wxImage expected;
  ASSERT_TRUE(expected.LoadFile(kept, wxBITMAP_TYPE_PNG)) << kept.utf8_str().data();
  ASSERT_EQ(drawn.GetSize(), expected.GetSize());
  int differences = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < drawn.GetHeight(); ++y)
    for (int x = 0; x < drawn.GetWidth(); ++x)
      if (drawn.GetRed(x, y) != expected.GetRed(x, y) ||
          drawn.GetGreen(x, y) != expected.GetGreen(x, y) ||
          drawn.GetBlue(x, y) != expected.GetBlue(x, y)) {
        if (differences++ == 0) {
          firstX = x;
          firstY = y;
        }
      }
  if (differences > 0) {
    const wxString path = wxString::FromUTF8(STRAVIK_BINARY_DIR) + "/drawn-" + name;
    drawn.SaveFile(path, wxBITMAP_TYPE_PNG);
    ADD_FAILURE() << differences << " pixels differ, the first at (" << firstX << "," << firstY
                  << "); the picture drawn is " << path.utf8_str().data();
  }
}

// The tracks' rows of a rendered plot: the curves without their headers.
wxImage TrackRows(Plot& plot) {
  const wxImage image = plot.Render();
  const Template& t = plot.object.plotTemplate;
  return image.GetSubImage(wxRect(0, static_cast<int>(t.PosY), image.GetWidth(),
                                  static_cast<int>(std::ceil(t.Height)) + 2));
}

}  // namespace

// The whole log, about forty samples to a pixel row.
TEST(PlotCurvePicture, WholeDenseLog) {
  const LasLog log = SeededLog();
  Plot plot(log, CurvesTemplate(500));
  plot.SetRange(1000, std::ceil(log.curves[0].samples.back()));
  ExpectSamePicture(TrackRows(plot), "curves-whole.png");
  EXPECT_TRUE(plot.messages.empty());
}

// A custom range inside the log: the samples beyond it are not drawn.
TEST(PlotCurvePicture, CustomRangeInsideTheLog) {
  const LasLog log = SeededLog();
  Plot plot(log, CurvesTemplate(50));
  plot.SetRange(1400, 1600);
  ExpectSamePicture(TrackRows(plot), "curves-range.png");
  EXPECT_TRUE(plot.messages.empty());
}

// A piece drawn three times as large, as a canvas at zoom 3 draws the part
// around its view.
TEST(PlotCurvePicture, PieceAtZoom3) {
  const LasLog log = SeededLog();
  Plot plot(log, CurvesTemplate(500));
  plot.SetRange(1000, std::ceil(log.curves[0].samples.back()));
  plot.object.ComputeDepthRange();
  ASSERT_TRUE(plot.object.ready);
  ExpectSamePicture(
      DrawColumnPiece(plot.object, wxRect(150, 600, 1000, 700), 3, 3).ConvertToImage(),
      "curves-zoom3.png");
  EXPECT_TRUE(plot.messages.empty());
}
