// The scrolled, zoomable view of a cross section: owns the section model and
// paints the part of the section in view at its zoom, from the pictures the
// columns keep. Columns off screen cost nothing, and no picture of the whole
// section is ever made.
#pragma once

#include <wx/bitmap.h>
#include <wx/scrolwin.h>

#include "CrossSectionModel.h"

class myCrossView : public wxScrolledWindow {
 public:
  explicit myCrossView(wxWindow* parent);
  ~myCrossView() override;

  // Lays the section out again and draws the pictures of the columns in
  // view; the page asks for the repaint.
  void Redraw();
  // Empties the model and its kept pictures; the zoom stays.
  void Reset();
  // Factors below 0.1 are ignored.
  void SetZoom(double zx, double zy);
  // True when the section on show has columns to draw and export.
  bool HasPicture() const;
  // The part of the section in view, in pixels of the section at the zoom.
  wxRect VisibleArea() const;

  void OnDraw(wxDC& dc) override;

  static constexpr int kPixelsPerUnit = 20;

  CrossSectionModel model;
  double zoomX = 1.0;
  double zoomY = 1.0;
  // How many times the section was laid out and drawn by Redraw.
  int redraws = 0;

 private:
  // The paint's piece of the view, kept between paints.
  wxBitmap viewPart;
};
