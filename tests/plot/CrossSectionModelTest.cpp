// The section model: layout of real plots, flattening, correlation lines on
// the pixels of the section image, refused and empty sections, and logs that
// move or leave the project while a section is on show.
#include <gtest/gtest.h>

#include <random>

#include "CrossSectionFixture.h"
#include "CrossSectionLayout.h"
#include "CrossSectionModel.h"

using namespace crossfixture;

namespace {

const wxColour kRed(255, 0, 0), kGreen(0, 160, 0), kBlue(0, 0, 255), kMagenta(200, 0, 200);

class CrossSectionModelTest : public ::testing::Test {
 protected:
  // One column per well, through template templ, optionally over a custom
  // range.
  void AddColumns(int templ, bool custom = false, double top = 0, double bottom = 0) {
    for (const Well& well : project.wells) AddColumn(well, templ, custom, top, bottom);
  }
  void AddColumn(const Well& well, int templ, bool custom = false, double top = 0,
                 double bottom = 0) {
    CrossSectionColumn column;
    column.wellId = well.GetID();
    column.logId = well.logs[0].GetID();
    column.plot.log = &well.logs[0];
    column.plot.plotTemplate = project.templates[templ];
    column.plot.useCustomDepth = custom;
    column.plot.customTop = top;
    column.plot.customBottom = bottom;
    model.AddColumn(column);
  }
  void SetUp() override {
    model.project = &project;
    model.messageHandler = [this](const wxString& text, const wxString&) {
      messages.push_back(text);
    };
  }

  Project project = Wells({{0, 1000}, {100, 1100}, {0, 1000}});
  CrossSectionModel model;
  std::vector<wxString> messages;
};

}  // namespace

// Templates whose plots are 400, 300 and 500 wide stand at 20, 450 and 780
// in a section 1290 wide; two plots 500 high at PosY 100, one shifted by 40,
// make it 750 high.
TEST_F(CrossSectionModelTest, LayoutOfRealPlots) {
  project.templates = {TrackTemplate("A", 400, 250), TrackTemplate("B", 300, 250),
                       TrackTemplate("C", 500, 250)};
  for (int i = 0; i < 3; ++i) AddColumn(project.wells[i], i, true, 0, 1000);
  model.LayoutColumns();
  ASSERT_EQ(model.columns.size(), 3u);
  EXPECT_EQ(model.columns[0].x, 20);
  EXPECT_EQ(model.columns[1].x, 450);
  EXPECT_EQ(model.columns[2].x, 780);
  EXPECT_EQ(model.totalWidth, 1290);

  model.columns.resize(2);
  model.columns[1].yShift = 40;
  EXPECT_EQ(model.GetHeight(), 100 + 500 + 50 + 40 + 50 + 10);
  model.Draw();
  const wxImage image = SectionImage(model);
  ASSERT_TRUE(image.IsOk());
  EXPECT_EQ(image.GetWidth(), 760);
  EXPECT_EQ(image.GetHeight(), 750);
  EXPECT_EQ(model.columns[1].imageWidth, 310);
  EXPECT_EQ(model.columns[1].imageHeight, 700);
}

