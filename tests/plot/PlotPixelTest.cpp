// Rendered plots checked at the pixels their geometry predicts.
#include <gtest/gtest.h>

#include <cmath>

#include "Colours.h"
#include "NameTipSupport.h"
#include "NameTips.h"
#include "PlotFixtures.h"
#include "Project.h"

using namespace plotfixture;

namespace {

const wxColour kRed(255, 0, 0);
const wxColour kBlue(0, 0, 255);
const wxColour kGreen(0, 160, 0);
const wxColour kMagenta(200, 0, 200);

// Tracks from y 100 to 350: range 1000 to 1500 at 250 units per 125 pixels.
const double kTop = 1000, kBottom = 1500;
int DepthY(double depth) { return static_cast<int>(100 + (depth - kTop) * 0.5); }

struct CurveCase {
  const char* what;
  CurveFunction value;
  double minimum, maximum;
  bool reverse, logarithmic;
  int x;  // where the line must be, in a track from x 100 to 300
};

void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.what; }

class PlotCurvePosition : public ::testing::TestWithParam<CurveCase> {};

TEST_P(PlotCurvePosition, ConstantCurveAtItsValue) {
  const CurveCase& c = GetParam();
  const LasLog log = MakeLog(kTop, kBottom, 1, {{"GR", c.value}});
  Template t = MakeTemplate(250);
  TemplateTrack track = LogTrack(100, 200);
  TemplateCurve curve = Curve("GR", c.minimum, c.maximum, "rgb(255,0,0)");
  curve.Reverse = c.reverse;
  curve.Logaritmic = c.logarithmic;
  AddCurve(track, curve);
  AddTrack(t, track);
  Plot plot(log, t);
  plot.SetRange(kTop, kBottom);
  const wxImage image = plot.Render();
  ASSERT_TRUE(plot.object.ready) << c.what;
  for (double depth : {1100.0, 1250.0, 1400.0}) {
    const int y = DepthY(depth);
    EXPECT_TRUE(HasColour(image, c.x, y, kRed)) << c.what;
    EXPECT_TRUE(IsWhite(image, c.x - 4, y)) << c.what;
    EXPECT_TRUE(IsWhite(image, c.x + 4, y)) << c.what;
  }
  EXPECT_TRUE(plot.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Plot, PlotCurvePosition,
    ::testing::Values(CurveCase{"linear", Constant(75), 0, 150, false, false, 200},
                      CurveCase{"reversed", Constant(30), 0, 150, true, false, 260},
                      CurveCase{"logarithmic", Constant(10), 1, 10000, false, true, 150},
                      CurveCase{"reversed logarithmic", Constant(10), 1, 10000, true, true, 250}));

TEST(PlotCurve, LogarithmicCurveBreaksAtValuesNotAbove0) {
  // From 1200 to 1300 the samples are missing: no spike to the left edge.
  const LasLog log = MakeLog(
      kTop, kBottom, 1, {{"RES", [](double d) { return d >= 1200 && d <= 1300 ? -999.25 : 10; }}});
  Template t = MakeTemplate(250);
  TemplateTrack track = LogTrack(100, 200);
  TemplateCurve curve = Curve("RES", 1, 10000, "rgb(255,0,0)");
  curve.Logaritmic = true;
  AddCurve(track, curve);
  AddTrack(t, track);
  Plot plot(log, t);
  plot.SetRange(kTop, kBottom);
  const wxImage image = plot.Render();
  EXPECT_TRUE(HasColour(image, 150, DepthY(1100), kRed));
  EXPECT_TRUE(IsWhite(image, 150, DepthY(1250)));
  for (int x : {102, 110, 125, 140}) EXPECT_TRUE(IsWhite(image, x, DepthY(1250))) << x;
}

TEST(PlotCurve, LoneNullSampleOnALinearAxisDrawsNoExcursion) {
  const LasLog log =
      MakeLog(kTop, kBottom, 1, {{"GR", [](double d) { return d == 1250 ? -999.25 : 75; }}});
  Template t = MakeTemplate(250);
  TemplateTrack track = LogTrack(100, 200);
  AddCurve(track, Curve("GR", 0, 150, "rgb(255,0,0)"));
  AddTrack(t, track);
  Plot plot(log, t);
  plot.SetRange(kTop, kBottom);
  const wxImage image = plot.Render();
  // The line breaks at the missing sample: nothing towards the left edge,
  // inside the track or out of it.
  for (int x : {90, 95, 105, 150}) EXPECT_TRUE(IsWhite(image, x, DepthY(1250))) << x;
  EXPECT_TRUE(HasColour(image, 200, DepthY(1240), kRed));
  EXPECT_TRUE(HasColour(image, 200, DepthY(1260), kRed));
}

TEST(PlotHeader, LinesAndTextsAboveTheTrack) {
  const LasLog log = MakeLog(kTop, kBottom, 1, {{"GR", Constant(75)}, {"NPHI", Constant(0.2)}});
  Template t = MakeTemplate(250);
  TemplateTrack track = LogTrack(100, 200);
  AddCurve(track, Curve("GR", 0, 150, "rgb(255,0,0)"));
  AddCurve(track, Curve("NPHI", 0.45, -0.15, "rgb(0,0,255)"));
  AddTrack(t, track);
  Plot plot(log, t);
  plot.SetRange(kTop, kBottom);
  const wxImage image = plot.Render();

  // Header lines 20 and 40 pixels above the track, across its width.
  for (int x : {101, 150, 250, 299}) {
    EXPECT_TRUE(HasColour(image, x, 80, kRed)) << x;
    EXPECT_TRUE(HasColour(image, x, 60, kBlue)) << x;
  }
  for (int x : {95, 305}) {
    EXPECT_TRUE(IsWhite(image, x, 80)) << x;
    EXPECT_TRUE(IsWhite(image, x, 60)) << x;
  }

  // Texts stand on the line: left value from x 100, right value ending at
  // the track's right edge, the name centred.
  const auto zero = TextSize("0", 9);
  const auto right = TextSize("150", 9);
  const auto name = TextSize("GR", 9);
  const int textTop = static_cast<int>(80 - zero.second);
  EXPECT_TRUE(HasInk(image, 100, textTop, static_cast<int>(100 + zero.first), 78));
  EXPECT_TRUE(HasInk(image, static_cast<int>(300 - right.first), textTop, 299, 78));
  EXPECT_FALSE(HasInk(image, 302, textTop, 340, 78));
  EXPECT_TRUE(HasInk(image, static_cast<int>(200 - name.first / 2), textTop,
                     static_cast<int>(200 + name.first / 2), 78));
  // Between the three texts of the first header there is no ink.
  EXPECT_FALSE(HasInk(image, static_cast<int>(100 + zero.first + 3), textTop,
                      static_cast<int>(200 - name.first / 2 - 3), 78));
}

// A curve name wider than its track is cut in its middle to the track's
// width: it leaves the neighbouring headers as they are, and two names alike
// but for their ends still read apart.
TEST(PlotHeader, ALongCurveNameStaysWithinItsTrack) {
  const wxString name = "GR" + wxString('W', 400) + "1";
  const LasLog log = MakeLog(kTop, kBottom, 1, {{name, Constant(75)}, {"NPHI", Constant(0.2)}});
  Template t = MakeTemplate(250);
  TemplateTrack first = LogTrack(100, 200);
  AddCurve(first, Curve(name, 0, 150, "rgb(255,0,0)"));
  TemplateTrack second = LogTrack(300, 200);
  AddCurve(second, Curve("NPHI", 0, 150, "rgb(0,0,255)"));
  AddTrack(t, first);
  AddTrack(t, second);
  Plot plot(log, t);
  plot.SetRange(kTop, kBottom);
  const wxImage image = plot.Render();

  const auto zero = TextSize("0", 9);
  const auto nphi = TextSize("NPHI", 9);
  const int textTop = static_cast<int>(80 - zero.second);
  // Left of the first track, and in the second header between its "0" and
  // its name, there is no ink; the second name shows.
  EXPECT_FALSE(HasInk(image, 2, textTop, 97, 78));
  EXPECT_FALSE(HasInk(image, static_cast<int>(300 + zero.first + 3), textTop,
                      static_cast<int>(400 - nphi.first / 2 - 3), 78));
  EXPECT_TRUE(HasInk(image, static_cast<int>(400 - nphi.first / 2), textTop,
                     static_cast<int>(400 + nphi.first / 2), 78));
  // The cut name fills its own header.
  EXPECT_TRUE(HasInk(image, 110, textTop, 130, 78));
  EXPECT_TRUE(HasInk(image, 195, textTop, 205, 78));
  EXPECT_TRUE(HasInk(image, 270, textTop, 290, 78));

  // What is drawn is the name's start and end about an ellipsis.
  wxBitmap bitmap(10, 10);
  wxMemoryDC dc(bitmap);
  std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
  gc->SetFont(PlotFont(9), *wxBLACK);
  const wxString shown = FitName(name, *gc, 200);
  EXPECT_TRUE(testsupport::CutInItsMiddle(shown, name));
  EXPECT_LE(TextSize(shown, 9).first, 200);
  EXPECT_GT(TextSize(shown, 9).first, 150);
  EXPECT_EQ(FitName("NPHI", *gc, 200), "NPHI");
  EXPECT_EQ(FitName(name, *gc, 2), "");
}

TEST(PlotHeader, ReversedScaleSwapsTheEndValues) {
  const LasLog log = MakeLog(kTop, kBottom, 1, {{"GR", Constant(75)}});
  Template t = MakeTemplate(250);
  TemplateTrack track = LogTrack(100, 200);
  TemplateCurve curve = Curve("GR", 0, 150, "rgb(255,0,0)");
  curve.Reverse = true;
  AddCurve(track, curve);
  AddTrack(t, track);
  Plot plot(log, t);
  plot.SetRange(kTop, kBottom);
  const wxImage image = plot.Render();
  const auto zero = TextSize("0", 9);
  const auto wide = TextSize("150", 9);
  const int textTop = static_cast<int>(80 - wide.second);
  // "150" at the left reaches past where a "0" would end; "0" at the right
  // leaves the room of a "150" empty.
  EXPECT_TRUE(HasInk(image, static_cast<int>(100 + zero.first + 2), textTop,
                     static_cast<int>(100 + wide.first), 78));
  EXPECT_FALSE(HasInk(image, static_cast<int>(300 - wide.first), textTop,
                      static_cast<int>(300 - zero.first - 3), 78));
  EXPECT_TRUE(HasInk(image, static_cast<int>(300 - zero.first), textTop, 299, 78));
}

TEST(PlotHeader, TitleCentredWithARuleBelow) {
  const LasLog log = MakeLog(kTop, kBottom, 1, {{"GR", Constant(75)}});
  Template t = MakeTemplate(250);
  t.ShowTitle = true;
  t.PosY = 120;
  TemplateTrack track = LogTrack(50, 300);
  AddTrack(t, track);
  Plot plot(log, t);
  plot.SetRange(kTop, kBottom);
  const wxImage image = plot.Render();
  const auto title = TextSize("TEST-1", 14);
  const int rule = static_cast<int>(title.second + 10);
  const int width = 400;  // 50 + 350
  for (int x : {1, 100, 200, 399}) EXPECT_TRUE(HasColour(image, x, rule, *wxBLACK)) << x;
  EXPECT_TRUE(IsWhite(image, width + 3, rule));
  EXPECT_TRUE(HasInk(image, static_cast<int>(200 - title.first / 2), 10,
                     static_cast<int>(200 + title.first / 2), rule - 2));
  EXPECT_FALSE(HasInk(image, 5, 10, static_cast<int>(200 - title.first / 2 - 3), rule - 2));
}

TEST(PlotDepthGrid, MacroAndMicroLinesWithLabels) {
  const LasLog log = MakeLog(kTop, kBottom, 1, {{"GR", Constant(140)}});
  Template t = MakeTemplate(250);
  TemplateTrack track = LogTrack(100, 200);
  TemplateCurve curve = Curve("GR", 0, 150, "rgb(255,0,0)");
  curve.GridY.Macro.Shown = true;
  curve.GridY.Macro.Step = 100;
  curve.GridY.Macro.LineColor = "rgb(0,0,255)";
  curve.GridY.Macro.LineWidth = 3;  // depth lines are 1 pixel whatever their width
  curve.GridY.Macro.LabelShown = true;
  curve.GridY.Micro.Shown = true;
  curve.GridY.Micro.Step = 20;
  curve.GridY.Micro.LineColor = "rgb(0,160,0)";
  curve.GridY.Micro.LabelShown = false;
  AddCurve(track, curve);
  AddTrack(t, track);
  Plot plot(log, t);
  plot.SetRange(kTop, kBottom);
  const wxImage image = plot.Render();

  for (double depth : {1000.0, 1100.0, 1200.0, 1300.0, 1400.0}) {
    EXPECT_TRUE(HasColour(image, 150, DepthY(depth), kBlue)) << depth;
    EXPECT_TRUE(IsWhite(image, 150, DepthY(depth) + 2)) << depth;  // 1 pixel wide
  }
  for (double depth : {1020.0, 1040.0, 1180.0, 1480.0, 1500.0})
    EXPECT_TRUE(HasColour(image, 150, DepthY(depth), kGreen)) << depth;
  EXPECT_TRUE(IsWhite(image, 150, DepthY(1050)));

  // Labels left of the track, centred on their line; none for the bottom.
  const auto label = TextSize("1100", 9);
  const int labelLeft = static_cast<int>(100 - label.first - 2);
  const int y = DepthY(1100);
  EXPECT_TRUE(HasInk(image, labelLeft, static_cast<int>(y - label.second / 2), 97,
                     static_cast<int>(y + label.second / 2)));
  EXPECT_FALSE(HasInk(image, 0, y - 3, labelLeft - 3, y + 3));
  EXPECT_FALSE(HasInk(image, labelLeft, DepthY(1500) - 3, 97, DepthY(1500) + 3));
}

struct FillSample {
  int x, y;
  bool filled;
};
struct FillCase {
  const char* what;
  wxString left, right;
  std::vector<FillSample> samples;
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.what; }

class PlotFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(PlotFill, FillsBetweenItsBoundaries) {
  const FillCase& c = GetParam();
  // Track from x 100 to 250, one value unit a pixel: A at 130, B at 190, C
  // at 160 above 1250 and at 220 below.
  const LasLog log = MakeLog(
      kTop, kBottom, 1, {{"A", Constant(30)}, {"B", Constant(90)}, {"C", [](double d) {
                                                                      return d < 1250 ? 60 : 120;
                                                                    }}});
  Template t = MakeTemplate(250);
  TemplateTrack track = LogTrack(100, 150);
  for (const char* name : {"A", "B", "C"}) AddCurve(track, Curve(name, 0, 150, "rgb(0,0,0)"));
  AddArea(track, c.left, c.right, "rgb(0,160,0)");
  AddTrack(t, track);
  Plot plot(log, t);
  plot.SetRange(kTop, kBottom);
  const wxImage image = plot.Render();
  for (const FillSample& s : c.samples) {
    if (s.filled)
      EXPECT_TRUE(HasColour(image, s.x, s.y, kGreen, 30)) << c.what << " x " << s.x;
    else
      EXPECT_TRUE(IsWhite(image, s.x, s.y)) << c.what << " x " << s.x;
  }
}

const int kMid = 160;  // a row above 1250
const int kLow = 300;  // a row below 1250

INSTANTIATE_TEST_SUITE_P(
    Plot, PlotFill,
    ::testing::Values(
        FillCase{"between two curves",
                 "A",
                 "B",
                 {{115, kMid, false}, {145, kMid, true}, {175, kLow, true}, {205, kMid, false}}},
        FillCase{"right of left", "B", "A", {{115, kMid, false}, {145, kMid, false}}},
        FillCase{"left edge to a curve",
                 "$LEFT_BORDER",
                 "A",
                 {{105, kMid, true}, {125, kLow, true}, {145, kMid, false}}},
        FillCase{"curve to right edge",
                 "B",
                 "$RIGHT_BORDER",
                 {{145, kMid, false}, {200, kMid, true}, {245, kLow, true}}},
        FillCase{"right edge to left edge",
                 "$RIGHT_BORDER",
                 "$LEFT_BORDER",
                 {{115, kMid, false}, {145, kMid, false}, {205, kMid, false}}},
        FillCase{"unknown curve falls back to the edge",
                 "ZZZ",
                 "B",
                 {{105, kMid, true}, {145, kMid, true}, {205, kMid, false}}},
        FillCase{"crossing curves fill only where left is left",
                 "C",
                 "B",
                 {{175, kMid, true}, {150, kMid, false}, {175, kLow, false}, {205, kLow, false}}}));

TEST(PlotFillTracks, TrackWithoutCurvesDoesNotStopTheNext) {
  const LasLog log = MakeLog(kTop, kBottom, 1, {{"A", Constant(30)}});
  Template t = MakeTemplate(250);
  TemplateTrack empty = LogTrack(50, 100);
  AddArea(empty, "$LEFT_BORDER", "$RIGHT_BORDER", "rgb(255,0,0)");
  TemplateTrack filled = LogTrack(200, 150);
  AddCurve(filled, Curve("A", 0, 150, "rgb(0,0,0)"));
  AddArea(filled, "$LEFT_BORDER", "A", "rgb(0,160,0)");
  AddTrack(t, empty);
  AddTrack(t, filled);
  Plot plot(log, t);
  plot.SetRange(kTop, kBottom);
  const wxImage image = plot.Render();
  EXPECT_TRUE(IsWhite(image, 100, kMid));
  EXPECT_TRUE(HasColour(image, 215, kMid, kGreen, 30));
}

wxImage SolidPicture(const wxColour& colour) {
  wxImage picture(10, 10);
  picture.SetRGB(wxRect(0, 0, 10, 10), colour.Red(), colour.Green(), colour.Blue());
  return picture;
}

Tool MakeTool(const wxString& name, double od, double id, bool centered, int zOrder,
              const wxImage& picture) {
  Tool tool;
  tool.name = name;
  tool.outerDiameter = od;
  tool.innerDiameter = id;
  tool.centered = centered;
  tool.zOrder = zOrder;
  tool.picture = picture;
  return tool;
}

void AddItem(CompPackage& package, const Tool& tool, double top, double bottom) {
  CompItem item;
  item.Set(tool.name, tool, top, bottom);
  package.items.push_back(item);
}

class PlotCompletion : public ::testing::Test {
 protected:
  void SetUp() override {
    log = MakeLog(kTop, kBottom, 1, {});
    t = MakeTemplate(250);
    AddTrack(t, CompletionTrack(50, 100, 100));  // diagram centred on x 100
    project.tools.push_back(MakeTool("tubing", 4.5, 3.9, true, 2, SolidPicture(kRed)));
    project.tools.push_back(MakeTool("casing", 9.625, 8.5, false, 1, SolidPicture(kBlue)));
  }
  wxImage Render() {
    Plot plot(log, t);
    plot.object.project = &project;
    plot.object.SetPackage(package);
    plot.SetRange(kTop, kBottom);
    return plot.Render();
  }
  LasLog log;
  Template t;
  Project project;
  CompPackage package;
};

TEST_F(PlotCompletion, ToolWidthsFollowTheirDiameters) {
  AddItem(package, project.tools[0], 1050, 1150);
  AddItem(package, project.tools[1], 1200, 1400);
  const wxImage image = Render();
  // Centred tool: 4.5 / 9.625 of 88 pixels, 41.1 wide around x 100.
  const int y = DepthY(1100);
  for (int x : {81, 100, 119}) EXPECT_TRUE(HasColour(image, x, y, kRed)) << x;
  for (int x : {77, 123}) EXPECT_TRUE(IsWhite(image, x, y)) << x;
  // Mirrored tool: walls of 5.1 pixels at x 56 and 138.9, the bore between.
  const int yc = DepthY(1300);
  for (int x : {57, 60, 140, 143}) EXPECT_TRUE(HasColour(image, x, yc, kBlue)) << x;
  for (int x : {53, 63, 100, 136, 147}) EXPECT_TRUE(IsWhite(image, x, yc)) << x;
  // Items cover their depth interval.
  EXPECT_TRUE(IsWhite(image, 100, DepthY(1040)));
  EXPECT_TRUE(IsWhite(image, 100, DepthY(1160)));
}

TEST_F(PlotCompletion, HigherZOrderDrawnOverLower) {
  Tool wide = MakeTool("green", 4.5, 0, true, 0, SolidPicture(kGreen));
  project.tools.push_back(wide);
  AddItem(package, project.tools[0], 1050, 1150);  // red, Z-order 2, first in the package
  AddItem(package, wide, 1050, 1150);              // green, Z-order 0
  AddItem(package, project.tools[1], 1300, 1400);
  const wxImage image = Render();
  EXPECT_TRUE(HasColour(image, 100, DepthY(1100), kRed));
}

TEST_F(PlotCompletion, ItemEnteredBottomFirstCoversItsInterval) {
  AddItem(package, project.tools[0], 1150, 1050);
  AddItem(package, project.tools[1], 1300, 1400);
  const wxImage image = Render();
  EXPECT_TRUE(HasColour(image, 100, DepthY(1100), kRed));
  EXPECT_TRUE(IsWhite(image, 100, DepthY(1160)));
}

TEST_F(PlotCompletion, UndrawableItemsAreSkipped) {
  Tool noPicture = MakeTool("bare", 4, 2, true, 0, wxImage());
  Tool flat = MakeTool("flat", 0, 0, true, 0, SolidPicture(kGreen));
  project.tools.push_back(noPicture);
  project.tools.push_back(flat);
  Tool stranger = MakeTool("gone", 4, 2, true, 0, SolidPicture(kGreen));  // not in the database
  AddItem(package, noPicture, 1050, 1150);
  AddItem(package, flat, 1050, 1150);
  AddItem(package, stranger, 1050, 1150);
  AddItem(package, project.tools[1], 1300, 1400);
  const wxImage image = Render();
  for (int x : {80, 100, 120}) EXPECT_TRUE(IsWhite(image, x, DepthY(1100))) << x;
  EXPECT_TRUE(HasColour(image, 57, DepthY(1350), kBlue));
}

// A tool stored without a picture draws nothing: not the white stand-in the
// record editor gives it, which would cover the tools below it until the
// tool database is read again.
TEST_F(PlotCompletion, AToolWithoutAPictureDrawsNothingOverTheToolsBelow) {
  Tool under = MakeTool("green", 4.5, 0, true, 0, SolidPicture(kGreen));
  Tool bare = MakeTool("bare", 4.5, 0, true, 5, CreateBlankImage());
  bare.pictureIndex = Tool::kNoPicture;
  bare.pictureId = Tool::kNoPicture;
  Tool read = bare;  // as the tool database reads it back
  read.picture = wxImage();
  project.tools.push_back(under);
  project.tools.push_back(bare);
  project.tools.push_back(read);
  AddItem(package, under, 1050, 1250);
  AddItem(package, bare, 1050, 1150);
  AddItem(package, read, 1150, 1250);
  AddItem(package, project.tools[1], 1300, 1400);
  const wxImage image = Render();
  for (double depth : {1100.0, 1200.0})
    for (int x : {81, 100, 119}) EXPECT_TRUE(HasColour(image, x, DepthY(depth), kGreen)) << x;
}

TEST_F(PlotCompletion, DiagramCentredInAWiderTrack) {
  t.tracks[0].Width = 200;  // track from x 50 to 250, its middle at 150
  AddItem(package, project.tools[0], 1050, 1150);
  AddItem(package, project.tools[1], 1300, 1400);
  const wxImage image = Render();
  const int y = DepthY(1100);
  for (int x : {131, 150, 169}) EXPECT_TRUE(HasColour(image, x, y, kRed)) << x;
  for (int x : {100, 127, 173}) EXPECT_TRUE(IsWhite(image, x, y)) << x;
}

// A picture whose top half is red and bottom half blue shows which rows of it
// land where.
wxImage TwoBandPicture() {
  wxImage picture(10, 20);
  picture.SetRGB(wxRect(0, 0, 10, 10), 255, 0, 0);
  picture.SetRGB(wxRect(0, 10, 10, 10), 0, 0, 255);
  return picture;
}

// A wall (casing, cement, perforations) repeats its picture along the
// interval in the picture's own proportions; a centred tool is one object
// stretched over its interval.
TEST_F(PlotCompletion, WallPicturesRepeatCentredOnesStretch) {
  struct Case {
    const char* what;
    bool centred;
    double od, id;
    int x;  // a column inside the drawn picture
    double top, bottom;
    // Rows below the plot's top (y 100) and whether each is red.
    std::vector<std::pair<int, bool>> rows;
  };
  // Walls 5 pixels wide of a 10 x 20 picture repeat every 10 rows.
  const Case cases[] = {
      {"wall",
       false,
       9.625,
       8.5,
       58,
       1100,
       1300,
       {{52, true}, {57, false}, {62, true}, {67, false}, {142, true}, {147, false}}},
      {"wall beginning above the plot keeps its phase",
       false,
       9.625,
       8.5,
       58,
       994,
       1300,
       {{1, true}, {2, false}, {6, false}, {7, true}, {11, true}, {12, false}}},
      {"centred tool",
       true,
       9.625,
       0,
       100,
       1100,
       1300,
       {{52, true}, {57, true}, {95, true}, {105, false}, {147, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    project.tools = {MakeTool("pictured", c.od, c.id, c.centred, 1, TwoBandPicture())};
    package = CompPackage();
    AddItem(package, project.tools[0], c.top, c.bottom);
    const wxImage image = Render();
    for (const auto& [row, red] : c.rows)
      EXPECT_TRUE(HasColour(image, c.x, 100 + row, red ? kRed : kBlue, 30)) << row;
  }
}

TEST_F(PlotCompletion, ItemLongerThanThePlotIsDrawnWhereItShows) {
  AddItem(package, project.tools[0], -50000, 90000);
  const wxImage image = Render();
  for (double depth : {1001.0, 1250.0, 1499.0})
    EXPECT_TRUE(HasColour(image, 100, DepthY(depth), kRed)) << depth;
}

struct WellTopPlot : public ::testing::Test {
  void SetUp() override {
    log = MakeLog(kTop, kBottom, 1, {{"GR", Constant(75)}});
    t = MakeTemplate(250);
    AddTrack(t, LogTrack(120, 400));
  }
  LasLog log;
  Template t;
};

TEST_F(WellTopPlot, LineAcrossTheTracksAndLabelLeft) {
  Plot plot(log, t);
  plot.SetRange(kTop, kBottom);
  plot.object.AddMark(7, 1, 0, true, "TOP A", 1250, "rgb(200,0,200)");
  const wxImage image = plot.Render();
  const int y = DepthY(1250);
  for (int x : {121, 300, 519}) EXPECT_TRUE(HasColour(image, x, y, kMagenta)) << x;
  const auto label = TextSize("TOP A", 12);
  const int top = static_cast<int>(y - label.second / 2),
            bottom = static_cast<int>(y + label.second / 2);
  EXPECT_TRUE(HasInk(image, static_cast<int>(115 - label.first), top, 115, bottom));
  EXPECT_FALSE(HasInk(image, 117, top, 119, bottom));
  EXPECT_FALSE(HasInk(image, 0, top, static_cast<int>(115 - label.first - 3), bottom));
  EXPECT_FALSE(HasInk(image, 523, top, image.GetWidth() - 1, bottom));
}

TEST_F(WellTopPlot, LabelRightOfTheTracks) {
  t.ZoneNamePosition = 1;
  Plot plot(log, t);
  plot.SetRange(kTop, kBottom);
  plot.object.AddMark(7, 1, 0, true, "TOP A", 1250, "rgb(200,0,200)");
  const wxImage image = plot.Render();
  const int y = DepthY(1250);
  const auto label = TextSize("TOP A", 12);
  const int top = static_cast<int>(y - label.second / 2),
            bottom = static_cast<int>(y + label.second / 2);
  EXPECT_TRUE(HasInk(image, 525, top, static_cast<int>(525 + label.first), bottom));
  EXPECT_FALSE(HasInk(image, 0, top, 118, bottom));
}

TEST_F(WellTopPlot, HiddenAndDepthlessMarksAreNotDrawn) {
  Plot plot(log, t);
  // A range that holds the null depth, to see it is not drawn there.
  plot.SetRange(-2000, 500);
  plot.object.AddMark(1, 1, 0, false, "HIDDEN", 0, "rgb(200,0,200)");
  plot.object.AddMark(2, 1, 0, true, "NONE", -999.25, "rgb(200,0,200)");
  const wxImage image = plot.Render();
  const double scale = 125.0 / 250;
  const int yHidden = static_cast<int>(100 + 2000 * scale);
  const int yNull = static_cast<int>(100 + (2000 - 999.25) * scale);
  EXPECT_TRUE(IsWhite(image, 300, yHidden));
  EXPECT_TRUE(IsWhite(image, 300, yNull));
  EXPECT_FALSE(HasInk(image, 0, yNull - 10, 115, yNull + 10));
}

// A custom depth range shows only the marks within it: one below the range is
// not drawn under the tracks, one above it not over the scale headers.
TEST_F(WellTopPlot, MarksOutsideTheDepthRangeAreNotDrawn) {
  Plot plot(log, t);
  plot.SetRange(kTop, kBottom);
  plot.object.AddMark(1, 3, 0, true, "ABOVE", 900, "rgb(200,0,200)");
  plot.object.AddMark(2, 3, 0, true, "BELOW", 1600, "rgb(200,0,200)");
  plot.object.AddMark(3, 3, 0, true, "BOTTOM", kBottom, "rgb(200,0,200)");
  const wxImage image = plot.Render();
  auto magentaRows = [&](int y0, int y1) {
    int rows = 0;
    for (int y = std::max(0, y0); y <= std::min(y1, image.GetHeight() - 1); ++y)
      if (HasColour(image, 300, y, kMagenta, 40)) ++rows;
    return rows;
  };
  const int trackTop = DepthY(kTop), trackBottom = DepthY(kBottom);
  EXPECT_EQ(magentaRows(0, trackTop - 1), 0);
  EXPECT_EQ(magentaRows(trackBottom + 2, image.GetHeight() - 1), 0);
  EXPECT_FALSE(HasInk(image, 0, 0, 115, trackTop - 12));
  EXPECT_FALSE(HasInk(image, 0, trackBottom + 12, 115, image.GetHeight() - 1));
  // The mark on the range's bottom is drawn, its line inside the track.
  EXPECT_GT(magentaRows(trackBottom - 2, trackBottom + 1), 0);
}

TEST_F(WellTopPlot, ChangedMarksReuseTheTrackLayer) {
  Plot plot(log, t);
  plot.SetRange(kTop, kBottom);
  plot.Render();
  plot.object.AddMark(7, 1, 0, true, "TOP A", 1250, "rgb(200,0,200)");
  // A new template handed in without marking the tracks dirty is not drawn.
  plot.object.plotTemplate.tracks[0].BorderShow = false;
  plot.object.tracksDirty = false;
  plot.object.marksDirty = true;
  plot.object.Render();
  const wxImage image = plot.object.GetBitmap().ConvertToImage();
  EXPECT_TRUE(HasColour(image, 300, DepthY(1250), kMagenta));
  EXPECT_TRUE(HasColour(image, 120, DepthY(1100), *wxBLACK));  // the old frame
}

}  // namespace
