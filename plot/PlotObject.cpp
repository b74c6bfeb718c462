#include "PlotObject.h"

#include <wx/dcmemory.h>
#include <wx/geometry.h>
#include <wx/graphics.h>
#include <wx/utils.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <set>

#include "BasicUI.h"
#include "LasLog.h"
#include "NameTips.h"
#include "PenStyle.h"
#include "PixelScale.h"
#include "PlotFunctions.h"
#include "PolylineReducer.h"
#include "Project.h"
#include "function.h"

namespace {

// Plots that have no log of their own point here; it is never changed.
const LasLog* EmptyLog() {
  static const LasLog empty;
  return &empty;
}

const double kLeftEdgeCode = -9999;
const double kRightEdgeCode = 9999;
// Closes an area's boundary polygon on the left, far from any track.
const double kFarLeftAnchor = -999999999;
// Pixel rows in one path of a curve's line.
const long kLineBlockRows = 256;

// The positions of the fills' boundaries, kept from fill to fill and render
// to render so that a dense log is not scaled into fresh arrays each time.
struct FillBuffers {
  std::vector<double> ys, left, right;
  std::vector<char> skip;
};
FillBuffers& Buffers() {
  thread_local FillBuffers buffers;
  return buffers;
}

// The positions of samples [from, to) into pixels, which keeps its room.
void ScaleInto(const std::vector<double>& samples, size_t from, size_t to, const PixelScale& scale,
               std::vector<double>& pixels) {
  pixels.resize(to - from);
  for (size_t i = from; i < to; ++i) pixels[i - from] = scale(samples[i]);
}

int TrackCount(const Template& t) {
  return std::max(0, std::min(t.nTrack, static_cast<int>(t.tracks.size())));
}
int CurveCount(const TemplateTrack& track) {
  return std::max(0, std::min(track.nCurve, static_cast<int>(track.curves.size())));
}
int AreaCount(const TemplateTrack& track) {
  return std::max(0, std::min(track.nArea, static_cast<int>(track.areas.size())));
}

wxPen PlotPen(const wxString& colour, int width, int styleCode) {
  return wxPen(wxColour(colour), width, PenStyleFromCode(styleCode));
}

// Denser than this a layer is a solid block, and drawing it could take for ever.
int MaxGridLines(double pixels) {
  if (!std::isfinite(pixels) || pixels < 0) return 10;
  return static_cast<int>(std::min(10.0 * pixels + 10.0, 1e7));
}

// A logarithmic axis needs both ends above 0.
bool ValidAxis(const TemplateCurve& curve) {
  return !curve.Logaritmic || (curve.ScaleXMin > 0 && curve.ScaleXMax > 0);
}

// A logarithmic axis without room for a layer's lines: the micro layer
// needs both ends above 0, the macro layer neither end below 0.
bool MicroLogGridRefused(const TemplateCurve& curve) {
  return curve.Logaritmic && curve.GridX.Micro.Shown &&
         (curve.ScaleXMin <= 0 || curve.ScaleXMax <= 0);
}
bool MacroLogGridRefused(const TemplateCurve& curve) {
  return curve.Logaritmic && curve.GridX.Macro.Shown &&
         (curve.ScaleXMin < 0 || curve.ScaleXMax < 0);
}
const char kMicroLogGridMessage[] = "Scale for logaritmic must be more than 0.";
const char kMacroLogGridMessage[] = "Scale for logaritmic must be positive.";

// Room a text of this point size takes above and below its position, in
// image pixels, generously: texts beyond it from the drawn part are not
// measured at all.
double TextReach(int pointSize) { return 3.0 * std::max(pointSize, 5) + 4.0; }

bool SharesData(const wxBitmap& bitmap) {
  return bitmap.IsOk() && bitmap.GetRefData() && bitmap.GetRefData()->GetRefCount() > 1;
}

// What the program log was told about each plot (a log drawn through a
// template, by their ids): redraws, zooms, updates and rebuilt cross-section
// columns of the same plot tell it nothing new. A problem that goes away is
// forgotten, so it is written again should it come back.
std::set<wxString>& LoggedProblems(const LasLog& log, const Template& t) {
  static std::map<std::pair<int, int>, std::set<wxString>> logged;
  return logged[{log.GetID(), t.GetID()}];
}

}  // namespace

PlotObject::PlotObject() { Reset(); }

PlotObject::~PlotObject() = default;

void PlotObject::Reset() {
  plotTemplate = Template();
  log = EmptyLog();
  ready = false;
  tracksDirty = true;
  marksDirty = true;
  useCustomDepth = false;
}

void PlotObject::SetPackage(CompPackage newPackage) {
  package = std::move(newPackage);
  ready = false;
}

void PlotObject::AddMark(int zoneId, int lineWidth, int lineStyle, bool shown, wxString name,
                         double depth, wxString colour) {
  WellTopMark mark;
  mark.zoneId = zoneId;
  mark.name = std::move(name);
  mark.depth = depth;
  mark.colour = std::move(colour);
  mark.lineWidth = lineWidth;
  mark.lineStyle = lineStyle;
  mark.shown = shown;
  marks.push_back(std::move(mark));
}

double PlotObject::GetMinTrackPosX() const {
  double left = 1e9;
  const int n = TrackCount(plotTemplate);
  for (int k = 0; k < n; ++k) left = std::min(left, plotTemplate.tracks[k].PosX);
  return left;
}

int PlotObject::ImageWidth() const {
  const double w = plotTemplate.Width + 10;
  if (!std::isfinite(w) || w < 1) return 1;
  return static_cast<int>(std::min(w, static_cast<double>(kMaxBitmapSide)));
}

int PlotObject::ImageHeight() const {
  const double h = plotTemplate.PosY + plotTemplate.Height + 100;
  if (!std::isfinite(h) || h < 1) return 1;
  return static_cast<int>(std::min(h, static_cast<double>(kMaxBitmapSide)));
}