TEST_F(CrossSectionModelTest, FlatteningOnADepthAndOnAZone) {
  // Depth ranges 0 to 2500 and 500 to 3000 at 250 a 125 pixels: 1000 lies at
  // 600 and 350. (Without a range of its own a plot starts at depth 0.)
  project = Wells({{0, 2500}, {500, 3000}});
  Zone top = ColouredZone("Top", "rgb(255,0,0)");
  top.SetDepth(project.wells[0].GetID(), 1000);
  project.zones = {top};
  AddColumn(project.wells[0], 1, true, 0, 2500);
  AddColumn(project.wells[1], 1, true, 500, 3000);
  model.AddZoneFlag(top.GetID(), true);
  EXPECT_TRUE(model.FlattenOnDepth(1000));
  EXPECT_EQ(model.columns[0].yShift, 0);
  EXPECT_EQ(model.columns[1].yShift, 250);
  EXPECT_EQ(model.flattening, 1001);
  EXPECT_EQ(model.flatDepth, 1000);

  EXPECT_TRUE(model.FlattenOnDepth(kNullDepth));
  EXPECT_EQ(model.columns[1].yShift, 0);

  // A zone only the first well has moves nothing.
  EXPECT_TRUE(model.FlattenOnZone(top.GetID()));
  EXPECT_EQ(model.columns[0].yShift, 0);
  EXPECT_EQ(model.columns[1].yShift, 0);
  EXPECT_EQ(model.flattening, 1002);
  EXPECT_EQ(model.flatZoneId, top.GetID());

  project.zones[0].SetDepth(project.wells[1].GetID(), 1000);
  model.RebuildWellTopMarks();
  EXPECT_TRUE(model.FlattenOnZone(top.GetID()));
  EXPECT_EQ(model.columns[1].yShift, 250);
}

TEST_F(CrossSectionModelTest, FlatteningThatWouldLeaveTheBitmapIsRefused) {
  project.templates[1].Scale = 50;
  AddColumn(project.wells[0], 0);
  AddColumn(project.wells[1], 1);
  EXPECT_FALSE(model.FlattenOnDepth(1e9));
  for (const CrossSectionColumn& column : model.columns) EXPECT_EQ(column.yShift, 0);
  EXPECT_EQ(model.flattening, 1000);
}

// Columns 210 wide and 450 high (PosY 100, 250 of plot for 1000 depth units)
// at x 20, 250 and 480; a line between the first two crosses x 235, between
// the last two x 465. The flags: a zone no longer in the project, A in every
// well, B missing in the middle well, C hidden, D in every well.
TEST_F(CrossSectionModelTest, CorrelationLinesPairTheMarksOfEachZone) {
  Zone gone = ColouredZone("Gone", "rgb(0,0,0)");
  Zone a = ColouredZone("A", "rgb(255,0,0)");
  Zone b = ColouredZone("B", "rgb(0,160,0)");
  Zone c = ColouredZone("C", "rgb(0,0,255)");
  Zone d = ColouredZone("D", "rgb(200,0,200)");
  for (const Well& well : project.wells) {
    const bool middle = well.GetID() == project.wells[1].GetID();
    a.SetDepth(well.GetID(), 400);
    if (!middle) b.SetDepth(well.GetID(), 600);
    c.SetDepth(well.GetID(), 800);
    d.SetDepth(well.GetID(), 200);
  }
  b.SetDepth(project.wells[1].GetID(), kNullDepth);
  project.zones = {a, b, c, d};
  AddColumn(project.wells[0], 0, true, 0, 1000);
  AddColumn(project.wells[1], 0, true, 100, 1100);
  AddColumn(project.wells[2], 0, true, 0, 1000);
  model.AddZoneFlag(gone.GetID(), true);
  model.AddZoneFlag(a.GetID(), true);
  model.AddZoneFlag(b.GetID(), true);
  model.AddZoneFlag(c.GetID(), false);
  model.AddZoneFlag(d.GetID(), true);
  ASSERT_EQ(model.columns[1].plot.marks.size(), 5u);
  EXPECT_EQ(model.columns[1].plot.marks[1].zoneId, a.GetID());

  // Flattened on A: the middle well (100 to 1100) moves down by 25, and every
  // line of a zone at one depth everywhere runs level.
  ASSERT_TRUE(model.FlattenOnZone(a.GetID()));
  EXPECT_EQ(model.columns[1].yShift, 25);
  model.Draw();
  const wxImage image = SectionImage(model);
  ASSERT_EQ(image.GetWidth(), 690);
  for (int x : {235, 465}) {
    SCOPED_TRACE(x);
    EXPECT_TRUE(HasColour(image, x, 200, kRed));
    EXPECT_TRUE(HasColour(image, x, 150, kMagenta));
    EXPECT_TRUE(IsWhite(image, x, 250));  // B: missing in the middle well
    EXPECT_TRUE(IsWhite(image, x, 300));  // C: hidden
    EXPECT_TRUE(IsWhite(image, x, 175));  // nothing between the zones
  }
  EXPECT_TRUE(messages.empty());

  // Without flattening the line of A falls from 200 to 175 across the gap.
  for (CrossSectionColumn& column : model.columns) column.yShift = 0;
  model.Draw();
  const wxImage level = SectionImage(model);
  EXPECT_TRUE(HasColour(level, 235, 187, kRed, 90));
  EXPECT_TRUE(IsWhite(level, 235, 200));
}

