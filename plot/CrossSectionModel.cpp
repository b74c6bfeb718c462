#include "CrossSectionModel.h"

#include <wx/dcmemory.h>
#include <wx/geometry.h>
#include <wx/graphics.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <utility>

#include "BasicUI.h"
#include "CrossSectionLayout.h"
#include "PenStyle.h"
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

void CrossSectionModel::SetZoneFlags(std::vector<ZoneFlag> flags) {
  zoneFlags = std::move(flags);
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
  // Every zone and every depth is looked at once, whatever the number of
  // zones, wells and columns: ten thousand zones are marked in a moment.
  std::unordered_map<int, size_t> zoneOfId;
  zoneOfId.reserve(project->zones.size());
  for (size_t i = 0; i < project->zones.size(); ++i) zoneOfId.emplace(project->zones[i].GetID(), i);
  std::unordered_map<int, std::vector<size_t>> columnsOfWell;
  for (size_t c = 0; c < columns.size(); ++c) {
    columns[c].plot.marks.clear();
    columns[c].plot.marks.reserve(zoneFlags.size());
    columnsOfWell[columns[c].wellId].push_back(c);
  }
  std::vector<char> depthFound(columns.size(), 0);
  for (const ZoneFlag& flag : zoneFlags) {
    const auto found = zoneOfId.find(flag.zoneId);
    // Mark j belongs to flag j in every column: a zone that is gone keeps
    // its place with a mark that draws nothing.
    if (found == zoneOfId.end()) {
      for (CrossSectionColumn& column : columns)
        column.plot.AddMark(flag.zoneId, 1, 0, false, "", kNullDepth, "rgb(0,0,0)");
      continue;
    }
    const Zone& zone = project->zones[found->second];
    for (CrossSectionColumn& column : columns)
      column.plot.AddMark(flag.zoneId, zone.GetLineWidth(), zone.GetLineStyle(), flag.shown,
                          zone.GetName(), kNullDepth, zone.GetColour());
    // The first depth the zone holds for a column's well is its mark's.
    std::fill(depthFound.begin(), depthFound.end(), 0);
    for (const ZoneDepth& entry : zone.depths) {
      const auto wellColumns = columnsOfWell.find(entry.wellId);
      if (wellColumns == columnsOfWell.end()) continue;
      for (size_t c : wellColumns->second) {
        if (depthFound[c]) continue;
        depthFound[c] = 1;
        columns[c].plot.marks.back().depth = entry.depth;
      }
    }
  }
  for (CrossSectionColumn& column : columns) column.marksDirty = true;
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

void CrossSectionModel::DrawCorrelationLines(wxGraphicsContext* gc, const CrossSectionColumn& left,
                                             const CrossSectionColumn& right, double scaleX,
                                             double scaleY) const {
  // A plot that cannot be drawn has no tops to join.
  if (!left.plot.ready || !right.plot.ready || !project) return;
  // The lines meet the tracks where the columns' pictures stand, in the
  // section's own pixels (the context scales them).
  const wxRect leftRect = ColumnRect(left, scaleX, scaleY);
  const wxRect rightRect = ColumnRect(right, scaleX, scaleY);
  const double leftX = leftRect.x / scaleX + TracksRight(left.plot.plotTemplate);
  const double rightX = rightRect.x / scaleX + right.plot.GetMinTrackPosX();
  const double leftTop = leftRect.y / scaleY, rightTop = rightRect.y / scaleY;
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
    gc->StrokeLine(leftX, leftY + leftTop, rightX, rightY + rightTop);
  }
}

void CrossSectionModel::Draw() {
  LayoutColumns();
  sectionHeight = GetHeight();
  std::vector<std::pair<wxString, wxString>> messages;
  pictureHashes_.clear();
  for (CrossSectionColumn& column : columns) {
    PlotObject& plot = column.plot;
    // The column's title names its well as well as its log: side by side,
    // logs of one name are otherwise told apart by nothing.
    plot.title.clear();
    if (project && plot.log) {
      const int wellIndex = project->FindWellById(column.wellId);
      if (wellIndex >= 0)
        plot.title = project->wells[wellIndex].GetName() + " - " + plot.log->GetName();
    }
    for (const auto& message : plot.TakeDrawingMessages())
      if (std::find(messages.begin(), messages.end(), message) == messages.end())
        messages.push_back(message);
    // Known when the column is first drawn: a column never in view costs
    // nothing, not even reading its samples.
    column.signatureKnown = false;
    column.imageWidth = plot.ImageWidth();
    column.imageHeight = plot.ImageHeight();
    column.tracksDirty = false;
    column.marksDirty = false;
  }
  Tell(messages);
}