void PlotObject::QueueMessage(const wxString& text, const wxString& caption) {
  for (const auto& queued : pendingMessages)
    if (queued.first == text && queued.second == caption) return;
  pendingMessages.emplace_back(text, caption);
}

void PlotObject::ShowQueuedMessages() {
  std::vector<std::pair<wxString, wxString>> shown;
  shown.swap(pendingMessages);
  for (const auto& message : shown) {
    if (messageHandler)
      messageHandler(message.first, message.second);
    else
      BasicUI::ShowMessageBox(message.first, BasicUI::MessageBoxOptions().Caption(message.second));
  }
}

namespace {

// The curve a template names. Templates written before names kept their "="
// hold its look-alike (U+A78A) instead; such a name finds the curve with the
// "=" when no curve has the name as it stands.
int FindTemplateCurve(const LasLog& log, const wxString& name) {
  const int index = log.FindCurve(name);
  const wxString lookAlike(wxUniChar(0xA78A));
  if (index >= 0 || name.Find(lookAlike) == wxNOT_FOUND) return index;
  wxString written = name;
  written.Replace(lookAlike, "=");
  return log.FindCurve(written);
}

}  // namespace

void PlotObject::ComputeDepthRange() {
  pendingMessages.clear();
  notDrawnReason.clear();
  // Without any log there is nothing a kept plot could still be drawn from.
  if (!log) ready = false;
  if (!plotTemplate.loaded || !log || !log->loaded) return;
  Template& t = plotTemplate;
  std::set<wxString>& logged = LoggedProblems(*log, t);

  t.depthCurveIndex = FindTemplateCurve(*log, t.AxisY);
  if (t.depthCurveIndex == -1) {
    const wxString line = "Error!, cannot find " + t.AxisY + " in log data.";
    if (logged.insert(line).second) WriteLog(line);
    notDrawnReason = "Not drawn: the log has no depth curve " + t.AxisY + ".";
    ready = false;
    return;
  }

  // Each missing name is written once for this plot; the line names only
  // those not written before.
  const int nTrack = TrackCount(t);
  std::set<wxString> missing;
  wxString warning = "Warning, data of: ";
  bool anyNew = false;
  auto miss = [&](const wxString& entry) {
    if (!missing.insert(entry).second) return;
    if (logged.count(entry)) return;
    warning += entry + ", ";
    anyNew = true;
  };
  for (int k = 0; k < nTrack; ++k) {
    TemplateTrack& track = t.tracks[k];
    if (track.Type != TemplateTrack::LogTrack) continue;
    const int nCurve = CurveCount(track);
    for (int c = 0; c < nCurve; ++c) {
      TemplateCurve& curve = track.curves[c];
      curve.xCurveIndex = FindTemplateCurve(*log, curve.NameX);
      if (curve.xCurveIndex == -1) miss(curve.NameX);
      curve.yCurveIndex = FindTemplateCurve(*log, curve.NameY);
      if (curve.yCurveIndex == -1) miss("- " + curve.NameY);
    }
  }
  if (anyNew) WriteLog(warning + "are not found.");
  logged = std::move(missing);

  // A template or range that cannot give a sensible bitmap gives no plot.
  auto refuse = [&](const wxString& text) {
    QueueMessage(text, "Stravik++");
    ready = false;
  };
  if (nTrack <= 0) return refuse("Template is not containing any track. Plot might not complete.");
  if (!(t.Scale > 0) || !std::isfinite(t.Scale))
    return refuse("Depth scale of the template must be more than 0.");

  double top, bottom;
  if (useCustomDepth) {
    top = customTop;
    bottom = customBottom;
    if (!(top < bottom) || !std::isfinite(top) || !std::isfinite(bottom))
      return refuse("Top depth must be less than bottom depth.");
  } else {
    const LasCurve& depth = log->curves[t.depthCurveIndex];
    if (depth.min > depth.max) return refuse("Depth curve " + t.AxisY + " has no valid data.");
    const bool hasItems = !package.items.empty();
    PlotDepthRange(depth.min, depth.max, hasItems, hasItems ? package.GetTopDepth() : 0,
                   hasItems ? package.GetBottomDepth() : 0, top, bottom);
  }
  t.depthTop = top;
  t.depthBottom = bottom;

  for (int k = 0; k < nTrack; ++k) {
    TemplateTrack& track = t.tracks[k];
    if (track.Type == TemplateTrack::LogTrack) {
      const int nCurve = CurveCount(track);
      for (int c = 0; c < nCurve; ++c) {
        track.curves[c].ScaleYMin = top;
        track.curves[c].ScaleYMax = bottom;
      }
    } else if (track.Type == TemplateTrack::CompletionTrack) {
      track.depthTop = top;
      track.depthBottom = bottom;
    }
  }

  t.Height = PlotHeight(top, bottom, t.Scale);
  double left = 1e8, right = 0;
  for (int k = 0; k < nTrack; ++k) {
    TemplateTrack& track = t.tracks[k];
    track.Height = t.Height;
    left = std::min(left, track.PosX);
    right = std::max(right, track.PosX + track.Width);
  }
  t.Width = left + right;

  const double width = t.Width + 10;
  const double height = t.PosY + t.Height + 100;
  if (!std::isfinite(width) || !std::isfinite(height) || width > kMaxBitmapSide ||
      height > kMaxBitmapSide) {
    return refuse(wxString::Format("Plot is too large to draw: %.0f x %.0f pixels, while a plot "
                                   "can be at most %d pixels wide and high. ",
                                   width, height, kMaxBitmapSide) +
                  TooLargeAdvice(width, height, kMaxBitmapSide, "Use fewer or narrower tracks."));
  }
  ready = true;
}