// Plots that cannot be drawn are told once, take no part in lines or in the
// flattening, and the others are drawn as usual.
TEST_F(CrossSectionModelTest, RefusedPlotsAreLeftOutOfLinesAndFlattening) {
  Zone a = ColouredZone("A", "rgb(255,0,0)");
  for (const Well& well : project.wells) a.SetDepth(well.GetID(), 400);
  project.zones = {a};
  AddColumn(project.wells[0], 0);
  AddColumn(project.wells[1], 0, true, 200, 1200);
  AddColumn(project.wells[2], 0, true, 0, 1000);
  model.AddZoneFlag(a.GetID(), true);
  model.Draw();
  // The last two ranges become impossible. Their plots keep the ranges of
  // the drawing before, where A lay at 150 and 200 (and 200 in the first).
  model.columns[1].plot.customTop = 900;
  model.columns[1].plot.customBottom = 100;
  model.columns[2].plot.customTop = 500;
  model.columns[2].plot.customBottom = 500;
  for (int i : {1, 2}) model.columns[i].plot.ready = false;
  ASSERT_TRUE(model.FlattenOnZone(a.GetID()));
  for (const CrossSectionColumn& column : model.columns) EXPECT_EQ(column.yShift, 0);
  model.Draw();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].Contains("Top depth must be less than bottom depth.")) << messages[0];
  const wxImage image = SectionImage(model);
  // No line leaves the drawn well: the gaps are white from top to bottom.
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x : {235, 465}) ASSERT_TRUE(IsWhite(image, x, y)) << x << ", " << y;
  EXPECT_TRUE(HasColour(image, 120, 200, kRed));  // the drawn well's own mark
}

// No column, no picture. A section wider than any bitmap is drawn all the
// same: only the part asked for is ever drawn.
TEST_F(CrossSectionModelTest, EmptySectionsHaveNoPictureAndWideOnesDraw) {
  model.Draw();
  EXPECT_FALSE(SectionImage(model).IsOk());
  EXPECT_EQ(model.SectionSize(), wxSize(0, 0));
  EXPECT_EQ(model.GetHeight(), 10);
  EXPECT_EQ(model.totalWidth, 0);
  EXPECT_TRUE(messages.empty());

  // 80 plots of 410 pixels: 34,400 pixels across.
  project.templates[0].tracks[0].Width = 400;
  for (int i = 0; i < 80; ++i) AddColumn(project.wells[i % 3], 0);
  model.Draw();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(model.SectionSize().x, 80 * 430);
  const wxRect last(wxPoint(static_cast<int>(model.columns.back().x), 0), wxSize(410, 500));
  wxBitmap part(last.GetSize());
  model.RenderPart(part, last, 1, 1, false);
  const wxImage image = part.ConvertToImage();
  // The last track's frame, 100 pixels down its left edge.
  EXPECT_TRUE(HasColour(image, 0, 200, *wxBLACK));
  EXPECT_TRUE(IsWhite(image, 200, 200));
}

