// The zoomable log-plot canvas: scroll extent, the part of the image painted,
// zoom limits, and what a blank canvas shows.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "PageHost.h"
#include "PlotFixtures.h"
#include "myStravik.h"

using namespace plotfixture;

namespace {

// A log whose GR ramps across the track, filled green from the left border to
// the curve: a picture with large areas whose position is easy to check.
LasLog RampLog() {
  return MakeLog(0, 1000, 5, {{"GR", [](double depth) { return depth / 10; }}});
}

Template RampTemplate() {
  Template t = MakeTemplate(100);
  TemplateTrack track = LogTrack(20, 500);
  AddCurve(track, Curve("GR", 0, 100, "rgb(0,0,255)"));
  AddArea(track, "$LEFT_BORDER", "GR", "rgb(0,160,0)");
  AddTrack(t, track);
  return t;
}

class CanvasTest : public testsupport::PageHostTest<myStravik> {
 protected:
  void SetUp() override {
    HostPage("canvas", wxSize(600, 400));
    canvas->plot.messageHandler = [this](const wxString& text, const wxString&) {
      messages.push_back(text);
    };
  }

  void Plot() {
    canvas->SetLog(&log);
    canvas->SetTemplate(RampTemplate());
    canvas->Redraw();
  }

  // What a paint of the canvas puts on its client area at the current
  // scroll position.
  wxImage Paint() {
    const wxSize client = canvas->GetClientSize();
    wxBitmap screen(client.x, client.y);
    wxMemoryDC dc(screen);
    dc.SetBackground(*wxRED_BRUSH);
    dc.Clear();
    canvas->DoPrepareDC(dc);
    canvas->OnDraw(dc);
    dc.SelectObject(wxNullBitmap);
    return screen.ConvertToImage();
  }

  LasLog log = RampLog();
  // The canvas is the hosted page.
  myStravik*& canvas = page;
  std::vector<wxString> messages;
};

// True when the image's pixels around (x, y) all share one colour, so a
// scaled copy must show that colour there whatever its smoothing.
bool Uniform(const wxImage& image, int x, int y) {
  if (x < 1 || y < 1 || x + 1 >= image.GetWidth() || y + 1 >= image.GetHeight()) return false;
  const wxColour centre = Pixel(image, x, y);
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (Pixel(image, x + dx, y + dy) != centre) return false;
  return true;
}

}  // namespace

TEST(CanvasGeometry, ScrollUnitsFollowTheTemplateAndZoom) {
  struct Case {
    double zoomX, zoomY;
    int across, down;
  };
  Template t;
  t.Width = 400;
  t.PosY = 100;
  t.Height = 1250;
  for (const Case& c : {Case{1.0, 1.0, 20, 70}, Case{1.2, 1.2, 24, 84}, Case{0.5, 2.0, 10, 140}}) {
    const wxSize units = myStravik::ScrollUnits(t, c.zoomX, c.zoomY);
    EXPECT_EQ(units.x, c.across) << c.zoomX;
    EXPECT_EQ(units.y, c.down) << c.zoomY;
  }
  t.Width = std::nan("");
  EXPECT_EQ(myStravik::ScrollUnits(t, 1, 1).x, 0);
}

TEST(CanvasGeometry, VisiblePartOfTheImage) {
  struct Case {
    const char* what;
    wxSize image;
    int unitsX, unitsY;
    double zoom;
    wxRect expected;
  };
  const Case cases[] = {
      {"zoomed in, scrolled", {2000, 2000}, 10, 5, 2.0, {100, 50, 305, 205}},
      {"at the origin", {2000, 2000}, 0, 0, 1.0, {0, 0, 605, 405}},
      {"cut at the image's right and bottom", {700, 500}, 5, 5, 1.0, {100, 100, 600, 400}},
      {"zoomed out", {2000, 2000}, 2, 0, 0.5, {80, 0, 1205, 805}},
      {"scrolled beyond the image", {300, 300}, 20, 0, 1.0, {}},
  };
  for (const Case& c : cases) {
    const wxRect got =
        myStravik::VisibleImageRect(c.image, c.unitsX, c.unitsY, {600, 400}, c.zoom, c.zoom);
    EXPECT_EQ(got, c.expected) << c.what;
  }
}

TEST_F(CanvasTest, PaintAtZoomOneIsTheImageItself) {
  Plot();
  ASSERT_TRUE(canvas->HasPlot());
  const wxImage image = canvas->GetBitmap().ConvertToImage();
  const wxImage screen = Paint();
  ASSERT_TRUE(image.IsOk());
  int compared = 0;
  for (int y = 0; y < screen.GetHeight() && y < image.GetHeight(); ++y)
    for (int x = 0; x < screen.GetWidth() && x < image.GetWidth(); ++x) {
      ASSERT_EQ(Pixel(screen, x, y), Pixel(image, x, y)) << x << "," << y;
      ++compared;
    }
  EXPECT_GT(compared, 100000);
}