void PlotObject::Render() {
  BasicUI::BusyCursor busy;
  ComputeDepthRange();
  // A plot that cannot be drawn shows nothing: its image is one white
  // pixel, not a blank of the refused size (which may be gigabytes).
  const wxSize size = ready ? wxSize(ImageWidth(), ImageHeight()) : wxSize(1, 1);
  if (ready && tracksDirty) DrawTracks();
  const bool layerFits = ready && trackLayer.IsOk() && trackLayer.GetSize() == size;
  bool anyMark = false;
  for (const WellTopMark& mark : marks) anyMark = anyMark || (mark.shown && mark.HasDepth());
  const bool withMarks = ready && (tracksDirty || marksDirty) && anyMark;
  if (layerFits && !withMarks) {
    // Without marks the image is the layer itself: nothing to copy.
    image = trackLayer;
  } else {
    // A bitmap of the right size is drawn over in place; one that another
    // holder shares is left to it rather than copied for nothing.
    if (!image.IsOk() || image.GetSize() != size || SharesData(image)) image = wxBitmap(size);
    wxMemoryDC dc(image);
    if (!layerFits) {
      dc.SetBackground(*wxWHITE_BRUSH);
      dc.Clear();
    }
    if (ready) {
      if (trackLayer.IsOk()) dc.DrawBitmap(trackLayer, 0, 0);
      if (withMarks) {
        std::unique_ptr<wxGraphicsContext> gc = MakePlotContext(dc);
        if (gc) DrawWellTops(gc.get());
      }
    }
    dc.SelectObject(wxNullBitmap);
  }
  ShowQueuedMessages();
}

void PlotObject::DrawTracks() {
  const Template& t = plotTemplate;
  const wxSize size(ImageWidth(), ImageHeight());
  // The image may be the old layer itself; it is made again from the new one.
  if (image.IsSameAs(trackLayer)) image = wxBitmap();
  if (!trackLayer.IsOk() || trackLayer.GetSize() != size || SharesData(trackLayer))
    trackLayer = wxBitmap(size);
  {
    wxMemoryDC dc(trackLayer);
    // White all over: the background of the tracks and the margin around it.
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    std::unique_ptr<wxGraphicsContext> gc = MakePlotContext(dc);
    if (gc) {
      if (t.nTrack <= 0) {
        QueueMessage("Template is not containing any track. Plot might not complete.", "Stravik++");
      } else if (ready) {
        DrawAreas(gc.get());
        DrawTrackData(gc.get());
      }
    }
    gc.reset();
    dc.SelectObject(wxNullBitmap);
  }
  ShowQueuedMessages();
}

void PlotObject::DrawTrackPart(wxGraphicsContext* gc, const wxRect2DDouble& area, double scale) {
  // The white ground of the layer, a pixel beyond the part on every side so
  // that no edge of it is blended.
  gc->SetPen(*wxTRANSPARENT_PEN);
  gc->SetBrush(*wxWHITE_BRUSH);
  gc->DrawRectangle(area.m_x - 1, area.m_y - 1, area.m_width + 2, area.m_height + 2);
  if (ready && TrackCount(plotTemplate) > 0 && scale > 0 && std::isfinite(scale)) {
    const DrawWindow whole = window;
    window.left = area.m_x;
    window.top = area.m_y;
    window.right = area.m_x + area.m_width;
    window.bottom = area.m_y + area.m_height;
    window.rowHeight = 1.0 / scale;
    DrawAreas(gc);
    DrawTrackData(gc);
    window = whole;
  } else if (!notDrawnReason.empty() && log) {
    // Not a blank gap: the title, and under it why there is nothing more.
    double textWidth = 0, textHeight = 0;
    gc->SetFont(PlotFont(14), *wxBLACK);
    gc->GetTextExtent(TitleText(), &textWidth, &textHeight);
    gc->DrawText(TitleText(), 5, 10);
    gc->SetFont(PlotFont(10), *wxRED);
    gc->DrawText(notDrawnReason, 5, 15 + textHeight);
  }
  // Told once per drawing by the owner, not once per part.
  pendingMessages.clear();
}

std::vector<std::pair<wxString, wxString>> PlotObject::TakeDrawingMessages() {
  if (ready) {
    const int nTrack = TrackCount(plotTemplate);
    const int nCurves = static_cast<int>(log->curves.size());
    for (int k = 0; k < nTrack; ++k) {
      const TemplateTrack& track = plotTemplate.tracks[k];
      if (track.Type != TemplateTrack::LogTrack) continue;
      const int nCurve = CurveCount(track);
      for (int c = 0; c < nCurve; ++c) {
        const TemplateCurve& curve = track.curves[c];
        // A curve whose data is missing gets no grids and no message.
        if (curve.xCurveIndex < 0 || curve.yCurveIndex < 0 || curve.xCurveIndex >= nCurves ||
            curve.yCurveIndex >= nCurves)
          continue;
        if (MicroLogGridRefused(curve))
          QueueMessage(kMicroLogGridMessage, "Message");
        else if (MacroLogGridRefused(curve))
          QueueMessage(kMacroLogGridMessage, "Message");
      }
    }
  }
  std::vector<std::pair<wxString, wxString>> taken;
  taken.swap(pendingMessages);
  return taken;
}

std::pair<size_t, size_t> PlotObject::SamplesReaching(const std::vector<double>& depths,
                                                      double depthTop, double depthBottom,
                                                      double top, double bottom) const {
  const Template& t = plotTemplate;
  const bool whole = top <= t.PosY && bottom >= t.PosY + t.Height;
  if (whole || !(depthBottom > depthTop) || !(t.Height > 0)) return {0, depths.size()};
  const double perPixel = (depthBottom - depthTop) / t.Height;
  return RisingSpan(depths, depthTop + (top - t.PosY) * perPixel,
                    depthTop + (bottom - t.PosY) * perPixel);
}