// Adding logs moves them in memory and deleting removes them: the columns
// find their log again by id, or plot none, before anything reads it.
TEST_F(CrossSectionModelTest, ColumnsFollowTheirLogsThroughProjectChanges) {
  AddColumns(0);
  model.Draw();
  std::vector<LasLog>& logs = project.wells[1].logs;
  for (int i = 0; i < 20; ++i) logs.push_back(RangeLog("more", 0, 100));
  project.wells.insert(project.wells.begin(), Well("W0"));
  model.LayoutColumns();
  EXPECT_EQ(model.columns[1].plot.log, &project.wells[2].logs[0]);
  EXPECT_TRUE(model.columns[1].plot.ready);

  project.wells[2].logs.erase(project.wells[2].logs.begin());
  EXPECT_GT(model.GetHeight(), 10);
  EXPECT_EQ(model.columns[1].plot.log, nullptr);
  EXPECT_FALSE(model.columns[1].plot.ready);
  model.Draw();
  EXPECT_TRUE(SectionImage(model).IsOk());
}

// Odd inputs with a fixed seed: ranges upside down or far away, missing and
// null depths, zones gone, logs gone. Every drawing either gives a bitmap of
// the section's size or none, and no shift leaves the largest bitmap.
TEST_F(CrossSectionModelTest, OddSectionsNeverBreakTheDrawing) {
  std::mt19937 random(14);
  auto pick = [&random](std::vector<double> values) {
    return values[std::uniform_int_distribution<size_t>(0, values.size() - 1)(random)];
  };
  for (int round = 0; round < 25; ++round) {
    SCOPED_TRACE(round);
    project = Wells({{0, 1000}, {100, 1100}, {0, 1000}});
    project.zones.clear();
    for (int z = 0; z < 3; ++z) {
      Zone zone = ColouredZone(wxString::Format("Z%d", z), "rgb(10,20,30)");
      for (const Well& well : project.wells)
        if (random() % 4) zone.SetDepth(well.GetID(), pick({kNullDepth, -5e6, 0, 450, 999, 1e9}));
      project.zones.push_back(zone);
    }
    model.columns.clear();
    model.ClearZoneFlags();
    const int count = static_cast<int>(random() % 5);
    for (int c = 0; c < count; ++c) {
      const bool custom = random() % 2;
      AddColumn(project.wells[random() % 3], static_cast<int>(random() % 2), custom,
                pick({0, 500, 1000, -1e7}), pick({0, 600, 1000, 1e6}));
    }
    for (const Zone& zone : project.zones) model.AddZoneFlag(zone.GetID(), random() % 2);
    if (random() % 3 == 0) project.zones.erase(project.zones.begin());
    if (random() % 3 == 0) project.wells[random() % 3].logs.clear();
    if (random() % 2)
      model.FlattenOnDepth(pick({kNullDepth, 0, 500, 1e9, -1e9}));
    else if (!project.zones.empty())
      model.FlattenOnZone(project.zones[0].GetID());
    for (const CrossSectionColumn& column : model.columns) EXPECT_TRUE(ShiftFits(column.yShift));
    messages.clear();
    model.Draw();
    if (model.columns.empty()) {
      EXPECT_EQ(model.SectionSize(), wxSize(0, 0));
    } else {
      EXPECT_EQ(model.SectionSize().x, static_cast<int>(model.totalWidth));
      EXPECT_EQ(model.SectionSize().y, static_cast<int>(model.GetHeight()));
      wxBitmap corner(300, 300);
      model.RenderPart(corner, wxRect(0, 0, 300, 300), 1, 1, true);
      model.RenderPart(corner, wxRect(50, 100, 300, 300), 0.5, 0.25, true);
    }
  }
}

