#include "myStravik.h"

#include <wx/dc.h>

#include <algorithm>
#include <cmath>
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
  SetScrollExtent();
  Refresh(true);
  tracksDirty = false;
  marksDirty = false;
}

void myStravik::SetZoom(double zx, double zy) {
  if (zx < 0.1 || zy < 0.1) return;
  zoomX = zx;
  zoomY = zy;
  // Measuring the plot again must not make a plot that was never rendered
  // look ready: the canvas would show an image of something else.
  const bool wasReady = plot.ready;
  plot.ComputeDepthRange();
  plot.ready = plot.ready && wasReady;
  SetScrollExtent();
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