wxString PlotObject::TitleText() const { return title.empty() ? log->GetName() : title; }

bool PlotObject::TextMayShow(double left, double top, double right, double bottom,
                             int pointSize) const {
  const double reach = TextReach(pointSize);
  return bottom + reach >= window.top && top - reach <= window.bottom &&
         right + 1e4 >= window.left && left - 1e4 <= window.right;
}

void PlotObject::DrawTrackData(wxGraphicsContext* gc) {
  Template& t = plotTemplate;
  // The title and the line under it lie within a text's reach below y 10.
  if (t.ShowTitle && TextMayShow(-1e300, 10, 1e300, 10, 14)) {
    gc->SetFont(PlotFont(14), *wxBLACK);
    double textWidth = 0, textHeight = 0;
    const wxString text = TitleText();
    gc->GetTextExtent(text, &textWidth, &textHeight);
    gc->DrawText(text, t.Width * 0.5 - textWidth * 0.5, 10);
    gc->SetPen(*wxBLACK_PEN);
    gc->StrokeLine(0, textHeight + 10, t.Width, textHeight + 10);
  }
  const int nTrack = TrackCount(t);
  for (int k = 0; k < nTrack; ++k) {
    const TemplateTrack& track = t.tracks[k];
    gc->SetPen(wxPen(wxColour(track.BorderLineColor), track.BorderLineWidth, wxPENSTYLE_SOLID));
    gc->Clip(track.PosX - 1, t.PosY - 1, track.Width + 2, track.Height + 2);
    if (track.BorderShow) {
      wxGraphicsPath frame = gc->CreatePath();
      frame.AddRectangle(track.PosX, t.PosY, track.Width, track.Height);
      gc->StrokePath(frame);
    }
    if (track.Type == TemplateTrack::LogTrack) {
      const int nCurve = CurveCount(track);
      for (int c = 0; c < nCurve; ++c) DrawCurve(gc, k, c);
    } else if (track.Type == TemplateTrack::CompletionTrack) {
      gc->ResetClip();
      gc->Clip(track.PosX - 1, t.PosY - 1, track.Width + 2, track.Height + 2);
      DrawCompletion(gc, k);
    }
    gc->ResetClip();
  }
}

void PlotObject::DrawCurve(wxGraphicsContext* gc, int k, int c) {
  const Template& t = plotTemplate;
  const TemplateTrack& track = t.tracks[k];
  const TemplateCurve& curve = track.curves[c];
  const int nCurves = static_cast<int>(log->curves.size());
  if (curve.xCurveIndex < 0 || curve.yCurveIndex < 0 || curve.xCurveIndex >= nCurves ||
      curve.yCurveIndex >= nCurves)
    return;

  // A logarithmic axis with an end not above 0 has no place for any value:
  // the line is left out, its header and grids still follow.
  const double margin = curve.LineWidth + 2;
  const bool lineShows =
      track.PosX + track.Width + margin >= window.left && track.PosX - margin <= window.right;
  if (ValidAxis(curve) && lineShows) {
    gc->Clip(track.PosX, t.PosY, track.Width + 1, track.Height + 1);
    gc->SetPen(PlotPen(curve.Color, curve.LineWidth, curve.LineType));
    // The line goes in paths of whole blocks of pixel rows, each from the
    // last point before its block: a dash pattern starts afresh there and
    // nowhere else, so any part of the plot draws the blocks it meets point
    // for point as the whole plot does, and tiles join without a seam.
    // Rows as the reduction counts them.
    const double rowHeight = window.rowHeight;
    auto rowOf = [rowHeight](double y) {
      return std::isfinite(y) ? static_cast<long>(std::floor(y / rowHeight)) : LONG_MIN;
    };
    auto blockOf = [&](double y) {
      const long row = rowOf(y);
      return row >= 0 ? row / kLineBlockRows : -((-row - 1) / kLineBlockRows) - 1;
    };
    const double trackTop = t.PosY - margin, trackBottom = t.PosY + track.Height + margin;
    const double partTop = std::max(trackTop, window.top - margin);
    const double partBottom = std::min(trackBottom, window.bottom + margin);
    const long firstBlock = blockOf(partTop), lastBlock = blockOf(partBottom);
    const double blocksTop = static_cast<double>(firstBlock) * kLineBlockRows * rowHeight;
    const double blocksBottom = static_cast<double>(lastBlock + 1) * kLineBlockRows * rowHeight;

    // Only the samples that can reach those blocks, when the depths allow
    // finding them, with two rows to spare on either side. They are placed
    // one by one where they lie in the log and reduced to the pixel rows as
    // they come, so a curve of millions of rows costs no copy of them.
    const std::vector<double>& depths = log->curves[curve.yCurveIndex].samples;
    const std::vector<double>& values = log->curves[curve.xCurveIndex].samples;
    const size_t count = std::min(depths.size(), values.size());
    const std::pair<size_t, size_t> span =
        SamplesReaching(depths, curve.ScaleYMin, curve.ScaleYMax, blocksTop - 2 * rowHeight,
                        blocksBottom + 2 * rowHeight);
    const size_t last = std::min(span.second, count);
    const size_t first = std::min(span.first, last);
    const double minimum = curve.Reverse ? curve.ScaleXMax : curve.ScaleXMin;
    const double maximum = curve.Reverse ? curve.ScaleXMin : curve.ScaleXMax;
    // Missing samples (the log's null value, in either curve) get no
    // position, so the line breaks there rather than reaching for the edge;
    // on a logarithmic axis values not above 0 have none either.
    const PixelScale xOf(minimum, maximum, track.Width, track.PosX, curve.Logaritmic,
                         log->nullValue);
    const PixelScale yOf(curve.ScaleYMin, curve.ScaleYMax, track.Height, t.PosY, false,
                         log->nullValue);
    const bool logarithmic = curve.Logaritmic;
    const bool cut = last - first < count;
    // From the whole run of pixel rows before the first block, which the
    // whole plot reduces alike, to the end of the last block.
    size_t begin = first;
    if (cut) {
      const long firstRow = firstBlock * kLineBlockRows;
      while (begin < last && !(rowOf(yOf(depths[begin])) >= firstRow)) ++begin;
      if (begin > first) {
        --begin;
        const long row = rowOf(yOf(depths[begin]));
        while (begin > first && rowOf(yOf(depths[begin - 1])) == row) --begin;
      }
    }
    const long endRow = (lastBlock + 1) * kLineBlockRows;
    PolylineReducer reducer(trackTop, trackBottom, rowHeight);
    for (size_t i = begin; i < last; ++i) {
      const double y = yOf(depths[i]);
      if (cut && rowOf(y) >= endRow) break;
      const double value = values[i];
      reducer.Add(
          logarithmic && !(value > 0) ? std::numeric_limits<double>::quiet_NaN() : xOf(value), y);
    }
    const std::vector<Polyline> pieces = reducer.Finish();
    for (const Polyline& piece : pieces) {
      const size_t n = piece.x.size();
      size_t start = 0;
      for (size_t i = 1; i <= n; ++i) {
        if (i < n && blockOf(piece.y[i]) == blockOf(piece.y[i - 1])) continue;
        const size_t from = start > 0 ? start - 1 : 0, to = i - 1;
        start = i;
        if (to <= from) continue;
        const auto extent = std::minmax_element(piece.y.begin() + from, piece.y.begin() + to + 1);
        if (*extent.second < partTop || *extent.first > partBottom) continue;
        wxGraphicsPath path = gc->CreatePath();
        path.MoveToPoint(piece.x[from], piece.y[from]);
        for (size_t j = from + 1; j <= to; ++j) path.AddLineToPoint(piece.x[j], piece.y[j]);
        gc->StrokePath(path);
      }
    }
  }
  DrawCurveScale(gc, k, c);
}