namespace {

// Three tall wells (1700 pixels each: tiles of 512 meet in every column)
// with two zones, drawn through the picture store.
class SectionPicturesTest : public CrossSectionModelTest {
 protected:
  void SetUp() override {
    CrossSectionModelTest::SetUp();
    project = Wells({{0, 3000}, {100, 3100}, {0, 3000}});
    for (Template& t : project.templates) {
      t.ShowTitle = true;
      t.tracks[0].curves.push_back(Curve("GR", 0, 100, "rgb(0,0,200)"));
      t.tracks[0].curves[0].LineType = 2;
      t.tracks[0].curves[0].GridY.Macro.Shown = true;
      t.tracks[0].curves[0].GridY.Macro.Step = 100;
      t.tracks[0].curves[0].GridY.Macro.LabelShown = true;
      t.tracks[0].nCurve = 1;
    }
    for (Well& well : project.wells)
      for (double& value : well.logs[0].curves[1].samples) value = 50 + 40 * std::sin(value * 0.37);
    Zone a = ColouredZone("A", "rgb(255,0,0)"), b = ColouredZone("B", "rgb(0,160,0)");
    for (size_t i = 0; i < project.wells.size(); ++i) {
      a.SetDepth(project.wells[i].GetID(), 900 + 100.0 * i);
      b.SetDepth(project.wells[i].GetID(), 2000);
    }
    project.zones = {a, b};
    for (int i = 0; i < 3; ++i) AddColumn(project.wells[i], i % 2);
    for (const Zone& zone : project.zones) model.AddZoneFlag(zone.GetID(), true);
    model.Draw();
  }
  // The part through the store and drawn directly, which must agree.
  wxImage Through(const wxRect& area, double scale, bool keep) {
    wxBitmap part(area.GetSize());
    model.RenderPart(part, area, scale, scale, keep);
    return part.ConvertToImage();
  }
  static int Differences(const wxImage& a, const wxImage& b) {
    int count = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
      for (int x = 0; x < a.GetWidth(); ++x) count += Pixel(a, x, y) != Pixel(b, x, y);
    return count;
  }
};

}  // namespace

// Tiles put together show what one drawing of the same part shows, across
// their seams, at any scale.
TEST_F(SectionPicturesTest, TilesShowWhatADirectDrawingShows) {
  struct Case {
    double scale;
    wxRect area;
  };
  for (const Case& c : {Case{1, {0, 300, 700, 900}}, Case{1, {250, 1000, 450, 700}},
                        Case{0.5, {0, 0, 345, 900}}, Case{2, {430, 900, 700, 800}}}) {
    SCOPED_TRACE(c.scale);
    const wxImage direct = Through(c.area, c.scale, false);
    const wxImage tiled = Through(c.area, c.scale, true);
    EXPECT_EQ(Differences(direct, tiled), 0);
    EXPECT_TRUE(HasInk(tiled, 0, 0, c.area.width - 1, c.area.height - 1));
  }
  EXPECT_GT(model.pictures.tilesDrawn, 0);
  EXPECT_TRUE(messages.empty());
}

// A flattening and a new order of the wells draw no tile: the columns'
// pictures are moved, and the section shows as a fresh drawing would.
TEST_F(SectionPicturesTest, FlatteningAndANewOrderMovePicturesOnly) {
  const wxRect view(0, 0, 900, 1800);
  Through(view, 1, true);
  const long drawn = model.pictures.tilesDrawn;
  ASSERT_GT(drawn, 0);

  ASSERT_TRUE(model.FlattenOnZone(project.zones[0].GetID()));
  ASSERT_NE(model.columns[2].yShift, 0);
  model.Draw();
  const wxImage flattened = Through(view, 1, true);
  EXPECT_EQ(model.pictures.tilesDrawn, drawn);
  EXPECT_EQ(Differences(flattened, Through(view, 1, false)), 0);

  std::swap(model.columns[0], model.columns[2]);
  model.RebuildWellTopMarks();
  model.Draw();
  const wxImage reordered = Through(view, 1, true);
  EXPECT_EQ(model.pictures.tilesDrawn, drawn);
  EXPECT_EQ(Differences(reordered, Through(view, 1, false)), 0);
}

