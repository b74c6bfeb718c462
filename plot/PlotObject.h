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

  // Device pixels per image pixel of the drawing under way, and the image
  // rows it must get right.
  double drawScale = 1.0;
  double drawTop = -1e9;
  double drawBottom = 1e9;
  // Messages gathered while a plot is drawn, shown once each at its end.
  std::vector<std::pair<wxString, wxString>> pendingMessages;
};
