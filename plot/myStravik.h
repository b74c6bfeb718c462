// The scrolled, zoomable view of one log plot: renders the plot into a bitmap
// on request and paints only the visible part of it, scaled by the zoom.
#pragma once

#include <wx/bitmap.h>
#include <wx/scrolwin.h>

#include "PlotObject.h"

class CompPackage;
class LasLog;
class Project;
class Template;

class myStravik : public wxScrolledWindow {
 public:
  explicit myStravik(wxWindow* parent);
  ~myStravik() override;

  // The log stays owned by the project; nullptr plots no log at all.
  void SetLog(const LasLog* log);
  void SetPackage(CompPackage package);
  void SetTemplate(Template plotTemplate);
  void AddWellTop(int zoneId, int lineWidth, int lineStyle, bool shown, wxString name, double depth,
                  wxString colour);
  void Redraw();
  // Factors below 0.1 are ignored. The depth (and the place across) at the
  // middle of the view stays there.
  void SetZoom(double zx, double zy);
  void Reset();
  wxBitmap GetBitmap() const;
  // True while the canvas shows a plot that was rendered and can be exported.
  bool HasPlot() const;

  // Paints on a device context prepared for the scroll position.
  void OnDraw(wxDC& dc) override;

  // The part of an image of imageSize, in image pixels, that a client area
  // of clientSize shows at the scroll position (unitsX, unitsY): a margin of
  // 5 pixels, cut at the image's edges. Empty when scrolled beyond it.
  static wxRect VisibleImageRect(const wxSize& imageSize, int unitsX, int unitsY,
                                 const wxSize& clientSize, double zoomX, double zoomY);
  // Scroll units across and down that a plot of that template takes.
  static wxSize ScrollUnits(const Template& t, double zoomX, double zoomY);
  // The plot drawn at the zoom over the rectangle of the canvas (in canvas
  // pixels, the image's pixels times the zoom): lines and texts drawn at that
  // size, not an enlarged picture of them.
  wxBitmap RenderZoomed(const wxRect& canvasRect);

  static constexpr int kPixelsPerUnit = 20;

  double zoomX = 1.0;
  double zoomY = 1.0;
  // Kept for the owning page; the canvas does not read it.
  const Project* project = nullptr;
  PlotObject plot;
  wxBitmap image;
  wxBitmap visiblePart;
  // Handed to the plot's own flags at the next Redraw.
  bool tracksDirty = false;
  bool marksDirty = false;

 private:
  void SetScrollExtent();
  // Shows the plot at a zoom other than 1: a part of it around the view,
  // drawn at the zoom, kept while the view moves within it.
  void DrawZoomed(wxDC& dc);

  wxBitmap zoomedView;
  wxRect zoomedViewRect;
  bool zoomedViewStale = true;
};