// A change to one well's plot draws that column again and no other, also
// when its samples are edited in place.
TEST_F(SectionPicturesTest, AChangedColumnAloneIsDrawnAgain) {
  const wxRect view(0, 0, 900, 1800);
  Through(view, 1, true);
  auto tilesOf = [&](const CrossSectionColumn& column) {
    const wxRect rect = model.ColumnRect(column, 1, 1).Intersect(view);
    const int side = ColumnPictures::kTileSide;
    return long((rect.width + side - 1) / side) * ((rect.height + side - 1) / side);
  };

  long drawn = model.pictures.tilesDrawn;
  model.columns[1].plot.plotTemplate.tracks[0].curves[0].Color = "rgb(200,0,200)";
  model.Draw();
  Through(view, 1, true);
  EXPECT_EQ(model.pictures.tilesDrawn - drawn, tilesOf(model.columns[1]));

  drawn = model.pictures.tilesDrawn;
  std::vector<double>& gr = project.wells[2].logs[0].curves[1].samples;
  for (double& value : gr) value = 95;
  model.Draw();
  const wxImage edited = Through(view, 1, true);
  EXPECT_EQ(model.pictures.tilesDrawn - drawn, tilesOf(model.columns[2]));
  // The edited curve, dashed, stands at 95 of 100 across its 200 pixel
  // track.
  const int x = static_cast<int>(model.columns[2].x) + 190;
  int blue = 0;
  for (int y = 505; y < 545; ++y) blue += HasColour(edited, x, y, wxColour(0, 0, 200), 90);
  EXPECT_GT(blue, 10);

  drawn = model.pictures.tilesDrawn;
  model.Draw();
  Through(view, 1, true);
  EXPECT_EQ(model.pictures.tilesDrawn, drawn);
}

// Side by side, logs of one name are told apart by their wells.
TEST_F(SectionPicturesTest, EachColumnsTitleNamesItsWellAndLog) {
  project.wells[1].logs[0].SetName("L1");
  model.Draw();
  std::vector<wxString> titles;
  for (const CrossSectionColumn& column : model.columns) titles.push_back(column.plot.title);
  EXPECT_EQ(titles, (std::vector<wxString>{"W1 - L1", "W2 - L1", "W3 - L3"}));
  // Drawn centred over the column: wider than the log's name alone.
  const wxImage top = Through(wxRect(0, 0, 230, 60), 1, true);
  const auto wide = TextSize("W1 - L1", 14), narrow = TextSize("L1", 14);
  const int centre = 20 + 105;
  const int beyond = static_cast<int>(centre - (narrow.first + wide.first) / 4);
  EXPECT_TRUE(HasInk(top, beyond - 3, 10, beyond + 3, 10 + static_cast<int>(wide.second)));
}

// A column whose log lacks its template's depth curve is no untitled gap:
// it names its well and log and says why nothing more is drawn.
TEST_F(SectionPicturesTest, AColumnWithoutItsDepthCurveSaysWhy) {
  model.columns[1].plot.plotTemplate.AxisY = "NODEPTH";
  model.Draw();
  const PlotObject& plot = model.columns[1].plot;
  EXPECT_FALSE(plot.ready);
  EXPECT_EQ(plot.notDrawnReason, "Not drawn: the log has no depth curve NODEPTH.");
  EXPECT_TRUE(model.columns[0].plot.notDrawnReason.empty());
  const int left = static_cast<int>(model.columns[1].x);
  const wxImage top = Through(wxRect(left, 0, 200, 60), 1, true);
  const auto title = TextSize("W2 - L2", 14);
  EXPECT_TRUE(
      HasInk(top, 5, 10, 5 + static_cast<int>(title.first), 10 + static_cast<int>(title.second)));
  EXPECT_TRUE(HasInk(top, 5, 15 + static_cast<int>(title.second), 100, 59));
}