void PlotObject::DrawCurveScale(wxGraphicsContext* gc, int k, int c) {
  const Template& t = plotTemplate;
  if (k < 0 || k >= TrackCount(t)) return;
  const TemplateTrack& track = t.tracks[k];
  if (track.Type == TemplateTrack::CompletionTrack) return;
  if (c < 0 || c >= CurveCount(track)) return;
  const TemplateCurve& curve = track.curves[c];
  gc->ResetClip();

  const double left = curve.Reverse ? curve.ScaleXMax : curve.ScaleXMin;
  const double right = curve.Reverse ? curve.ScaleXMin : curve.ScaleXMax;
  const double X = track.PosX, W = track.Width;
  const double yh = t.PosY - 20.0 * (c + 1);
  gc->SetPen(PlotPen(curve.Color, curve.LineWidth, curve.LineType));
  gc->StrokeLine(X, yh, X + W, yh);

  const int fontSize = std::max(track.HeaderFontSize, 5);
  if (TextMayShow(X - W, yh, X + W, yh, fontSize)) {
    gc->SetFont(PlotFont(fontSize), wxColour(curve.Color));
    double w = 0, h = 0;
    const wxString leftText = DoubleToString(left);
    gc->GetTextExtent(leftText, &w, &h);
    gc->DrawText(leftText, X, yh - h);
    const wxString rightText = DoubleToString(right);
    gc->GetTextExtent(rightText, &w, &h);
    gc->DrawText(rightText, X + W - w, yh - h);
    // A name wider than its track is cut in its middle, so it never runs
    // over the neighbouring tracks' headers and two names alike but for
    // their ends still read apart.
    const wxString name = FitName(curve.NameX, *gc, W);
    gc->GetTextExtent(name, &w, &h);
    gc->DrawText(name, X + W * 0.5 - w * 0.5, yh - h);
  }

  if (curve.GridX.Micro.Shown) {
    if (MicroLogGridRefused(curve)) {
      QueueMessage(kMicroLogGridMessage, "Message");
      return;
    }
    DrawValueGrid(gc, k, c, false);
  }
  if (curve.GridX.Macro.Shown) {
    if (MacroLogGridRefused(curve)) {
      QueueMessage(kMacroLogGridMessage, "Message");
      return;
    }
    DrawValueGrid(gc, k, c, true);
  }
  DrawDepthGrid(gc, k, c);
}

void PlotObject::DrawValueGrid(wxGraphicsContext* gc, int k, int c, bool macro) {
  const Template& t = plotTemplate;
  const TemplateTrack& track = t.tracks[k];
  const TemplateCurve& curve = track.curves[c];
  const GridLineStyle& layer = macro ? curve.GridX.Macro : curve.GridX.Micro;
  const double lo = curve.ScaleXMin, hi = curve.ScaleXMax;
  std::vector<double> values;
  if (!curve.Logaritmic)
    values = LinearGridValues(lo, hi, layer.Step, MaxGridLines(track.Width));
  else if (macro)
    values = LogMacroGridValues(lo, hi);
  else
    values = LogMicroGridValues(lo, hi, MaxGridLines(track.Width));
  if (values.empty()) return;
  gc->SetPen(PlotPen(layer.LineColor, layer.LineWidth, layer.LineType));
  wxGraphicsPath path = gc->CreatePath();
  for (double v : values) {
    const double x =
        ValueToPixel(v, lo, hi, track.PosX, track.Width, curve.Reverse, curve.Logaritmic);
    path.MoveToPoint(x, t.PosY);
    path.AddLineToPoint(x, t.PosY + track.Height);
  }
  gc->StrokePath(path);
}