wxSize CrossSectionModel::SectionSize() const {
  if (columns.empty()) return wxSize(0, 0);
  return wxSize(static_cast<int>(totalWidth), static_cast<int>(sectionHeight));
}

wxRect CrossSectionModel::ColumnRect(const CrossSectionColumn& column, double scaleX,
                                     double scaleY) const {
  // Whole pixels, so that every tile of a column lands on the same grid.
  return wxRect(static_cast<int>(std::lround(column.x * scaleX)),
                static_cast<int>(std::lround(column.yShift * scaleY)),
                static_cast<int>(std::ceil(column.imageWidth * scaleX)),
                static_cast<int>(std::ceil(column.imageHeight * scaleY)));
}

wxBitmap DrawColumnPiece(PlotObject& plot, const wxRect& local, double scaleX, double scaleY) {
  wxBitmap piece(local.GetSize());
  wxMemoryDC dc(piece);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  std::unique_ptr<wxGraphicsContext> gc = MakePlotContext(dc);
  if (gc) {
    gc->Translate(-local.x, -local.y);
    gc->Scale(scaleX, scaleY);
    const wxRect2DDouble area(local.x / scaleX, local.y / scaleY, local.width / scaleX,
                              local.height / scaleY);
    plot.DrawTrackPart(gc.get(), area, scaleY);
  }
  gc.reset();
  dc.SelectObject(wxNullBitmap);
  return piece;
}

wxBitmap CrossSectionModel::Tile(CrossSectionColumn& column, int tileColumn, int tileRow,
                                 double scaleX, double scaleY) {
  if (!column.signatureKnown) {
    column.signature = PictureSignature(column.plot, project, &pictureHashes_);
    column.signatureKnown = true;
  }
  const ColumnPictures::Key key{column.signature, scaleX, scaleY, tileColumn, tileRow};
  wxBitmap tile = pictures.Find(key);
  if (tile.IsOk()) return tile;
  const wxRect whole(wxPoint(0, 0), ColumnRect(column, scaleX, scaleY).GetSize());
  const int side = ColumnPictures::kTileSide;
  const wxRect local = wxRect(tileColumn * side, tileRow * side, side, side).Intersect(whole);
  if (local.IsEmpty()) return wxBitmap();
  tile = DrawColumnPiece(column.plot, local, scaleX, scaleY);
  pictures.Keep(key, tile);
  return tile;
}

