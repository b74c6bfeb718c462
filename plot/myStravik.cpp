#include "myStravik.h"

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "CompPackage.h"
#include "LasLog.h"
#include "Template.h"

namespace {

// Whole scroll units for a length in image pixels; a length that is not a
// number (a template never measured) takes none.
int Units(double pixels, double zoom) {
  const double units = pixels / myStravik::kPixelsPerUnit * zoom;
  if (!std::isfinite(units) || units <= 0) return 0;
  return static_cast<int>(std::min(units, 1e6));
}

}  // namespace

myStravik::myStravik(wxWindow* parent) {
  SetBackgroundColour(*wxWHITE);
  Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL, "panel");
  Reset();
}

myStravik::~myStravik() = default;

void myStravik::SetLog(const LasLog* log) {
  plot.log = log;
  plot.marks.clear();
  plot.ready = false;
  tracksDirty = true;
}

void myStravik::SetPackage(CompPackage package) {
  plot.SetPackage(std::move(package));
  tracksDirty = true;
}

void myStravik::SetTemplate(Template plotTemplate) {
  tracksDirty = true;
  plot.plotTemplate = std::move(plotTemplate);
  plot.ready = false;
}

void myStravik::AddWellTop(int zoneId, int lineWidth, int lineStyle, bool shown, wxString name,
                           double depth, wxString colour) {
  plot.AddMark(zoneId, lineWidth, lineStyle, shown, std::move(name), depth, std::move(colour));
  marksDirty = true;
}

void myStravik::Redraw() {
  plot.tracksDirty = tracksDirty;
  plot.marksDirty = marksDirty;
  // The canvas lets go of the last image, so that the plot draws the new
  // one over it in place rather than into a fresh copy.
  image = wxBitmap();
  visiblePart = wxBitmap();
  plot.Render();
  image = plot.GetBitmap();
  zoomedViewStale = true;
  SetScrollExtent();
  Refresh(true);
  tracksDirty = false;
  marksDirty = false;
}

void myStravik::SetZoom(double zx, double zy) {
  if (zx < 0.1 || zy < 0.1) return;
  // The image pixel at the middle of the view, to be brought back there.
  int unitsX = 0, unitsY = 0;
  GetViewStart(&unitsX, &unitsY);
  const wxSize client = GetClientSize();
  const double middleX = (unitsX * kPixelsPerUnit + client.x * 0.5) / zoomX;
  const double middleY = (unitsY * kPixelsPerUnit + client.y * 0.5) / zoomY;
  zoomX = zx;
  zoomY = zy;
  zoomedViewStale = true;
  // Measuring the plot again must not make a plot that was never rendered
  // look ready: the canvas would show an image of something else.
  const bool wasReady = plot.ready;
  plot.ComputeDepthRange();
  plot.ready = plot.ready && wasReady;
  SetScrollExtent();
  auto start = [](double middle, double zoom, int clientSide) {
    const double units = (middle * zoom - clientSide * 0.5) / kPixelsPerUnit;
    if (!std::isfinite(units) || units <= 0) return 0;
    return static_cast<int>(std::lround(std::min(units, 1e6)));
  };
  Scroll(start(middleX, zx, client.x), start(middleY, zy, client.y));
  Refresh(true);
}

void myStravik::Reset() {
  // Where the plot's messages go is the owner's choice, not plot state.
  PlotMessageHandler handler = plot.messageHandler;
  plot = PlotObject();
  plot.messageHandler = std::move(handler);
  zoomX = 1.0;
  zoomY = 1.0;
  tracksDirty = false;
  marksDirty = false;
  zoomedView = wxBitmap();
  zoomedViewStale = true;
  Refresh(true);
}

wxBitmap myStravik::GetBitmap() const { return plot.GetBitmap(); }

bool myStravik::HasPlot() const { return plot.ready && image.IsOk(); }

wxSize myStravik::ScrollUnits(const Template& t, double zoomX, double zoomY) {
  return wxSize(Units(t.Width, zoomX), Units(t.Height + t.PosY + 50, zoomY));
}

