#include "CrossSectionModel.h"

#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/msgdlg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "CrossSectionLayout.h"
#include "PlotFunctions.h"
#include "Project.h"

namespace {

int TrackCount(const Template& t) {
  return std::max(0, std::min(t.nTrack, static_cast<int>(t.tracks.size())));
}

// Right edge of the tracks of a plot: where its correlation lines start.
double TracksRight(const Template& t) {
  double right = 0;
  const int n = TrackCount(t);
  for (int k = 0; k < n; ++k) right = std::max(right, t.tracks[k].PosX + t.tracks[k].Width);
  return right;
}

}  // namespace

CrossSectionModel::~CrossSectionModel() = default;

void CrossSectionModel::AddZoneFlag(int zoneId, bool shown) {
  zoneFlags.push_back(ZoneFlag{zoneId, shown});
  for (CrossSectionColumn& column : columns) column.marksDirty = true;
  RebuildWellTopMarks();
}

void CrossSectionModel::ClearZoneFlags() {
  zoneFlags.clear();
  for (CrossSectionColumn& column : columns) column.plot.marks.clear();
}

void CrossSectionModel::AddColumn(CrossSectionColumn column) {
  column.plot.project = project;
  column.plot.ready = false;
  column.yShift = 0;
  column.tracksDirty = true;
  // A column handed over with only its log pointer is tied to that log's ids.
  if (column.logId == -1 && column.plot.log && project) {
    column.logId = column.plot.log->GetID();
    column.wellId = project->GetWellIdOfLog(column.logId);
  }
  columns.push_back(std::move(column));
  RebuildWellTopMarks();
}

void CrossSectionModel::FindColumnLogs() {
  if (!project) return;
  for (CrossSectionColumn& column : columns) {
    const LasLog* found = nullptr;
    const int wellIndex = project->FindWellById(column.wellId);
    if (wellIndex >= 0) {
      const Well& well = project->wells[wellIndex];
      const int logIndex = well.FindLogById(column.logId);
      if (logIndex >= 0) found = &well.logs[logIndex];
    }
    if (found != column.plot.log) {
      column.plot.log = found;
      column.plot.ready = false;
      column.tracksDirty = true;
    }
  }
}

void CrossSectionModel::RebuildWellTopMarks() {
  if (zoneFlags.empty() || columns.empty() || !project) return;
  for (CrossSectionColumn& column : columns) {
    column.plot.marks.clear();
    for (const ZoneFlag& flag : zoneFlags) {
      const int zoneIndex = project->FindZoneById(flag.zoneId);
      // Mark j belongs to flag j in every column: a zone that is gone keeps
      // its place with a mark that draws nothing.
      if (zoneIndex < 0) {
        column.plot.AddMark(flag.zoneId, 1, 0, false, "", kNullDepth, "rgb(0,0,0)");
        continue;
      }
      const Zone& zone = project->zones[zoneIndex];
      double depth = kNullDepth;
      for (const ZoneDepth& entry : zone.depths)
        if (entry.wellId == column.wellId) {
          depth = entry.depth;
          break;
        }
      column.plot.AddMark(flag.zoneId, zone.GetLineWidth(), zone.GetLineStyle(), flag.shown,
                          zone.GetName(), depth, zone.GetColour());
    }
    column.marksDirty = true;
  }
}

double CrossSectionModel::DepthToY(const CrossSectionColumn& column, double depth) const {
  const Template& t = column.plot.plotTemplate;
  return CrossSectionDepthToY(depth, t.depthTop, t.depthBottom, t.PosY, t.Height);
}

void CrossSectionModel::LayoutColumns() {
  FindColumnLogs();
  std::vector<double> widths;
  widths.reserve(columns.size());
  for (CrossSectionColumn& column : columns) {
    column.plot.ComputeDepthRange();
    widths.push_back(column.plot.plotTemplate.Width);
  }
  const std::vector<double> xs = ColumnPositions(widths, leftOffset, totalWidth);
  for (size_t i = 0; i < columns.size(); ++i) columns[i].x = xs[i];
}

double CrossSectionModel::GetHeight() {
  FindColumnLogs();
  std::vector<double> extents;
  extents.reserve(columns.size());
  for (CrossSectionColumn& column : columns) {
    column.plot.ComputeDepthRange();
    const Template& t = column.plot.plotTemplate;
    extents.push_back(ColumnExtent(t.Height, t.PosY, column.yShift));
  }
  return SectionHeight(extents);
}

bool CrossSectionModel::ApplyShifts(const std::vector<double>& ys) {
  const std::vector<double> shifts = FlatteningShifts(ys);
  for (double shift : shifts)
    if (!ShiftFits(shift)) {
      for (CrossSectionColumn& column : columns) column.yShift = 0;
      flattening = 1000;
      return false;
    }
  for (size_t i = 0; i < columns.size(); ++i) columns[i].yShift = shifts[i];
  return true;
}

bool CrossSectionModel::FlattenOnDepth(double depth) {
  FindColumnLogs();
  std::vector<double> ys;
  ys.reserve(columns.size());
  for (CrossSectionColumn& column : columns) {
    column.plot.ComputeDepthRange();
    // A plot that cannot be drawn takes no part in the flattening.
    ys.push_back(column.plot.ready ? DepthToY(column, depth) : kMissingY);
  }
  if (!ApplyShifts(ys)) return false;
  flattening = 1001;
  flatDepth = depth;
  return true;
}

