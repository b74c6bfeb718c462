// The scene of a cross section: wells side by side, each a log plot of its
// own, with correlation lines joining the depths of each zone in
// neighbouring wells, optionally flattened on a depth or a zone. No picture
// of the whole section is ever made: any part of it is drawn at any scale,
// from the columns' kept pictures where they have them.
#pragma once

#include <wx/bitmap.h>
#include <wx/gdicmn.h>

#include <vector>

#include "ColumnPictures.h"
#include "CrossSectionColumn.h"
#include "PlotObject.h"
#include "ZoneFlag.h"

class Project;
class wxGraphicsContext;

class CrossSectionModel {
 public:
  ~CrossSectionModel();

  void AddZoneFlag(int zoneId, bool shown);
  // Replaces every zone flag and builds the columns' marks once, as adding
  // them one by one would.
  void SetZoneFlags(std::vector<ZoneFlag> flags);
  void ClearZoneFlags();
  void AddColumn(CrossSectionColumn column);
  void RebuildWellTopMarks();
  void LayoutColumns();
  double GetHeight();
  // Lays the section out for drawing: places and measures the columns,
  // names each column's well in its title, notes what each column's
  // picture is drawn from, and tells the drawing's messages once.
  void Draw();
  // False, moving no column, when a shift would take a column beyond the
  // largest bitmap.
  bool FlattenOnDepth(double depth);
  bool FlattenOnZone(int zoneId);

  // Points every column's plot at its log as the project now holds it, or
  // at none when the log has left the project.
  void FindColumnLogs();
  // The y of a depth in a column's plot image, before its shift.
  double DepthToY(const CrossSectionColumn& column, double depth) const;

  // Pixel size of the section as the last Draw laid it out.
  wxSize SectionSize() const;
  // Draws the part area of the section, in pixels of the section drawn at
  // (scaleX, scaleY), into target from its top left corner. With
  // keepPictures the columns' tiles come from and go to the picture store;
  // without, each column draws just its piece of the part (an export).
  void RenderPart(wxBitmap& target, const wxRect& area, double scaleX, double scaleY,
                  bool keepPictures);
  // Draws into the store the tiles of the columns that area meets, over
  // their whole height as far as the store's budget allows (the rows near
  // area first), so that a flattening or a scroll up and down draws nothing.
  void KeepColumnPictures(const wxRect& area, double scaleX, double scaleY);
  // Where a column's picture stands in the section drawn at a scale, and
  // its size there.
  wxRect ColumnRect(const CrossSectionColumn& column, double scaleX, double scaleY) const;

  // 1000 none, 1001 at a depth, 1002 on a zone.
  int flattening = 1000;
  double flatDepth = 0;
  int flatZoneId = -1;
  std::vector<CrossSectionColumn> columns;
  std::vector<ZoneFlag> zoneFlags;
  const Project* project = nullptr;
  double totalWidth = 0;
  double leftOffset = 20.0;
  // Height of the section at the last Draw.
  double sectionHeight = 0;
  // The tiles the columns drew, kept between drawings.
  ColumnPictures pictures;
  // Where the messages of a drawing go, each distinct one once per drawing;
  // empty shows message boxes.
  PlotMessageHandler messageHandler;

 private:
  bool ApplyShifts(const std::vector<double>& ys);
  void DrawCorrelationLines(wxGraphicsContext* gc, const CrossSectionColumn& left,
                            const CrossSectionColumn& right, double scaleX, double scaleY) const;
  // One tile of a column's picture at a scale, from the store or drawn now.
  wxBitmap Tile(CrossSectionColumn& column, int tileColumn, int tileRow, double scaleX,
                double scaleY);
  void Tell(const std::vector<std::pair<wxString, wxString>>& messages) const;

  // The tool pictures hashed since the last Draw.
  PictureHashes pictureHashes_;
};

// Draws the piece local (pixels of the column's picture at the scale) of a
// column's track layer into a new bitmap of that size.
wxBitmap DrawColumnPiece(PlotObject& plot, const wxRect& local, double scaleX, double scaleY);
