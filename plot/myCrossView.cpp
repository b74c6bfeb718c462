#include "myCrossView.h"

#include <wx/dc.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <cmath>

namespace {

// Whole scroll units for a length; a length that is not a number takes none.
int Units(double units) {
  if (!std::isfinite(units) || units <= 0) return 0;
  return static_cast<int>(std::min(units, 1e6));
}

}  // namespace

myCrossView::myCrossView(wxWindow* parent) {
  SetBackgroundColour(*wxWHITE);
  Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL, "panel");
}

myCrossView::~myCrossView() = default;

void myCrossView::Redraw() {
  ++redraws;
  model.Draw();
  const wxSize size = model.SectionSize();
  SetScrollbars(kPixelsPerUnit, kPixelsPerUnit, Units((size.x / kPixelsPerUnit) * zoomX),
                Units((size.y / kPixelsPerUnit) * zoomY), 0, 0);
  // The columns in view keep their whole pictures, so that a flattening or
  // a scroll up and down after this moves pictures instead of drawing.
  model.KeepColumnPictures(VisibleArea(), zoomX, zoomY);
}

void myCrossView::Reset() {
  model.ClearZoneFlags();
  model.columns.clear();
  // The pictures of a closed project are of no further use.
  model.pictures.Clear();
  ClearBackground();
  Refresh(true);
}

void myCrossView::SetZoom(double zx, double zy) {
  if (zx < 0.1 || zy < 0.1) return;
  zoomX = zx;
  zoomY = zy;
  // The layout also finds the columns' logs again, so measuring never reads
  // a log that has moved since the last drawing.
  model.LayoutColumns();
  const double height = model.GetHeight();
  SetScrollbars(kPixelsPerUnit, kPixelsPerUnit, Units(model.totalWidth / kPixelsPerUnit * zx),
                Units(height / kPixelsPerUnit * zy), 0, 0);
  Refresh(true);
}

bool myCrossView::HasPicture() const {
  const wxSize size = model.SectionSize();
  return !model.columns.empty() && size.x > 0 && size.y > 0;
}

wxRect myCrossView::VisibleArea() const {
  int unitsX = 0, unitsY = 0;
  GetViewStart(&unitsX, &unitsY);
  return wxRect(wxPoint(unitsX * kPixelsPerUnit, unitsY * kPixelsPerUnit), GetClientSize());
}

void myCrossView::OnDraw(wxDC& dc) {
  if (!HasPicture()) return;
  const wxRect visible = VisibleArea();
  // Only what the paint uncovers: a scroll moves the rest on screen.
  wxRect area = GetUpdateClientRect();
  if (area.IsEmpty()) area = wxRect(wxPoint(0, 0), visible.GetSize());
  area.Offset(visible.GetPosition());
  if (area.IsEmpty()) return;
  if (!viewPart.IsOk() || viewPart.GetWidth() < area.width || viewPart.GetHeight() < area.height)
    viewPart = wxBitmap(std::max(area.width, visible.width), std::max(area.height, visible.height));
  model.RenderPart(viewPart, area, zoomX, zoomY, true);
  wxMemoryDC source(viewPart);
  // The dc's origin is the scroll position: the part lands where it lies.
  dc.Blit(area.x, area.y, area.width, area.height, &source, 0, 0);
  source.SelectObject(wxNullBitmap);
}