void CrossSectionModel::RenderPart(wxBitmap& target, const wxRect& area, double scaleX,
                                   double scaleY, bool keepPictures) {
  if (keepPictures) pictures.BeginUse();
  wxMemoryDC dc(target);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  const int side = ColumnPictures::kTileSide;
  std::vector<size_t> shown;
  for (size_t i = 0; i < columns.size(); ++i) {
    CrossSectionColumn& column = columns[i];
    const wxRect rect = ColumnRect(column, scaleX, scaleY);
    const wxRect part = rect.Intersect(area);
    if (part.IsEmpty()) continue;
    shown.push_back(i);
    // A plot that cannot be drawn shows the white ground alone, or its
    // title and why where the reason is known.
    if (!column.plot.ready && column.plot.notDrawnReason.empty()) continue;
    if (!keepPictures) {
      const wxRect local(part.GetPosition() - rect.GetPosition(), part.GetSize());
      dc.DrawBitmap(DrawColumnPiece(column.plot, local, scaleX, scaleY), part.x - area.x,
                    part.y - area.y);
      continue;
    }
    const int firstColumn = (part.x - rect.x) / side,
              lastColumn = (part.GetRight() - rect.x) / side;
    const int firstRow = (part.y - rect.y) / side, lastRow = (part.GetBottom() - rect.y) / side;
    for (int row = firstRow; row <= lastRow; ++row)
      for (int tileColumn = firstColumn; tileColumn <= lastColumn; ++tileColumn) {
        const wxBitmap tile = Tile(column, tileColumn, row, scaleX, scaleY);
        if (tile.IsOk())
          dc.DrawBitmap(tile, rect.x + tileColumn * side - area.x, rect.y + row * side - area.y);
      }
  }

  // The marks over the columns' pictures, then the lines between them.
  std::unique_ptr<wxGraphicsContext> gc = MakePlotContext(dc);
  if (gc) {
    gc->Translate(-area.x, -area.y);
    for (size_t i : shown) {
      CrossSectionColumn& column = columns[i];
      if (!column.plot.ready) continue;
      const wxRect rect = ColumnRect(column, scaleX, scaleY);
      gc->PushState();
      gc->Translate(rect.x, rect.y);
      // The marks stay on the column's own picture, as its image holds
      // them: a layer the size of the picture keeps a label from reaching
      // the gap or the next well whatever clipping the drawing does.
      gc->Clip(0, 0, rect.width, rect.height);
      gc->BeginLayer(1.0);
      gc->Scale(scaleX, scaleY);
      column.plot.DrawWellTops(gc.get());
      gc->EndLayer();
      gc->PopState();
    }
    gc->Scale(scaleX, scaleY);
    for (size_t i = 1; i < columns.size(); ++i) {
      const wxRect left = ColumnRect(columns[i - 1], scaleX, scaleY);
      const wxRect right = ColumnRect(columns[i], scaleX, scaleY);
      // A line stays between the tracks of its two columns.
      if (left.x > area.GetRight() || right.GetRight() < area.x) continue;
      DrawCorrelationLines(gc.get(), columns[i - 1], columns[i], scaleX, scaleY);
    }
  }
  gc.reset();
  dc.SelectObject(wxNullBitmap);
}

void CrossSectionModel::KeepColumnPictures(const wxRect& area, double scaleX, double scaleY) {
  if (area.IsEmpty()) return;
  pictures.BeginUse();
  const int side = ColumnPictures::kTileSide;
  // The columns in view, and the tiles of each in the order they are
  // wanted: the rows of the view, then outwards from it.
  struct Wanted {
    size_t column;
    int tileColumn, row, distance;
  };
  std::vector<Wanted> wanted;
  for (size_t i = 0; i < columns.size(); ++i) {
    const CrossSectionColumn& column = columns[i];
    if (!column.plot.ready) continue;
    const wxRect rect = ColumnRect(column, scaleX, scaleY);
    const wxRect part = rect.Intersect(wxRect(area.x, rect.y, area.width, rect.height));
    if (part.IsEmpty()) continue;
    const int firstColumn = (part.x - rect.x) / side,
              lastColumn = (part.GetRight() - rect.x) / side;
    const int rows = (rect.height + side - 1) / side;
    const int viewTop = (std::max(area.y, rect.y) - rect.y) / side;
    const int viewBottom =
        (std::max(area.y, std::min(area.GetBottom(), rect.GetBottom())) - rect.y) / side;
    for (int row = 0; row < rows; ++row) {
      const int distance =
          row < viewTop ? viewTop - row : (row > viewBottom ? row - viewBottom : 0);
      for (int tileColumn = firstColumn; tileColumn <= lastColumn; ++tileColumn)
        wanted.push_back({i, tileColumn, row, distance});
    }
  }
  std::stable_sort(wanted.begin(), wanted.end(),
                   [](const Wanted& a, const Wanted& b) { return a.distance < b.distance; });
  size_t bytes = 0;
  const size_t tileBytes = size_t(side) * side * 4;
  for (const Wanted& w : wanted) {
    // Tiles beyond half the budget would only push out others soon wanted.
    if (bytes + tileBytes > pictures.budget / 2 && w.distance > 0) break;
    bytes += tileBytes;
    Tile(columns[w.column], w.tileColumn, w.row, scaleX, scaleY);
  }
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
      BasicUI::ShowMessageBox(box.first, BasicUI::MessageBoxOptions().Caption(box.second));
  }
}