void PlotObject::DrawDepthGrid(wxGraphicsContext* gc, int k, int c) {
  const Template& t = plotTemplate;
  const TemplateTrack& track = t.tracks[k];
  const TemplateCurve& curve = track.curves[c];
  const GridLineStyle& macro = curve.GridY.Macro;
  const GridLineStyle& micro = curve.GridY.Micro;
  const double lo = curve.ScaleYMin, hi = curve.ScaleYMax;
  const DepthGridLines lines =
      ComputeDepthGridLines(lo, hi, macro.Shown, macro.Step, micro.Shown, micro.Step, t.PosY,
                            track.Height, MaxGridLines(track.Height));

  auto drawLayer = [&](std::vector<double> depths, const GridLineStyle& layer, int fontSize) {
    // Lines and labels far from the rows being drawn are left out.
    const double margin = 4.0 * std::max(fontSize, 5);
    depths.erase(std::remove_if(depths.begin(), depths.end(),
                                [&](double v) {
                                  const double y = DepthToPixel(v, lo, hi, t.PosY, track.Height);
                                  return y < window.top - margin || y > window.bottom + margin;
                                }),
                 depths.end());
    if (depths.empty()) return;
    gc->SetPen(wxPen(wxColour(layer.LineColor), 1, wxPENSTYLE_SOLID));
    wxGraphicsPath path = gc->CreatePath();
    for (double v : depths) {
      const double y = DepthToPixel(v, lo, hi, t.PosY, track.Height);
      path.MoveToPoint(track.PosX, y);
      path.AddLineToPoint(track.PosX + track.Width, y);
    }
    gc->StrokePath(path);
    // Labels end 2 pixels left of the track: none reaches a part beyond it.
    if (!layer.LabelShown || track.PosX - 2 < window.left) return;
    gc->SetFont(PlotFont(std::max(fontSize, 5)), *wxBLACK);
    for (double v : depths) {
      const double y = DepthToPixel(v, lo, hi, t.PosY, track.Height);
      const wxString label = DoubleToString(v);
      double w = 0, h = 0;
      gc->GetTextExtent(label, &w, &h);
      gc->DrawText(label, track.PosX - w - 2, y - h * 0.5);
    }
  };
  drawLayer(lines.macro, macro, track.HeaderFontSize);
  drawLayer(lines.micro, micro, track.HeaderFontSize - 1);
}

void PlotObject::DrawCompletion(wxGraphicsContext* gc, int k) {
  const Template& t = plotTemplate;
  const TemplateTrack& track = t.tracks[k];
  if (!project) return;
  const double top = track.depthTop, bottom = track.depthBottom;
  const double H = track.Height;
  const double maxOD = package.GetMaxOD();
  if (!(maxOD > 0)) return;

  for (const ZOrderGroup& group : package.GroupByZOrder()) {
    for (int index : group.itemIndexes) {
      if (index < 0 || index >= static_cast<int>(package.items.size())) continue;
      const CompItem& item = package.items[index];
      const Tool* tool = nullptr;
      for (const Tool& candidate : project->tools) {
        if (candidate.id == item.toolId) {
          tool = &candidate;
          break;
        }
      }
      // A tool without a picture is not drawn, whatever blank stands in for it.
      if (!tool || !tool->HasPicture()) continue;
      const ToolPlacement place =
          PlaceTool(track.PosX, track.Width, track.WidthComp, tool->outerDiameter,
                    tool->innerDiameter, maxOD, tool->centered);
      if (!place.drawn) continue;

      const double y1 = DepthToPixel(item.top, top, bottom, t.PosY, H);
      const double y2 = DepthToPixel(item.bottom, top, bottom, t.PosY, H);
      if (!std::isfinite(y1) || !std::isfinite(y2)) continue;
      // An item entered bottom first is still drawn over its interval.
      const double itemTop = std::min(y1, y2);
      const double h = std::max(std::fabs(y1 - y2), 1.0);
      const int rows = static_cast<int>(std::min(h, 1e9));
      if (rows < 1) continue;
      // Only the rows of the scaled picture that fall inside the track are
      // built: an item can be far longer than the plot shows.
      const double rowHeight = h / rows;
      const int firstRow =
          std::max(0, static_cast<int>(std::floor((t.PosY - 1 - itemTop) / rowHeight)));
      const int endRow =
          std::min(rows, static_cast<int>(std::ceil((t.PosY + H + 1 - itemTop) / rowHeight)));
      if (endRow <= firstRow || endRow - firstRow > kMaxBitmapSide) continue;

      // A centred tool is one object over its interval; a wall (casing,
      // cement, perforations) repeats its picture in its own proportions,
      // so a long interval is not one stretched picture.
      const wxImage& picture = tool->picture;
      const wxImage part =
          tool->centered
              ? ScaleImageRows(picture, place.pictureWidth, rows, firstRow, endRow - firstRow)
              : TileImageRows(picture, place.pictureWidth,
                              PictureTileHeight(picture, place.pictureWidth), firstRow,
                              endRow - firstRow);
      if (!part.IsOk()) continue;
      const double partTop = itemTop + firstRow * rowHeight;
      const double drawHeight = (endRow - firstRow) * rowHeight;
      gc->DrawBitmap(wxBitmap(part), place.left, partTop, place.width, drawHeight);
      if (!tool->centered)
        gc->DrawBitmap(wxBitmap(part.Mirror(true)), place.rightWallX, partTop, place.width,
                       drawHeight);
    }
  }
}