void myStravik::SetScrollExtent() {
  const wxSize units = ScrollUnits(plot.plotTemplate, zoomX, zoomY);
  SetScrollbars(kPixelsPerUnit, kPixelsPerUnit, units.x, units.y, 0, 0);
}

wxRect myStravik::VisibleImageRect(const wxSize& imageSize, int unitsX, int unitsY,
                                   const wxSize& clientSize, double zoomX, double zoomY) {
  int width = static_cast<int>(clientSize.x / zoomX + 5);
  int height = static_cast<int>(clientSize.y / zoomY + 5);
  const int left = static_cast<int>(unitsX * kPixelsPerUnit / zoomX);
  const int top = static_cast<int>(unitsY * kPixelsPerUnit / zoomY);
  width = std::min(width, imageSize.x - left);
  height = std::min(height, imageSize.y - top);
  if (width <= 0 || height <= 0 || left < 0 || top < 0) return wxRect();
  return wxRect(left, top, width, height);
}

void myStravik::OnDraw(wxDC& dc) {
  if (!HasPlot()) {
    int unitX = 0, unitY = 0;
    GetScrollPixelsPerUnit(&unitX, &unitY);
    if (unitX != 0 || unitY != 0) SetScrollbars(0, 0, 0, 0, 0, 0);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    return;
  }
  if (zoomX != 1.0 || zoomY != 1.0) {
    DrawZoomed(dc);
    return;
  }
  int unitsX = 0, unitsY = 0;
  GetViewStart(&unitsX, &unitsY);
  const wxRect part =
      VisibleImageRect(image.GetSize(), unitsX, unitsY, GetClientSize(), zoomX, zoomY);
  if (part.IsEmpty()) return;
  visiblePart = image.GetSubBitmap(part);
  // The dc's origin is the scroll position in screen pixels; scaled by the
  // zoom, the part's own image position lands at the top left of the view.
  double oldX = 1, oldY = 1;
  dc.GetUserScale(&oldX, &oldY);
  dc.SetUserScale(zoomX, zoomY);
  dc.DrawBitmap(visiblePart, part.x, part.y);
  dc.SetUserScale(oldX, oldY);
}

wxBitmap myStravik::RenderZoomed(const wxRect& canvasRect) {
  if (canvasRect.IsEmpty()) return wxBitmap();
  wxBitmap view(canvasRect.width, canvasRect.height);
  wxMemoryDC dc(view);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
  if (gc) {
    // Odd-width lines on whole image pixels cover whole zoomed pixels, as
    // they cover whole pixels of the image.
    gc->EnableOffset(true);
    gc->Translate(-canvasRect.x, -canvasRect.y);
    gc->Scale(zoomX, zoomY);
    plot.DrawScaled(gc.get(), std::max(zoomX, zoomY), canvasRect.y / zoomY,
                    canvasRect.GetBottom() / zoomY + 1);
  }
  gc.reset();
  dc.SelectObject(wxNullBitmap);
  return view;
}

void myStravik::DrawZoomed(wxDC& dc) {
  const wxSize client = GetClientSize();
  int unitsX = 0, unitsY = 0;
  GetViewStart(&unitsX, &unitsY);
  const wxRect extent(0, 0, static_cast<int>(std::ceil(image.GetWidth() * zoomX)),
                      static_cast<int>(std::ceil(image.GetHeight() * zoomY)));
  wxRect view(unitsX * kPixelsPerUnit, unitsY * kPixelsPerUnit, client.x, client.y);
  view.Intersect(extent);
  if (view.IsEmpty()) return;
  if (zoomedViewStale || !zoomedView.IsOk() || !zoomedViewRect.Contains(view)) {
    // Half a view more on every side, so that scrolling a little does not
    // draw the plot again; never the whole plot, which at a high zoom would
    // not fit in memory.
    wxRect around = view;
    around.Inflate(client.x / 2, client.y / 2);
    around.Intersect(extent);
    zoomedView = RenderZoomed(around);
    zoomedViewRect = around;
    zoomedViewStale = false;
  }
  if (zoomedView.IsOk()) dc.DrawBitmap(zoomedView, zoomedViewRect.x, zoomedViewRect.y);
}
