// Small logs, templates and renders for the plot tests.
#pragma once

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/filedlg.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/testing.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "LasLog.h"
#include "ModalSupport.h"
#include "PlotFunctions.h"
#include "PlotObject.h"
#include "Template.h"

namespace plotfixture {

using CurveFunction = std::function<double(double depth)>;

// A loaded log with DEPT from top to bottom in steps, and one curve per
// function of depth.
inline LasLog MakeLog(double top, double bottom, double step,
                      const std::vector<std::pair<wxString, CurveFunction>>& curves) {
  LasLog log;
  log.SetName("TEST-1");
  log.AddCurve("DEPT");
  for (const auto& curve : curves) log.AddCurve(curve.first);
  const int rows = static_cast<int>((bottom - top) / step + 0.5) + 1;
  for (int i = 0; i < rows; ++i) {
    const double depth = top + i * step;
    log.curves[0].samples.push_back(depth);
    for (size_t c = 0; c < curves.size(); ++c)
      log.curves[c + 1].samples.push_back(curves[c].second(depth));
  }
  log.UpdateMinMax();
  log.loaded = true;
  return log;
}

inline CurveFunction Constant(double value) {
  return [value](double) { return value; };
}

// A loaded template with no tracks, tracks at PosY 100.
inline Template MakeTemplate(double scale) {
  Template t;
  t.loaded = true;
  t.PosY = 100;
  t.Scale = scale;
  t.AxisY = "DEPT";
  t.ShowTitle = false;
  t.ZoneNamePosition = 0;
  return t;
}

inline TemplateTrack LogTrack(double posX, double width) {
  TemplateTrack track = Template::NewLogTrack();
  track.PosX = posX;
  track.Width = width;
  track.BorderLineWidth = 1;
  track.BorderLineColor = "rgb(0,0,0)";
  track.HeaderFontSize = 9;
  return track;
}

inline TemplateTrack CompletionTrack(double posX, double width, double widthComp) {
  TemplateTrack track = Template::NewCompletionTrack();
  track.PosX = posX;
  track.Width = width;
  track.WidthComp = widthComp;
  track.BorderLineWidth = 1;
  track.BorderLineColor = "rgb(0,0,0)";
  return track;
}

// A curve without any grid layer shown.
inline TemplateCurve Curve(const wxString& name, double minimum, double maximum,
                           const wxString& colour) {
  TemplateCurve curve;
  curve.NameX = name;
  curve.NameY = "DEPT";
  curve.Color = colour;
  curve.LineWidth = 1;
  curve.LineType = 0;
  curve.ScaleXMin = minimum;
  curve.ScaleXMax = maximum;
  for (GridLineStyle* layer :
       {&curve.GridX.Micro, &curve.GridX.Macro, &curve.GridY.Micro, &curve.GridY.Macro}) {
    layer->Shown = false;
    layer->Step = 1;
    layer->LineColor = "rgb(0,0,0)";
    layer->LineWidth = 1;
    layer->LabelShown = false;
  }
  return curve;
}

inline void AddTrack(Template& t, const TemplateTrack& track) {
  t.tracks.push_back(track);
  t.nTrack = static_cast<int>(t.tracks.size());
}

inline void AddCurve(TemplateTrack& track, const TemplateCurve& curve) {
  track.curves.push_back(curve);
  track.nCurve = static_cast<int>(track.curves.size());
}

inline void AddArea(TemplateTrack& track, const wxString& left, const wxString& right,
                    const wxString& colour) {
  TemplateArea area;
  area.CurveLeft = left;
  area.CurveRight = right;
  area.Color = colour;
  track.areas.push_back(area);
  track.nArea = static_cast<int>(track.areas.size());
}

// A plot over the log and template whose messages are collected.
struct Plot {
  PlotObject object;
  std::vector<std::pair<wxString, wxString>> messages;

  Plot(const LasLog& log, const Template& t) {
    object.log = &log;
    object.plotTemplate = t;
    object.messageHandler = [this](const wxString& text, const wxString& caption) {
      messages.emplace_back(text, caption);
    };
  }
  void SetRange(double top, double bottom) {
    object.useCustomDepth = true;
    object.customTop = top;
    object.customBottom = bottom;
  }
  wxImage Render() {
    object.tracksDirty = true;
    object.marksDirty = true;
    object.Render();
    return object.GetBitmap().ConvertToImage();
  }
};

inline wxColour Pixel(const wxImage& image, int x, int y) {
  return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// Colour match allowing for anti-aliasing.
inline ::testing::AssertionResult HasColour(const wxImage& image, int x, int y,
                                            const wxColour& expected, int tolerance = 60) {
  if (x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight())
    return ::testing::AssertionFailure() << "(" << x << "," << y << ") outside the image";
  const wxColour got = Pixel(image, x, y);
  if (std::abs(got.Red() - expected.Red()) <= tolerance &&
      std::abs(got.Green() - expected.Green()) <= tolerance &&
      std::abs(got.Blue() - expected.Blue()) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << x << "," << y << ") is " << got.GetAsString(wxC2S_CSS_SYNTAX).utf8_str().data()
         << ", expected " << expected.GetAsString(wxC2S_CSS_SYNTAX).utf8_str().data();
}

inline ::testing::AssertionResult IsWhite(const wxImage& image, int x, int y) {
  return HasColour(image, x, y, *wxWHITE, 8);
}

// Whether any pixel of the rectangle is far from white (ink of a text).
inline bool HasInk(const wxImage& image, int x0, int y0, int x1, int y1) {
  for (int y = std::max(0, y0); y <= std::min(y1, image.GetHeight() - 1); ++y)
    for (int x = std::max(0, x0); x <= std::min(x1, image.GetWidth() - 1); ++x)
      if (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 200) return true;
  return false;
}

// Answers the PNG export dialog with a path after checking its title and
// that it asks before replacing a file.
inline testsupport::Answer<wxFileDialog> ExpectPngFile(const wxString& title,
                                                       const wxString& path) {
  return testsupport::Answer<wxFileDialog>([title, path](wxFileDialog* dialog) {
    EXPECT_EQ(dialog->GetMessage(), title);
    EXPECT_TRUE(dialog->HasFdFlag(wxFD_SAVE | wxFD_OVERWRITE_PROMPT));
    dialog->SetPath(path);
  });
}

// Width and height of a text in the plot font of that size, measured the way
// the renderer measures it.
inline std::pair<double, double> TextSize(const wxString& text, int pointSize) {
  wxBitmap bitmap(10, 10);
  wxMemoryDC dc(bitmap);
  std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
  gc->SetFont(PlotFont(pointSize), *wxBLACK);
  double w = 0, h = 0;
  gc->GetTextExtent(text, &w, &h);
  return {w, h};
}

}  // namespace plotfixture
