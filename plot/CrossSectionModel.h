// The scene of a cross section: wells side by side, each a log plot of its
// own, with correlation lines joining the depths of each zone in
// neighbouring wells, optionally flattened on a depth or a zone.
#pragma once

#include <wx/bitmap.h>

#include <vector>

#include "CrossSectionColumn.h"
#include "PlotObject.h"
#include "ZoneFlag.h"

class Project;

class CrossSectionModel {
 public:
  ~CrossSectionModel();

  void AddZoneFlag(int zoneId, bool shown);
  void ClearZoneFlags();
  void AddColumn(CrossSectionColumn column);
  void RebuildWellTopMarks();
  void LayoutColumns();
  double GetHeight();
  void Draw();
  wxBitmap GetBitmap();
  // False, moving no column, when a shift would take a column beyond the
  // largest bitmap.
  bool FlattenOnDepth(double depth);
  bool FlattenOnZone(int zoneId);

  // Points every column's plot at its log as the project now holds it, or
  // at none when the log has left the project.
  void FindColumnLogs();
  // The y of a depth in a column's plot image, before its shift.
  double DepthToY(const CrossSectionColumn& column, double depth) const;

  // 1000 none, 1001 at a depth, 1002 on a zone.
  int flattening = 1000;
  double flatDepth = 0;
  int flatZoneId = -1;
  std::vector<CrossSectionColumn> columns;
  std::vector<ZoneFlag> zoneFlags;
  wxBitmap image;
  const Project* project = nullptr;
  double totalWidth = 0;
  double leftOffset = 20.0;
  // Where the messages of a drawing go, each distinct one once per drawing;
  // empty shows message boxes.
  PlotMessageHandler messageHandler;

 private:
  bool ApplyShifts(const std::vector<double>& ys);
  void DrawCorrelationLines(class wxGraphicsContext* gc, const CrossSectionColumn& left,
                            const CrossSectionColumn& right) const;
  void Tell(const std::vector<std::pair<wxString, wxString>>& messages) const;
};
