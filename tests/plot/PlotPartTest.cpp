// Parts of a plot drawn on their own (the tiles of a cross section, the
// strips of its export) against the whole plot, and a plot drawn again in
// the bitmaps it already has.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "CrossSectionModel.h"
#include "PlotFixtures.h"

using namespace plotfixture;

namespace {

// Two log tracks with every kind of ink a track layer holds: a title,
// curve headers, value and depth grids with labels, a fill between crossing
// curves and a logarithmic curve.
Template RichTemplate() {
  Template t = MakeTemplate(250);
  t.ShowTitle = true;
  TemplateTrack left = LogTrack(90, 150);
  TemplateCurve a = Curve("A", 0, 150, "rgb(200,0,0)");
  a.GridX.Micro.Shown = true;
  a.GridX.Micro.Step = 15;
  a.GridY.Macro.Shown = true;
  a.GridY.Macro.Step = 50;
  a.GridY.Macro.LabelShown = true;
  a.GridY.Micro.Shown = true;
  a.GridY.Micro.Step = 10;
  a.GridY.Micro.LabelShown = true;
  AddCurve(left, a);
  TemplateCurve b = Curve("B", 0, 150, "rgb(0,0,200)");
  b.LineType = 2;
  b.LineWidth = 2;
  AddCurve(left, b);
  AddArea(left, "A", "B", "rgb(0,160,0)");
  TemplateTrack right = LogTrack(300, 120);
  TemplateCurve c = Curve("C", 0.2, 2000, "rgb(0,0,0)");
  c.Logaritmic = true;
  c.GridX.Macro.Shown = true;
  AddCurve(right, c);
  AddTrack(t, left);
  AddTrack(t, right);
  return t;
}

LasLog RichLog() {
  return MakeLog(1000, 1500, 0.25,
                 {{"A", [](double d) { return 75 + 60 * std::sin(d / 13); }},
                  {"B", [](double d) { return 75 + 50 * std::cos(d / 7); }},
                  {"C", [](double d) { return std::pow(10.0, 1 + std::sin(d / 11)); }}});
}

// A line cut by the edge of a piece may blend a level or two otherwise
// there; anything more is a different drawing.
const int kEdgeBlend = 2;

// Pixels of b that differ from those of a at (x0, y0) by more than a
// channel step of tolerance.
int Differences(const wxImage& a, int x0, int y0, const wxImage& b, int tolerance) {
  int count = 0;
  for (int y = 0; y < b.GetHeight(); ++y)
    for (int x = 0; x < b.GetWidth(); ++x)
      if (std::abs(a.GetRed(x0 + x, y0 + y) - b.GetRed(x, y)) > tolerance ||
          std::abs(a.GetGreen(x0 + x, y0 + y) - b.GetGreen(x, y)) > tolerance ||
          std::abs(a.GetBlue(x0 + x, y0 + y) - b.GetBlue(x, y)) > tolerance)
        ++count;
  return count;
}

}  // namespace

// Pieces cut through the title, a header, labels, the fill and the track
// frames show exactly what the whole plot shows there.
TEST(PlotPart, PiecesShowWhatTheWholePlotShows) {
  const LasLog log = RichLog();
  Plot plot(log, RichTemplate());
  plot.SetRange(1000, 1500);
  plot.Render();
  ASSERT_TRUE(plot.object.ready);
  const wxImage whole = plot.object.trackLayer.ConvertToImage();
  const wxRect pieces[] = {{0, 0, 97, 113},     {13, 29, 200, 61},  {60, 140, 97, 113},
                           {200, 230, 150, 99}, {83, 97, 331, 253}, {0, 0, 440, 450}};
  for (const wxRect& piece : pieces) {
    SCOPED_TRACE(wxString::Format("%d,%d %dx%d", piece.x, piece.y, piece.width, piece.height)
                     .utf8_str()
                     .data());
    const wxRect inside = piece.Intersect(wxRect(whole.GetSize()));
    const wxImage drawn = DrawColumnPiece(plot.object, inside, 1, 1).ConvertToImage();
    EXPECT_EQ(Differences(whole, inside.x, inside.y, drawn, kEdgeBlend), 0);
  }
  EXPECT_TRUE(plot.messages.empty());
}

// Random pieces of plots of odd logs (missing samples, depths that step
// back, values far off scale) show what the whole plot shows, seed fixed.
TEST(PlotPart, RandomPiecesOfOddLogsShowWhatTheWholePlotShows) {
  std::mt19937 random(27);
  LasLog log = RichLog();
  for (size_t i = 0; i < log.curves[0].samples.size(); i += 97) {
    log.curves[1].samples[i] = log.nullValue;
    log.curves[2].samples[(i + 13) % log.curves[2].samples.size()] = 1e6;
  }
  LasLog stepsBack = log;
  stepsBack.curves[0].samples[1000] = 1100;  // a depth out of order
  stepsBack.curves[0].samples[1500] = stepsBack.nullValue;
  stepsBack.UpdateMinMax();
  for (const LasLog* odd : {&log, &stepsBack}) {
    Plot plot(*odd, RichTemplate());
    plot.SetRange(1000, 1500);
    plot.Render();
    ASSERT_TRUE(plot.object.ready);
    const wxImage whole = plot.object.trackLayer.ConvertToImage();
    std::uniform_int_distribution<int> x(0, whole.GetWidth() - 2), y(0, whole.GetHeight() - 2);
    for (int round = 0; round < 12; ++round) {
      const int left = x(random), top = y(random);
      const wxRect piece(left, top, 1 + x(random) % (whole.GetWidth() - left),
                         1 + y(random) % (whole.GetHeight() - top));
      SCOPED_TRACE(wxString::Format("%d,%d %dx%d", piece.x, piece.y, piece.width, piece.height)
                       .utf8_str()
                       .data());
      const wxImage drawn = DrawColumnPiece(plot.object, piece, 1, 1).ConvertToImage();
      EXPECT_EQ(Differences(whole, piece.x, piece.y, drawn, kEdgeBlend), 0);
    }
  }
}