bool CrossSectionModel::FlattenOnZone(int zoneId) {
  FindColumnLogs();
  std::vector<double> ys;
  ys.reserve(columns.size());
  for (CrossSectionColumn& column : columns) {
    column.plot.ComputeDepthRange();
    double depth = kNullDepth;
    for (const WellTopMark& mark : column.plot.marks)
      if (mark.zoneId == zoneId) {
        depth = mark.depth;
        break;
      }
    ys.push_back(column.plot.ready ? DepthToY(column, depth) : kMissingY);
  }
  if (!ApplyShifts(ys)) return false;
  flattening = 1002;
  flatZoneId = zoneId;
  return true;
}

void CrossSectionModel::Tell(const std::vector<std::pair<wxString, wxString>>& messages) const {
  // One box per caption, holding every distinct message of the drawing.
  std::vector<std::pair<wxString, wxString>> boxes;
  for (const auto& message : messages) {
    auto box = std::find_if(boxes.begin(), boxes.end(),
                            [&](const auto& b) { return b.second == message.second; });
    if (box == boxes.end())
      boxes.emplace_back(message.first, message.second);
    else
      box->first += "\n" + message.first;
  }
  for (const auto& box : boxes) {
    if (messageHandler)
      messageHandler(box.first, box.second);
    else
      wxMessageBox(box.first, box.second, wxOK | wxICON_INFORMATION);
  }
}

void CrossSectionModel::DrawCorrelationLines(wxGraphicsContext* gc, const CrossSectionColumn& left,
                                             const CrossSectionColumn& right) const {
  // A plot that cannot be drawn has no tops to join.
  if (!left.plot.ready || !right.plot.ready || !project) return;
  const double leftX = left.x + TracksRight(left.plot.plotTemplate);
  const double rightX = right.x + right.plot.GetMinTrackPosX();
  for (size_t j = 0; j < zoneFlags.size(); ++j) {
    const ZoneFlag& flag = zoneFlags[j];
    if (!flag.shown) continue;
    if (j >= left.plot.marks.size() || j >= right.plot.marks.size()) continue;
    const double leftDepth = left.plot.marks[j].depth;
    const double rightDepth = right.plot.marks[j].depth;
    if (leftDepth == kNullDepth || rightDepth == kNullDepth) continue;
    const double leftY = DepthToY(left, leftDepth);
    const double rightY = DepthToY(right, rightDepth);
    if (leftY == kMissingY || rightY == kMissingY) continue;
    const int zoneIndex = project->FindZoneById(flag.zoneId);
    if (zoneIndex < 0) continue;
    const Zone& zone = project->zones[zoneIndex];
    gc->SetPen(wxPen(wxColour(zone.GetColour()), zone.GetLineWidth(),
                     PenStyleFromCode(zone.GetLineStyle())));
    gc->StrokeLine(leftX, leftY + left.yShift, rightX, rightY + right.yShift);
  }
}

void CrossSectionModel::Draw() {
  LayoutColumns();
  const double height = GetHeight();
  // An empty section is no bitmap at all, and one beyond the largest bitmap
  // is refused rather than left blank.
  if (columns.empty()) {
    image = wxBitmap();
    return;
  }
  if (!(totalWidth >= 1) || totalWidth > kMaxBitmapSide || !(height >= 1) ||
      height > kMaxBitmapSide) {
    image = wxBitmap();
    Tell({{TooLargeMessage(totalWidth, height), "Stravik++"}});
    return;
  }
  image = wxBitmap(static_cast<int>(totalWidth), static_cast<int>(height));
  std::vector<std::pair<wxString, wxString>> messages;
  {
    wxMemoryDC dc(image);
    // The white ground and the column images go through the device context:
    // a straight copy, far quicker on a large section than the graphics
    // context, which is kept for the lines.
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    for (CrossSectionColumn& column : columns) {
      PlotObject& plot = column.plot;
      // A column whose tracks and tops are as last drawn keeps its image: a
      // flattening only moves it.
      if (column.tracksDirty || column.marksDirty || !plot.GetBitmap().IsOk()) {
        plot.tracksDirty = column.tracksDirty;
        plot.marksDirty = true;
        // The column's messages are gathered so that each is told once.
        const PlotMessageHandler own = plot.messageHandler;
        plot.messageHandler = [&messages](const wxString& text, const wxString& caption) {
          for (const auto& message : messages)
            if (message.first == text && message.second == caption) return;
          messages.emplace_back(text, caption);
        };
        plot.Render();
        plot.messageHandler = own;
        column.tracksDirty = false;
        column.marksDirty = false;
      }

      const wxBitmap picture = plot.GetBitmap();
      column.imageWidth = picture.IsOk() ? picture.GetWidth() : 0;
      column.imageHeight = picture.IsOk() ? picture.GetHeight() : 0;
      if (picture.IsOk())
        dc.DrawBitmap(picture, static_cast<int>(std::lround(column.x)),
                      static_cast<int>(std::lround(column.yShift)));
    }
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (gc) {
      gc->EnableOffset(true);
      for (size_t i = 1; i < columns.size(); ++i)
        DrawCorrelationLines(gc.get(), columns[i - 1], columns[i]);
    }
    gc.reset();
    dc.SelectObject(wxNullBitmap);
  }
  Tell(messages);
}

wxBitmap CrossSectionModel::GetBitmap() {
  Draw();
  return image;
}