TEST_F(CanvasTest, ZoomedAndScrolledPaintShowsTheMatchingPartScaled) {
  Plot();
  canvas->SetZoom(2.0, 2.0);
  canvas->Scroll(10, 50);
  int unitsX = 0, unitsY = 0;
  canvas->GetViewStart(&unitsX, &unitsY);
  ASSERT_EQ(unitsX, 10);
  ASSERT_EQ(unitsY, 50);

  const wxImage image = canvas->GetBitmap().ConvertToImage();
  const wxImage screen = Paint();
  int green = 0, checked = 0;
  for (int y = 1; y < screen.GetHeight(); y += 7)
    for (int x = 1; x < screen.GetWidth(); x += 7) {
      // Screen pixel (x, y) shows image pixel (100 + x / 2, 500 + y / 2).
      const int ix = 100 + x / 2, iy = 500 + y / 2;
      if (!Uniform(image, ix, iy)) continue;
      EXPECT_TRUE(HasColour(screen, x, y, Pixel(image, ix, iy), 8)) << ix << "," << iy;
      if (Pixel(image, ix, iy) == wxColour(0, 160, 0)) ++green;
      ++checked;
    }
  EXPECT_GT(green, 100);
  EXPECT_GT(checked, 1000);
  // The blue GR line runs through the view too.
  int blue = 0;
  for (int y = 0; y < screen.GetHeight(); ++y)
    for (int x = 0; x < screen.GetWidth(); ++x)
      if (HasColour(screen, x, y, wxColour(0, 0, 255), 40)) ++blue;
  EXPECT_GT(blue, screen.GetHeight());
  // The zoom changes the screen only: the image stays the plot at zoom 1.
  EXPECT_EQ(canvas->GetBitmap().GetSize(),
            wxSize(canvas->plot.ImageWidth(), canvas->plot.ImageHeight()));
}

// Zooming keeps the place in the middle of the view there, in and out, and
// never scrolls before the plot's start.
TEST_F(CanvasTest, ZoomKeepsTheMiddleOfTheView) {
  Plot();
  struct Case {
    double zoom;
    int scrollY;  // units before the zoom
  };
  const wxSize client = canvas->GetClientSize();
  for (const Case& c : {Case{2.0, 30}, Case{1.2, 40}, Case{1.0, 50}, Case{3.0, 100}}) {
    SCOPED_TRACE(c.zoom);
    canvas->Scroll(0, c.scrollY);
    int unitsX = 0, unitsY = 0;
    canvas->GetViewStart(&unitsX, &unitsY);
    const double before = (unitsY * 20 + client.y * 0.5) / canvas->zoomY;
    canvas->SetZoom(c.zoom, c.zoom);
    canvas->GetViewStart(&unitsX, &unitsY);
    // Within the half scroll unit the view moves in.
    EXPECT_NEAR((unitsY * 20 + client.y * 0.5) / c.zoom, before, 10.5 / c.zoom);
  }
  // Across as well, from a view scrolled to the right.
  canvas->SetZoom(2.0, 2.0);
  canvas->Scroll(10, 0);
  int unitsX = 0, unitsY = 0;
  canvas->GetViewStart(&unitsX, &unitsY);
  ASSERT_EQ(unitsX, 10);
  const double beforeX = (200 + client.x * 0.5) / 2.0;
  canvas->SetZoom(3.0, 3.0);
  canvas->GetViewStart(&unitsX, &unitsY);
  EXPECT_NEAR((unitsX * 20 + client.x * 0.5) / 3.0, beforeX, 10.5 / 3.0);

  // Zoomed out so far that the plot fits: the view starts at its top.
  canvas->SetZoom(0.2, 0.2);
  canvas->GetViewStart(&unitsX, &unitsY);
  EXPECT_EQ(unitsY, 0);
  EXPECT_EQ(unitsX, 0);
}

