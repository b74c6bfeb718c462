// The log plot of one well: one log drawn through a template, with its
// completion package and well-top marks, rendered into a bitmap.
#pragma once

#include <wx/bitmap.h>
#include <wx/string.h>

#include <functional>
#include <vector>

#include "CompPackage.h"
#include "Template.h"
#include "WellTopMark.h"

class LasLog;
class Project;
class wxGraphicsContext;
class wxRect2DDouble;

// Shows a renderer message to the user: the text and the box's caption. The
// page that owns the plot supplies it; without one a message box is shown.
using PlotMessageHandler = std::function<void(const wxString& text, const wxString& caption)>;

class PlotObject {
 public:
  PlotObject();
  ~PlotObject();
  PlotObject(const PlotObject&) = default;
  PlotObject& operator=(const PlotObject&) = default;

  void Reset();
  void SetPackage(CompPackage newPackage);
  void AddMark(int zoneId, int lineWidth, int lineStyle, bool shown, wxString name, double depth,
               wxString colour);
  double GetMinTrackPosX() const;
  void ComputeDepthRange();
  void Render();
  void DrawTracks();
  wxBitmap GetBitmap() const { return image; }

  void DrawAreas(wxGraphicsContext* gc);
  void DrawWellTops(wxGraphicsContext* gc);
  void DrawTrackData(wxGraphicsContext* gc);
  void DrawCurveScale(wxGraphicsContext* gc, int track, int curve);
  // Draws the plot, as the image shows it, on a context whose user space is
  // the image's pixels, scaled by the caller to scale device pixels per image
  // pixel: the plot drawn again at a zoom, sharp. Only the image rows from
  // top to bottom need to come out right (the part the caller shows).
  // Nothing when the plot is not ready; the rendering has shown its
  // messages already.
  void DrawScaled(wxGraphicsContext* gc, double scale, double top, double bottom);
  // Draws the white ground and the track layer of the part of the plot
  // image that lies in area (plot-image pixels) onto gc, whose transform
  // takes plot-image pixels to its target at scale target rows to an image
  // pixel. Curves and fills are reduced to the target's pixel rows and what
  // lies outside the area is left out, so a part costs what it shows. Its
  // messages are not shown: TakeDrawingMessages gives them.
  void DrawTrackPart(wxGraphicsContext* gc, const wxRect2DDouble& area, double scale);
  // The messages that drawing the plot as it now stands gives (a template
  // refused by ComputeDepthRange, logarithmic scales without room for
  // grids), each once, taken from the plot: the caller shows them.
  std::vector<std::pair<wxString, wxString>> TakeDrawingMessages();

  bool ready = false;
  const Project* project = nullptr;
  const LasLog* log = nullptr;
  Template plotTemplate;
  CompPackage package;
  std::vector<WellTopMark> marks;
  wxBitmap image;
  wxBitmap trackLayer;
  bool tracksDirty = true;
  bool marksDirty = true;
  bool useCustomDepth = false;
  double customTop = 0;
  double customBottom = 0;
  // Where the messages of a rendering go; empty shows message boxes.
  PlotMessageHandler messageHandler;
  // The title drawn above the tracks when the template shows one; empty
  // draws the log's name.
  wxString title;
  // Why the plot cannot be drawn where it has no picture to show otherwise
  // (the log lacks the template's depth curve); empty when it can be.
  wxString notDrawnReason;

  // Pixel size of the plot image for the current template.
  int ImageWidth() const;
  int ImageHeight() const;

 private:
  void QueueMessage(const wxString& text, const wxString& caption);
  void ShowQueuedMessages();
  void DrawCurve(wxGraphicsContext* gc, int track, int curve);
  void DrawCompletion(wxGraphicsContext* gc, int track);
  void DrawValueGrid(wxGraphicsContext* gc, int track, int curve, bool macro);
  void DrawDepthGrid(wxGraphicsContext* gc, int track, int curve);

  wxString TitleText() const;
  // The samples [first, last) of a depth curve drawn from depthTop to
  // depthBottom down the plot whose rows can reach the image rows from top
  // to bottom: all of them unless the depths only ever grow.
  std::pair<size_t, size_t> SamplesReaching(const std::vector<double>& depths, double depthTop,
                                            double depthBottom, double top, double bottom) const;
  // Whether a text whose top left corner may lie anywhere from (left, top)
  // to (right, bottom) can reach the drawn part, given its point size.
  bool TextMayShow(double left, double top, double right, double bottom, int pointSize) const;

  // The part of the plot image a drawing must get right and the height of
  // its pixel rows in image pixels (1 / its scale); the whole image at one
  // row a pixel outside DrawScaled and DrawTrackPart.
  struct DrawWindow {
    double left = -1e300;
    double top = -1e300;
    double right = 1e300;
    double bottom = 1e300;
    double rowHeight = 1.0;
  };
  DrawWindow window;
  // Messages gathered while a plot is drawn, shown once each at its end.
  std::vector<std::pair<wxString, wxString>> pendingMessages;
};