// Drawn twice as large, every line stands where twice its position is.
TEST(PlotPart, PiecesAtAScaleAreDrawnAtThatScale) {
  const LasLog log = MakeLog(1000, 1500, 1, {{"A", Constant(75)}});
  Template t = MakeTemplate(250);
  AddTrack(t, LogTrack(100, 150));
  AddCurve(t.tracks[0], Curve("A", 0, 150, "rgb(200,0,0)"));
  Plot plot(log, t);
  plot.SetRange(1000, 1500);
  plot.object.ComputeDepthRange();
  const wxImage big = DrawColumnPiece(plot.object, wxRect(0, 0, 600, 800), 2, 2).ConvertToImage();
  // The curve at 75 lies at x 175, the frame from 100 to 250, depth 1250 at
  // y 225: twice that here.
  EXPECT_TRUE(HasColour(big, 350, 450, wxColour(200, 0, 0)));
  EXPECT_TRUE(HasColour(big, 200, 450, *wxBLACK));
  EXPECT_TRUE(HasColour(big, 500, 450, *wxBLACK));
  EXPECT_TRUE(IsWhite(big, 275, 450));
  EXPECT_TRUE(IsWhite(big, 350, 190));  // above the track, which starts at 200
}

// A fill over a dense log (ten rows to a pixel row) whose right boundary
// swings from row to row looks as the same fill drawn from every sample:
// the fill drawn ten times as large, with a pixel row for each sample, then
// shrunk back. Reduced to its pixel rows, each row keeps its full extent.
TEST(PlotPart, DenseFillLooksAsDrawnFromEverySample) {
  Template t = MakeTemplate(250);
  TemplateTrack track = LogTrack(100, 150);
  // Lines of no colour at all: only the fill shows.
  AddCurve(track, Curve("A", 0, 150, "rgba(255,255,255,0)"));
  AddCurve(track, Curve("B", 0, 150, "rgba(255,255,255,0)"));
  AddArea(track, "A", "B", "rgb(0,0,0)");
  AddTrack(t, track);
  const LasLog log = MakeLog(1000, 1500, 0.2,
                             {{"A", [](double d) { return 50 + 30 * std::sin(d / 23); }},
                              {"B", [](double d) {
                                 return (static_cast<long>(std::lround(d * 5)) % 2 ? 140 : 90) +
                                        5 * std::sin(d / 9);
                               }}});
  Plot plot(log, t);
  plot.SetRange(1000, 1500);
  plot.object.ComputeDepthRange();
  const wxRect area(100, 100, 150, 250);
  const wxImage reduced = DrawColumnPiece(plot.object, area, 1, 1).ConvertToImage();
  const wxImage everySample = DrawColumnPiece(plot.object, wxRect(1000, 1000, 1500, 2500), 10, 10)
                                  .ConvertToImage()
                                  .Scale(150, 250, wxIMAGE_QUALITY_BOX_AVERAGE);
  double difference = 0, ink = 0;
  for (int y = 0; y < 250; ++y)
    for (int x = 0; x < 150; ++x) {
      difference += std::abs(reduced.GetRed(x, y) - everySample.GetRed(x, y));
      ink += 255 - everySample.GetRed(x, y);
    }
  EXPECT_GT(ink, 150 * 250 * 255 * 0.2);
  // Within a tenth of the ink, pixel for pixel.
  EXPECT_LT(difference, ink * 0.1);
}

// A plot drawn again with its tracks dirty draws into the bitmaps it has,
// and the image it gives shows the new marks, not the old.
TEST(PlotPart, RedrawReusesItsBitmapsAndShowsOnlyTheNewMarks) {
  const LasLog log = MakeLog(1000, 1500, 1, {{"A", Constant(75)}});
  Template t = MakeTemplate(250);
  AddTrack(t, LogTrack(100, 150));
  Plot plot(log, t);
  plot.SetRange(1000, 1500);
  plot.object.AddMark(1, 1, 0, true, "TOP", 1100, "rgb(200,0,200)");
  plot.Render();
  // The bitmaps' own data, not a copy that would keep them shared.
  const wxObjectRefData* layer = plot.object.trackLayer.GetRefData();
  const wxObjectRefData* image = plot.object.image.GetRefData();
  plot.object.marks[0].depth = 1400;
  const wxImage moved = plot.Render();
  EXPECT_EQ(plot.object.trackLayer.GetRefData(), layer);
  EXPECT_EQ(plot.object.image.GetRefData(), image);
  EXPECT_TRUE(HasColour(moved, 175, 100 + 200, wxColour(200, 0, 200)));
  EXPECT_TRUE(IsWhite(moved, 175, 100 + 50));

  // Without a mark the image is the layer itself: nothing is copied.
  plot.object.marks.clear();
  const wxImage unmarked = plot.Render();
  EXPECT_TRUE(plot.object.image.IsSameAs(plot.object.trackLayer));
  EXPECT_TRUE(IsWhite(unmarked, 175, 300));
}