void PlotObject::DrawAreas(wxGraphicsContext* gc) {
  const Template& t = plotTemplate;
  const int nTrack = TrackCount(t);
  for (int k = 0; k < nTrack; ++k) {
    const TemplateTrack& track = t.tracks[k];
    if (track.Type != TemplateTrack::LogTrack) continue;
    const int nArea = AreaCount(track);
    const int nCurve = CurveCount(track);
    // The depth positions come from the first curve: without one there are
    // no fills in this track; the other tracks keep theirs.
    if (nArea == 0 || nCurve == 0) continue;
    if (track.PosX + track.Width + 1 < window.left || track.PosX > window.right) continue;
    const TemplateCurve& first = track.curves[0];
    if (first.yCurveIndex < 0 || first.yCurveIndex >= static_cast<int>(log->curves.size()))
      continue;
    const std::vector<double>& depthSamples = log->curves[first.yCurveIndex].samples;
    if (depthSamples.empty()) continue;

    gc->Clip(track.PosX, t.PosY, track.Width + 1, track.Height + 1);
    // Only the rows that can reach the drawn part, when the depths allow
    // finding them.
    const std::pair<size_t, size_t> span = SamplesReaching(
        depthSamples, first.ScaleYMin, first.ScaleYMax, window.top - 2, window.bottom + 2);
    // Positions are scaled from the log's own samples into buffers that
    // serve fill after fill and render after render.
    FillBuffers& buffers = Buffers();
    std::vector<double>& ys = buffers.ys;
    ScaleInto(
        depthSamples, span.first, span.second,
        PixelScale(first.ScaleYMin, first.ScaleYMax, track.Height, t.PosY, false, log->nullValue),
        ys);
    const size_t n = ys.size();
    const double rightEdge = track.PosX + track.Width;

    for (int a = 0; a < nArea; ++a) {
      const TemplateArea& area = track.areas[a];
      double leftCode = kLeftEdgeCode, rightCode = kRightEdgeCode;
      if (area.CurveLeft == "$RIGHT_BORDER") leftCode = kRightEdgeCode;
      if (area.CurveRight == "$LEFT_BORDER") rightCode = kLeftEdgeCode;
      if (area.CurveRight == "$RIGHT_BORDER") rightCode = kRightEdgeCode;
      for (int c = 0; c < nCurve; ++c) {
        if (area.CurveLeft == track.curves[c].NameX) leftCode = c;
        if (area.CurveRight == track.curves[c].NameX) rightCode = c;
      }

      // Boundary positions of one side. A row without a position (missing
      // data: a null sample) is a gap that the fill stops at rather than
      // spanning the track. Values a logarithmic axis cannot place are
      // marked in skip: their rows are left out and the fill runs on from
      // the row before to the row after.
      bool drawable = true;
      std::vector<char>& skip = buffers.skip;
      skip.assign(n, 0);
      auto boundary = [&](double code, double ownEdge, std::vector<double>& xs) {
        if (code == kLeftEdgeCode) return xs.assign(n, track.PosX);
        if (code == kRightEdgeCode) return xs.assign(n, rightEdge);
        const TemplateCurve& curve = track.curves[static_cast<int>(code)];
        if (curve.xCurveIndex < 0 || curve.xCurveIndex >= static_cast<int>(log->curves.size()))
          return xs.assign(n, ownEdge);
        if (!ValidAxis(curve)) {
          drawable = false;
          return xs.clear();
        }
        const std::vector<double>& samples = log->curves[curve.xCurveIndex].samples;
        const size_t from = std::min(span.first, samples.size());
        const size_t to = std::min(span.second, samples.size());
        const double minimum = curve.Reverse ? curve.ScaleXMax : curve.ScaleXMin;
        const double maximum = curve.Reverse ? curve.ScaleXMin : curve.ScaleXMax;
        ScaleInto(
            samples, from, to,
            PixelScale(minimum, maximum, track.Width, track.PosX, curve.Logaritmic, log->nullValue),
            xs);
        xs.resize(n, ownEdge);
        if (curve.Logaritmic)
          for (size_t i = 0; i < n && i < to - from; ++i)
            if (!(samples[from + i] > 0)) skip[i] = 1;
      };
      boundary(leftCode, track.PosX, buffers.left);
      boundary(rightCode, rightEdge, buffers.right);
      const std::vector<double>& leftX = buffers.left;
      const std::vector<double>& rightX = buffers.right;
      if (!drawable) continue;

      // Every unbroken stretch of rows becomes a region of its own; all go
      // into one path with even-odd filling, so a hole that the difference
      // returns as a polygon of its own stays open.
      wxGraphicsPath path = gc->CreatePath();
      bool anyPolygon = false;
      std::vector<double> clipX, clipY, subjectX, subjectY;
      clipX.reserve(n + 2);
      clipY.reserve(n + 2);
      subjectX.reserve(n + 2);
      subjectY.reserve(n + 2);
      auto addRegion = [&]() {
        if (clipX.empty()) return;
        clipX.insert(clipX.begin(), kFarLeftAnchor);
        clipX.push_back(kFarLeftAnchor);
        subjectX.insert(subjectX.begin(), kFarLeftAnchor);
        subjectX.push_back(kFarLeftAnchor);
        clipY.insert(clipY.begin(), clipY.front());
        clipY.push_back(clipY.back());
        subjectY = clipY;
        const ClipperLib::Paths region = PolygonDifference(clipX, clipY, subjectX, subjectY);
        for (const ClipperLib::Path& polygon : region) {
          if (polygon.empty()) continue;
          path.MoveToPoint(polygon[0].X / 1000.0, polygon[0].Y / 1000.0);
          for (size_t i = 1; i < polygon.size(); ++i)
            path.AddLineToPoint(polygon[i].X / 1000.0, polygon[i].Y / 1000.0);
          path.CloseSubpath();
          anyPolygon = true;
        }
        clipX.clear();
        clipY.clear();
        subjectX.clear();
      };

      // Rows wholly above or below the track (or the part being drawn) add
      // nothing but work: of each such run only its two ends stay, and a
      // straight edge between them lies outside too. Of the rows inside,
      // each pixel row keeps the rows where either boundary reaches furthest
      // left and right, in their order, with the first and last row of the
      // stretch: the fill's extent in that pixel row, at the cost of at most
      // four positions a row however dense the log.
      const double top = std::max(t.PosY, window.top) - 2;
      const double bottom = std::min(t.PosY + track.Height, window.bottom) + 2;
      auto side = [&](size_t i) { return ys[i] < top ? -1 : (ys[i] > bottom ? 1 : 0); };
      auto gap = [&](size_t i) {
        return !std::isfinite(ys[i]) || !std::isfinite(leftX[i]) || !std::isfinite(rightX[i]);
      };
      auto keep = [&](size_t i) {
        clipX.push_back(leftX[i]);
        subjectX.push_back(rightX[i]);
        clipY.push_back(ys[i]);
      };
      // The pixel row being gathered and its extreme rows: furthest left and
      // right of the left boundary, then of the right one.
      long rowKey = LONG_MIN;
      bool inRow = false;
      size_t extremes[4] = {0, 0, 0, 0};
      size_t lastInStretch = n;
      auto flushRow = [&]() {
        if (!inRow) return;
        size_t order[4] = {extremes[0], extremes[1], extremes[2], extremes[3]};
        std::sort(order, order + 4);
        for (int j = 0; j < 4; ++j)
          if (j == 0 || order[j] != order[j - 1]) keep(order[j]);
        inRow = false;
      };
      // Ends a stretch: its last row is kept as it is, so the fill ends
      // where the data does.
      auto endStretch = [&]() {
        flushRow();
        if (lastInStretch != n &&
            (clipY.empty() || ys[lastInStretch] != clipY.back() ||
             leftX[lastInStretch] != clipX.back() || rightX[lastInStretch] != subjectX.back()))
          keep(lastInStretch);
        lastInStretch = n;
        addRegion();
      };
      size_t previous = n;  // last row taken into the current stretch
      for (size_t i = 0; i < n; ++i) {
        if (gap(i)) {
          endStretch();
          previous = n;
          continue;
        }
        if (skip[i]) continue;
        const bool first = previous == n;
        const int s = side(i);
        if (s != 0) {
          size_t next = i + 1;
          while (next < n && skip[next]) ++next;
          // Rows dropped before a gap lie outside the track as well.
          const bool needed = first || side(previous) != s || next >= n || side(next) != s;
          previous = i;
          if (!needed) continue;
          flushRow();
          keep(i);
          lastInStretch = n;
          continue;
        }
        previous = i;
        lastInStretch = i;
        if (first) {
          keep(i);
          continue;
        }
        const long row = static_cast<long>(std::floor(ys[i] / window.rowHeight));
        if (inRow && row == rowKey) {
          if (leftX[i] < leftX[extremes[0]]) extremes[0] = i;
          if (leftX[i] > leftX[extremes[1]]) extremes[1] = i;
          if (rightX[i] < rightX[extremes[2]]) extremes[2] = i;
          if (rightX[i] > rightX[extremes[3]]) extremes[3] = i;
          continue;
        }
        flushRow();
        inRow = true;
        rowKey = row;
        for (size_t& e : extremes) e = i;
      }
      endStretch();
      if (!anyPolygon) continue;
      gc->SetPen(*wxTRANSPARENT_PEN);
      gc->SetBrush(wxBrush(wxColour(area.Color), wxBRUSHSTYLE_SOLID));
      gc->FillPath(path, wxODDEVEN_RULE);
    }
    gc->ResetClip();
  }
}

