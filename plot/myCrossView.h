// The scrolled, zoomable view of a cross section: owns the section model,
// keeps the image it drew last and paints only the visible part of it.
#pragma once

#include <wx/bitmap.h>
#include <wx/scrolwin.h>

#include "CrossSectionModel.h"

class myCrossView : public wxScrolledWindow {
 public:
  explicit myCrossView(wxWindow* parent);
  ~myCrossView() override;

  // Draws the whole section again and takes its image.
  void Redraw();
  // Empties the model; the last image and the zoom stay.
  void Reset();
  // Factors below 0.1 are ignored.
  void SetZoom(double zx, double zy);
  wxBitmap GetBitmap() const { return image; }
  // True when the section on show has an image that can be exported.
  bool HasPicture() const { return !model.columns.empty() && image.IsOk(); }

  void OnDraw(wxDC& dc) override;

  static constexpr int kPixelsPerUnit = 20;

  CrossSectionModel model;
  double zoomX = 1.0;
  double zoomY = 1.0;
  wxBitmap image;
  wxBitmap visiblePart;
};
