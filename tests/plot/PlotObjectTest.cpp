// The renderer's depth range, refusals, messages and program-log lines.
#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include "PlotFixtures.h"
#include "function.h"

using namespace plotfixture;

namespace {

// Lines of the program log that end with the message.
int LogLines(const wxString& message) {
  wxString text;
  if (!ReadTextFile("stravik++.log", text)) return 0;
  int count = 0;
  for (const wxString& line : SplitLines(text))
    if (line.AfterFirst('\t') == message) ++count;
  return count;
}

Template OneCurveTemplate(double scale) {
  Template t = MakeTemplate(scale);
  TemplateTrack track = LogTrack(50, 100);
  AddCurve(track, Curve("GR", 0, 150, "rgb(255,0,0)"));
  AddTrack(t, track);
  AddTrack(t, LogTrack(200, 150));
  return t;
}

TEST(PlotGeometry, HeightWidthAndImageSize) {
  const LasLog log = MakeLog(900, 2100, 10, {{"GR", Constant(50)}});
  Plot plot(log, OneCurveTemplate(250));
  plot.SetRange(1000, 2000);
  const wxImage image = plot.Render();
  const Template& t = plot.object.plotTemplate;
  EXPECT_TRUE(plot.object.ready);
  EXPECT_DOUBLE_EQ(t.Height, 500);
  EXPECT_DOUBLE_EQ(t.Width, 400);  // 50 + 350: the right margin equals the left one
  EXPECT_EQ(image.GetWidth(), 410);
  EXPECT_EQ(image.GetHeight(), 100 + 600);
  for (const TemplateTrack& track : t.tracks) EXPECT_DOUBLE_EQ(track.Height, 500);
  EXPECT_DOUBLE_EQ(t.tracks[0].curves[0].ScaleYMin, 1000);
  EXPECT_DOUBLE_EQ(t.tracks[0].curves[0].ScaleYMax, 2000);
}

struct RangeCase {
  const char* what;
  double logTop, logBottom;
  std::vector<std::pair<double, double>> items;
  double top, bottom;
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.what; }

class PlotDepthRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(PlotDepthRange, CoversLogAndPackage) {
  const RangeCase& c = GetParam();
  const LasLog log = MakeLog(c.logTop, c.logBottom, 10, {{"GR", Constant(50)}});
  Template t = OneCurveTemplate(250);
  AddTrack(t, CompletionTrack(400, 100, 100));
  Plot plot(log, t);
  CompPackage package;
  for (const auto& interval : c.items) {
    CompItem item;
    item.Set("item", Tool(), interval.first, interval.second);
    package.items.push_back(item);
  }
  plot.object.SetPackage(package);
  plot.object.ComputeDepthRange();
  const Template& r = plot.object.plotTemplate;
  ASSERT_TRUE(plot.object.ready);
  EXPECT_DOUBLE_EQ(r.depthTop, c.top);
  EXPECT_DOUBLE_EQ(r.depthBottom, c.bottom);
  EXPECT_DOUBLE_EQ(r.tracks[2].depthTop, c.top);
  EXPECT_DOUBLE_EQ(r.tracks[2].depthBottom, c.bottom);
  EXPECT_DOUBLE_EQ(r.Height, (c.bottom - c.top) * 125 / 250);
}

INSTANTIATE_TEST_SUITE_P(
    Plot, PlotDepthRange,
    ::testing::Values(RangeCase{"no package: the log's own range", 1500, 2500, {}, 1500, 2500},
                      RangeCase{"package above", 1500, 2500, {{1200, 1800}}, 1200, 2500},
                      RangeCase{"package below", 1500, 2500, {{1600, 3000}}, 1500, 3000},
                      RangeCase{
                          "item entered bottom first", 1500, 2500, {{3000, 1400}}, 1400, 3000},
                      RangeCase{"negative depths stay in order", -300, -100, {}, -300, -100},
                      RangeCase{"negative with package", -300, -100, {{-350, -200}}, -350, -100}));

struct RefusalCase {
  const char* what;
  std::function<void(LasLog&, Template&)> setUp;
  bool customRange;
  double top, bottom;
  wxString message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.what; }

class PlotRefusal : public ::testing::TestWithParam<RefusalCase> {};

// A plot that cannot give a sensible bitmap is not drawn, says why once a
// rendering, and leaves a small image.
TEST_P(PlotRefusal, NoPlotAndOneMessage) {
  const RefusalCase& c = GetParam();
  LasLog log = MakeLog(0, 3000, 0.5, {{"GR", Constant(50)}});
  Template t = OneCurveTemplate(250);
  c.setUp(log, t);
  Plot plot(log, t);
  if (c.customRange) plot.SetRange(c.top, c.bottom);
  const wxImage image = plot.Render();
  EXPECT_FALSE(plot.object.ready);
  ASSERT_EQ(plot.messages.size(), 1u);
  EXPECT_TRUE(plot.messages[0].first.StartsWith(c.message)) << plot.messages[0].first;
  EXPECT_EQ(plot.messages[0].second, "Stravik++");
  EXPECT_GE(image.GetWidth(), 1);
  EXPECT_LE(image.GetHeight(), kMaxBitmapSide);
  EXPECT_LE(image.GetWidth(), kMaxBitmapSide);
  plot.Render();
  EXPECT_EQ(plot.messages.size(), 2u);
}

auto Keep = [](LasLog&, Template&) {};

INSTANTIATE_TEST_SUITE_P(
    Plot, PlotRefusal,
    ::testing::Values(RefusalCase{"no tracks",
                                  [](LasLog&, Template& t) {
                                    t.tracks.clear();
                                    t.nTrack = 0;
                                  },
                                  false, 0, 0,
                                  "Template is not containing any track. Plot might not complete."},
                      RefusalCase{"scale 0", [](LasLog&, Template& t) { t.Scale = 0; }, false, 0, 0,
                                  "Depth scale of the template must be more than 0."},
                      RefusalCase{"negative scale", [](LasLog&, Template& t) { t.Scale = -10; },
                                  false, 0, 0, "Depth scale of the template must be more than 0."},
                      RefusalCase{"empty custom range", Keep, true, 1000, 1000,
                                  "Top depth must be less than bottom depth."},
                      RefusalCase{"upside-down custom range", Keep, true, 2000, 1000,
                                  "Top depth must be less than bottom depth."},
                      RefusalCase{"depth curve without a sample",
                                  [](LasLog& log, Template&) {
                                    for (double& d : log.curves[0].samples) d = -999.25;
                                    log.UpdateMinMax();
                                  },
                                  false, 0, 0, "Depth curve DEPT has no valid data."},
                      // 3000 m at 10 m per 125 pixels: 37,700 pixels high.
                      RefusalCase{"taller than a bitmap can be",
                                  [](LasLog&, Template& t) { t.Scale = 10; }, false, 0, 0,
                                  "Plot is too large to draw: 410 x 37700 pixels"},
                      RefusalCase{"wider than a bitmap can be",
                                  [](LasLog&, Template& t) { t.tracks[1].PosX = 40000; }, false, 0,
                                  0, "Plot is too large to draw"}));

// A plot too large says what to change: the depth scale or range when it is
// too high, the tracks when it is too wide.
TEST(PlotRefusal, TooLargeSaysWhatToChange) {
  const LasLog log = MakeLog(0, 3000, 0.5, {{"GR", Constant(50)}});
  struct Case {
    const char* what;
    double scale, secondTrackX;
    bool depthAdvice, trackAdvice;
  };
  for (const Case& c :
       {Case{"too high", 10, 150, true, false}, Case{"too wide", 250, 40000, false, true},
        Case{"both", 10, 40000, true, true}}) {
    SCOPED_TRACE(c.what);
    Template t = OneCurveTemplate(c.scale);
    t.tracks[1].PosX = c.secondTrackX;
    Plot plot(log, t);
    plot.Render();
    ASSERT_EQ(plot.messages.size(), 1u);
    const wxString& text = plot.messages[0].first;
    EXPECT_TRUE(text.StartsWith("Plot is too large to draw")) << text;
    EXPECT_EQ(text.Contains("Use a larger depth scale or a shorter depth range."), c.depthAdvice)
        << text;
    EXPECT_EQ(text.Contains("Use fewer or narrower tracks."), c.trackAdvice) << text;
  }
}

TEST(PlotRefusal, ThreeThousandMetresAtScale20IsDrawn) {
  const LasLog log = MakeLog(0, 3000, 0.5, {{"GR", Constant(50)}});
  Plot plot(log, OneCurveTemplate(20));
  const wxImage image = plot.Render();
  EXPECT_TRUE(plot.object.ready);
  EXPECT_TRUE(plot.messages.empty());
  EXPECT_EQ(image.GetHeight(), 100 + 18750 + 100);
  // Drawn to the bottom: the curve is there near the last depth.
  EXPECT_TRUE(HasColour(image, 50 + 33, 100 + 18740, wxColour(255, 0, 0), 120));
}

TEST(PlotRefusal, UnloadedTemplateOrLogDrawsNothingQuietly) {
  LasLog log = MakeLog(0, 100, 1, {{"GR", Constant(50)}});
  Template t = OneCurveTemplate(250);
  t.loaded = false;
  Plot plot(log, t);
  plot.Render();
  EXPECT_FALSE(plot.object.ready);
  EXPECT_TRUE(plot.messages.empty());
  log.loaded = false;
  Plot other(log, OneCurveTemplate(250));
  other.Render();
  EXPECT_FALSE(other.object.ready);
  EXPECT_TRUE(other.messages.empty());
}

// The warning names each missing curve once for a plot (a log through a
// template): redraws, zooms, updates and copies of the plot add no line.
TEST(PlotLog, MissingCurvesWrittenOncePerPlotAndCurve) {
  LasLog log = MakeLog(0, 100, 1, {{"GR", Constant(50)}});
  Template t = MakeTemplate(250);
  TemplateTrack track = LogTrack(50, 100);
  TemplateCurve first = Curve("AAA", 0, 150, "rgb(255,0,0)");
  first.NameY = "BBB";
  AddCurve(track, first);
  AddCurve(track, Curve("BBB", 0, 150, "rgb(0,0,255)"));
  AddCurve(track, Curve("GR", 0, 150, "rgb(0,0,255)"));
  AddCurve(track, Curve("AAA", 0, 150, "rgb(0,0,255)"));
  AddTrack(t, track);
  Plot plot(log, t);
  const wxString line = "Warning, data of: AAA, - BBB, BBB, are not found.";
  plot.Render();
  plot.Render();
  plot.object.ComputeDepthRange();  // as a zoom does
  plot.object.ready = false;        // as "Update Plot" does
  plot.Render();
  Plot copy(log, t);  // a cross-section column of the same well
  copy.Render();
  EXPECT_EQ(LogLines(line), 1);
  EXPECT_TRUE(plot.object.ready);
  EXPECT_EQ(plot.object.plotTemplate.tracks[0].curves[2].xCurveIndex, 1);

  // A curve added to the template later is named on its own.
  TemplateCurve cali = Curve("CALI", 0, 16, "rgb(0,0,255)");
  plot.object.plotTemplate.tracks[0].curves.push_back(cali);
  plot.object.plotTemplate.tracks[0].nCurve = 5;
  plot.Render();
  EXPECT_EQ(LogLines("Warning, data of: CALI, are not found."), 1);
  EXPECT_EQ(LogLines(line), 1);

  // Another plot (another template) is told on its own.
  Template fresh;
  static_cast<TemplateLayout&>(fresh) = static_cast<const TemplateLayout&>(t);
  fresh.loaded = true;
  Plot another(log, fresh);
  another.Render();
  EXPECT_EQ(LogLines(line), 2);

  // A curve that comes into the log and goes again is missed again.
  log.AddCurve("CALI");
  log.curves.back().samples.assign(log.curves[0].samples.size(), 8);
  log.UpdateMinMax();
  plot.Render();
  log.curves.pop_back();
  plot.Render();
  EXPECT_EQ(LogLines("Warning, data of: CALI, are not found."), 2);
}

TEST(PlotLog, MissingDepthCurveWrittenOnce) {
  const LasLog log = MakeLog(0, 100, 1, {{"GR", Constant(50)}});
  Template t = OneCurveTemplate(250);
  t.AxisY = "DEPTH";
  Plot plot(log, t);
  for (int i = 0; i < 3; ++i) plot.Render();
  EXPECT_FALSE(plot.object.ready);
  EXPECT_EQ(LogLines("Error!, cannot find DEPTH in log data."), 1);
  EXPECT_TRUE(plot.messages.empty());
}

struct LogScaleCase {
  const char* what;
  double minimum, maximum;
  bool micro, macro;
  wxString message;  // empty: none
};

void PrintTo(const LogScaleCase& c, std::ostream* os) { *os << c.what; }

class PlotLogScale : public ::testing::TestWithParam<LogScaleCase> {};

TEST_P(PlotLogScale, CheckShownOncePerRendering) {
  const LogScaleCase& c = GetParam();
  const LasLog log = MakeLog(0, 100, 1, {{"RES", Constant(10)}});
  Template t = MakeTemplate(250);
  TemplateTrack track = LogTrack(50, 200);
  for (int i = 0; i < 3; ++i) {
    TemplateCurve curve = Curve("RES", c.minimum, c.maximum, "rgb(255,0,0)");
    curve.Logaritmic = true;
    curve.GridX.Micro.Shown = c.micro;
    curve.GridX.Macro.Shown = c.macro;
    AddCurve(track, curve);
  }
  AddTrack(t, track);
  Plot plot(log, t);
  plot.Render();
  plot.Render();
  if (c.message.empty()) {
    EXPECT_TRUE(plot.messages.empty());
    return;
  }
  ASSERT_EQ(plot.messages.size(), 2u);
  for (const auto& message : plot.messages) {
    EXPECT_EQ(message.first, c.message);
    EXPECT_EQ(message.second, "Message");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Plot, PlotLogScale,
    ::testing::Values(LogScaleCase{"micro with end 0", 0, 100, true, true,
                                   "Scale for logaritmic must be more than 0."},
                      LogScaleCase{"macro only with end 0", 0, 100, false, true, ""},
                      LogScaleCase{"macro with negative end", -1, 100, false, true,
                                   "Scale for logaritmic must be positive."},
                      LogScaleCase{"no grid, no check", -1, 100, false, false, ""},
                      LogScaleCase{"valid axis", 0.2, 2000, true, true, ""}));

TEST(PlotGrid, TinyStepsFinish) {
  const LasLog log = MakeLog(1000, 1100, 1, {{"GR", Constant(50)}});
  Template t = MakeTemplate(250);
  TemplateTrack track = LogTrack(50, 200);
  TemplateCurve curve = Curve("GR", 0, 150, "rgb(255,0,0)");
  curve.GridX.Micro.Shown = true;
  curve.GridX.Micro.Step = 1e-12;
  curve.GridY.Macro.Shown = true;
  curve.GridY.Macro.Step = 50;
  curve.GridY.Micro.Shown = true;
  curve.GridY.Micro.Step = 1e-9;
  AddCurve(track, curve);
  AddTrack(t, track);
  Plot plot(log, t);
  const wxImage image = plot.Render();
  EXPECT_TRUE(plot.object.ready);
  // The macro depth lines are still there: 1050 lies at y 125.
  EXPECT_TRUE(HasColour(image, 150, 125, *wxBLACK));
}

TEST(PlotObjectState, ResetAndCopies) {
  PlotObject plot;
  EXPECT_FALSE(plot.ready);
  ASSERT_NE(plot.log, nullptr);
  EXPECT_FALSE(plot.log->loaded);
  EXPECT_DOUBLE_EQ(plot.GetMinTrackPosX(), 1e9);
  const LasLog log = MakeLog(0, 100, 1, {});
  plot.log = &log;
  plot.plotTemplate = OneCurveTemplate(250);
  plot.useCustomDepth = true;
  plot.AddMark(1, 1, 0, true, "A", 10, "rgb(1,2,3)");
  plot.AddMark(1, 1, 0, true, "A", 20, "rgb(1,2,3)");
  EXPECT_EQ(plot.marks.size(), 2u);
  EXPECT_DOUBLE_EQ(plot.GetMinTrackPosX(), 50);
  const PlotObject copy = plot;
  EXPECT_EQ(copy.log, &log);
  EXPECT_EQ(copy.plotTemplate.GetID(), plot.plotTemplate.GetID());
  plot.tracksDirty = plot.marksDirty = false;
  plot.Reset();
  EXPECT_FALSE(plot.useCustomDepth);
  EXPECT_TRUE(plot.tracksDirty);
  EXPECT_TRUE(plot.marksDirty);
  EXPECT_EQ(plot.marks.size(), 2u);
  EXPECT_EQ(plot.plotTemplate.nTrack, 0);
}

// Without a handler of its own the plot shows a message box with the caption.
class ExpectPlotMessage : public wxExpectModal<wxMessageDialog> {
 public:
  ExpectPlotMessage(const wxString& text, const wxString& caption)
      : wxExpectModal<wxMessageDialog>(wxID_OK), text_(text), caption_(caption) {}

 protected:
  int OnInvoked(wxMessageDialog* dialog) const override {
    EXPECT_EQ(dialog->GetMessage(), text_);
    EXPECT_EQ(dialog->GetCaption(), caption_);
    return wxID_OK;
  }

 private:
  wxString text_, caption_;
};

TEST(PlotMessages, DefaultIsAMessageBox) {
  const LasLog log = MakeLog(0, 100, 1, {{"RES", Constant(10)}});
  Template t = MakeTemplate(250);
  TemplateTrack track = LogTrack(50, 200);
  TemplateCurve curve = Curve("RES", 0, 100, "rgb(255,0,0)");
  curve.Logaritmic = true;
  curve.GridX.Micro.Shown = true;
  AddCurve(track, curve);
  AddTrack(t, track);
  PlotObject plot;
  plot.log = &log;
  plot.plotTemplate = t;
  wxTEST_DIALOG(plot.Render(),
                ExpectPlotMessage("Scale for logaritmic must be more than 0.", "Message"));
}

}  // namespace

namespace {

TEST(PlotObjectState, NoLogDrawsNothing) {
  const LasLog log = MakeLog(0, 100, 1, {{"GR", Constant(50)}});
  Plot plot(log, OneCurveTemplate(250));
  plot.Render();
  ASSERT_TRUE(plot.object.ready);
  plot.object.log = nullptr;
  const wxImage image = plot.Render();
  EXPECT_FALSE(plot.object.ready);
  EXPECT_FALSE(HasInk(image, 0, 0, image.GetWidth() - 1, image.GetHeight() - 1));
}

}  // namespace

// Templates written before names kept their "=" hold its look-alike: such a
// template still draws the curve with the "=", and a curve whose name holds
// the look-alike itself is still found by its own name first.
TEST(PlotLog, OlderTemplateWithTheLookAlikeFindsItsCurve) {
  const wxString lookAlike = wxString::FromUTF8("RHO\uA78AB");
  struct Case {
    const char* what;
    std::vector<std::pair<wxString, std::function<double(double)>>> curves;
    wxString curveName;
    int found;
  };
  const std::vector<Case> cases = {
      {"the older file's name", {{"GR", Constant(1)}, {"RHO=B", Constant(2)}}, lookAlike, 1},
      {"the name as written now", {{"GR", Constant(1)}, {"RHO=B", Constant(2)}}, "RHO=B", 1},
      {"a curve named with the look-alike",
       {{"RHO=B", Constant(1)}, {lookAlike, Constant(2)}},
       lookAlike,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const LasLog log = MakeLog(0, 100, 1, c.curves);
    Template t = MakeTemplate(250);
    TemplateTrack track = LogTrack(50, 100);
    AddCurve(track, Curve(c.curveName, 0, 3, "rgb(255,0,0)"));
    AddTrack(t, track);
    Plot plot(log, t);
    plot.Render();
    EXPECT_EQ(plot.object.plotTemplate.tracks[0].curves[0].xCurveIndex, c.found + 1);
  }
}