void PlotObject::DrawWellTops(wxGraphicsContext* gc) {
  const Template& t = plotTemplate;
  const double left = GetMinTrackPosX();
  double right = 0;
  const int nTrack = TrackCount(t);
  for (int k = 0; k < nTrack; ++k) right = std::max(right, t.tracks[k].PosX + t.tracks[k].Width);
  const wxFont font = PlotFont(12);

  // Only the marks within the plot's depth range are drawn: one above or
  // below it (a custom range) would otherwise land on the headers or below
  // the tracks. Their lines stay inside the tracks, their labels beside them.
  std::vector<std::pair<const WellTopMark*, double>> shown;
  for (const WellTopMark& mark : marks) {
    // A zone without a depth in this well has no line in its plot.
    if (!mark.shown || !mark.HasDepth()) continue;
    const double y = DepthToPixel(mark.depth, t.depthTop, t.depthBottom, t.PosY, t.Height);
    if (!std::isfinite(y) || y < t.PosY - 0.5 || y > t.PosY + t.Height + 0.5) continue;
    shown.emplace_back(&mark, y);
  }
  if (shown.empty()) return;

  gc->Clip(left, t.PosY, right - left + 1, t.Height + 1);
  for (const auto& [mark, y] : shown) {
    gc->SetPen(wxPen(wxColour(mark->colour), mark->lineWidth, PenStyleFromCode(mark->lineStyle)));
    gc->StrokeLine(left, y, right, y);
  }
  gc->ResetClip();
  for (const auto& [mark, y] : shown) {
    const wxColour colour(mark->colour);
    gc->SetFont(font, colour);
    double w = 0, h = 0;
    gc->GetTextExtent(mark->name, &w, &h);
    const double x = t.ZoneNamePosition == 0 ? left - w - 5 : right + 5;
    gc->DrawText(mark->name, x, y - h * 0.5);
  }
}

void PlotObject::DrawScaled(wxGraphicsContext* gc, double scale, double top, double bottom) {
  if (!ready) return;
  window.top = top;
  window.bottom = bottom;
  window.rowHeight = scale > 0 && std::isfinite(scale) ? 1.0 / scale : 1.0;
  gc->SetPen(*wxTRANSPARENT_PEN);
  gc->SetBrush(*wxWHITE_BRUSH);
  gc->DrawRectangle(0, 0, ImageWidth(), ImageHeight());
  DrawAreas(gc);
  DrawTrackData(gc);
  DrawWellTops(gc);
  window = DrawWindow();
  pendingMessages.clear();
}
