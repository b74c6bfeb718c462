#include "myCrossView.h"

#include <wx/dc.h>

#include <algorithm>
#include <cmath>

#include "myStravik.h"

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
  image = model.GetBitmap();
  const int width = image.IsOk() ? image.GetWidth() : 0;
  const int height = image.IsOk() ? image.GetHeight() : 0;
  SetScrollbars(kPixelsPerUnit, kPixelsPerUnit, Units((width / kPixelsPerUnit) * zoomX),
                Units((height / kPixelsPerUnit) * zoomY), 0, 0);
}

void myCrossView::Reset() {
  model.ClearZoneFlags();
  model.columns.clear();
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

void myCrossView::OnDraw(wxDC& dc) {
  if (model.columns.empty() || !image.IsOk()) return;
  int unitsX = 0, unitsY = 0;
  GetViewStart(&unitsX, &unitsY);
  const wxRect part =
      myStravik::VisibleImageRect(image.GetSize(), unitsX, unitsY, GetClientSize(), zoomX, zoomY);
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