// At a zoom the plot is drawn again at that size: a text is as sharp as at
// zoom 1, not an enlarged copy of its pixels (blocks of one colour, or a blur).
TEST_F(CanvasTest, ZoomedTextIsDrawnAtTheZoom) {
  Template t = RampTemplate();
  t.tracks[0].PosX = 60;
  t.tracks[0].curves[0].GridY.Macro.Shown = true;
  t.tracks[0].curves[0].GridY.Macro.LabelShown = true;
  t.tracks[0].curves[0].GridY.Macro.Step = 100;
  canvas->SetLog(&log);
  canvas->SetTemplate(t);
  canvas->Redraw();
  const int zoom = 4;
  canvas->SetZoom(zoom, zoom);
  // The label "500" stands left of the track (x 60) on the line at y 725.
  const auto label = TextSize("500", 9);
  const int imageX = static_cast<int>(60 - label.first - 2), imageY = 725;
  canvas->Scroll(0, (imageY * zoom - 200) / 20);
  int unitsX = 0, unitsY = 0;
  canvas->GetViewStart(&unitsX, &unitsY);
  const wxImage screen = Paint();
  const int x0 = imageX * zoom, x1 = 58 * zoom;
  const int y0 = static_cast<int>((imageY - label.second / 2) * zoom) - unitsY * 20;
  const int y1 = static_cast<int>((imageY + label.second / 2) * zoom) - unitsY * 20;
  int ink = 0, grey = 0, mixedBlocks = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const int sum = screen.GetRed(x, y) + screen.GetGreen(x, y) + screen.GetBlue(x, y);
      if (sum < 3 * 128) ++ink;
      if (sum > 3 * 40 && sum < 3 * 215) ++grey;
    }
  // Blocks of zoom x zoom pixels that stand for one pixel of the image.
  for (int by = (y0 + unitsY * 20) / zoom; by < (y1 + unitsY * 20) / zoom; ++by)
    for (int bx = x0 / zoom; bx < x1 / zoom; ++bx) {
      const int sy = by * zoom - unitsY * 20, sx = bx * zoom;
      const wxColour first = Pixel(screen, sx, sy);
      bool mixed = false;
      for (int dy = 0; dy < zoom && !mixed; ++dy)
        for (int dx = 0; dx < zoom && !mixed; ++dx)
          mixed = !HasColour(screen, sx + dx, sy + dy, first, 12);
      if (mixed) ++mixedBlocks;
    }
  ASSERT_GT(ink, 200);
  EXPECT_LT(grey, ink / 2) << "blurred: " << grey << " grey pixels of " << ink;
  EXPECT_GT(mixedBlocks, 10) << "enlarged pixels";
}

TEST_F(CanvasTest, ZoomSetsTheScrollExtentWithoutRendering) {
  Plot();
  const wxBitmap before = canvas->GetBitmap();
  canvas->SetZoom(1.2, 1.2);
  EXPECT_TRUE(canvas->GetBitmap().IsSameAs(before));
  int unitX = 0, unitY = 0;
  canvas->GetScrollPixelsPerUnit(&unitX, &unitY);
  EXPECT_EQ(unitX, 20);
  EXPECT_EQ(unitY, 20);
  const wxSize units = myStravik::ScrollUnits(canvas->plot.plotTemplate, 1.2, 1.2);
  EXPECT_EQ(canvas->GetVirtualSize().y, units.y * 20);

  // Below 0.1 on either axis nothing changes.
  canvas->SetZoom(0.05, 1.0);
  EXPECT_DOUBLE_EQ(canvas->zoomX, 1.2);
  EXPECT_DOUBLE_EQ(canvas->zoomY, 1.2);
  canvas->SetZoom(0.1, 0.1);
  EXPECT_DOUBLE_EQ(canvas->zoomX, 0.1);
}

TEST_F(CanvasTest, ResetCanvasPaintsWhiteWithoutScrollBars) {
  Plot();
  canvas->SetZoom(2.0, 2.0);
  canvas->Reset();
  EXPECT_DOUBLE_EQ(canvas->zoomX, 1.0);
  EXPECT_FALSE(canvas->HasPlot());
  const wxImage screen = Paint();
  for (int y = 0; y < screen.GetHeight(); y += 11)
    for (int x = 0; x < screen.GetWidth(); x += 11) ASSERT_TRUE(IsWhite(screen, x, y));
  int unitX = 0, unitY = 0;
  canvas->GetScrollPixelsPerUnit(&unitX, &unitY);
  EXPECT_EQ(unitX, 0);
  EXPECT_EQ(unitY, 0);
}

TEST_F(CanvasTest, ZoomDoesNotShowAPlotThatWasNeverRendered) {
  Plot();
  LasLog other = MakeLog(0, 500, 5, {{"GR", Constant(10)}});
  canvas->SetLog(&other);
  canvas->SetZoom(1.2, 1.2);
  // The old image is not this log's picture.
  EXPECT_FALSE(canvas->HasPlot());
  canvas->Redraw();
  EXPECT_TRUE(canvas->HasPlot());
}

TEST_F(CanvasTest, SettersMarkTheLayersForTheNextRedraw) {
  Plot();
  EXPECT_FALSE(canvas->tracksDirty);
  canvas->AddWellTop(7, 2, 0, true, "TOP A", 500, "rgb(255,0,0)");
  EXPECT_TRUE(canvas->marksDirty);
  EXPECT_FALSE(canvas->tracksDirty);
  ASSERT_EQ(canvas->plot.marks.size(), 1u);
  canvas->Redraw();
  EXPECT_FALSE(canvas->marksDirty);
  // A new log takes the old log's marks away.
  canvas->SetLog(&log);
  EXPECT_TRUE(canvas->plot.marks.empty());
  EXPECT_TRUE(canvas->tracksDirty);
  EXPECT_FALSE(canvas->plot.ready);
}
