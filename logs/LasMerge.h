// Merging two LAS logs on a key column (the depth) into one new log: rows
// before the depths both logs cover come from the log that starts first,
// rows after them from the log that ends last, and rows inside them from the
// chosen log, with its missing columns interpolated in the other one. The
// merger dialog drives it; no window is shown here.
#pragma once

#include <wx/string.h>

#include <utility>
#include <vector>

#include "LasLog.h"

class ProgressSink;

// One column of the merged log. A position equal to the log's curve count
// (the "NULL" entry of the column choices) means no source in that log.
struct MergeColumn {
  int column1 = 0;
  int column2 = 0;
  wxString name;
};

// The depths both key ranges cover; top > bottom when they do not overlap.
struct MergeRange {
  double top = 0;
  double bottom = 0;
};

// The intersection by the merger's five tests over the non-null key ranges
// [min1, max1] and [min2, max2]; 0 to 0 when a range is empty (min > max).
MergeRange MergeIntersection(double min1, double max1, double min2, double max2);

// Whether the column may be the key: it has a source in both logs.
bool IsMergeKeyColumn(const MergeColumn& column, const LasLog& file1, const LasLog& file2);

// Whether a name is taken by a column already, compared as curve mnemonics
// are (trimmed, letter case ignored).
bool IsMergeColumnNameUsed(const std::vector<MergeColumn>& columns, const wxString& name);

class LasMerge {
 public:
  // useData 0 takes the rows of file 1 where both logs have data, 1 those of
  // file 2. The logs are read, never changed, and must outlive the merge.
  LasMerge(const LasLog& file1, const LasLog& file2, std::vector<MergeColumn> columns,
           int keyColumn, int useData);

  // Builds the merged log, reporting from 5 to 60. False, with nothing
  // built, when the key column is not one with a source in both logs.
  bool Execute(ProgressSink& progress);

  // The rows of one log for one part: mode 0 before the intersection, 1
  // after it, 2 inside it (only for the log whose data are used).
  void EmitRowsFromFile1(int mode);
  void EmitRowsFromFile2(int mode);

  const LasLog& GetMergedLog() const { return mergedLog; }
  LasLog TakeMergedLog() { return std::move(mergedLog); }
  MergeRange GetRange() const { return range; }

 private:
  // One input log as the merge reads it: its rows with a key, in rising
  // order of the key, and whether interpolation may search them.
  struct Source {
    const LasLog* log = nullptr;
    int keyCurve = -1;
    std::vector<int> rows;     // rows whose key is not null, top to bottom
    std::vector<double> keys;  // their keys
    bool sorted = true;        // keys never fall: binary search applies
    double min = 1e10;
    double max = -1e10;
  };

  void Prepare(Source& source, const LasLog& log, int keyCurve);
  // Whether a key belongs to the part of that mode (see EmitRowsFromFile1).
  bool InPart(int mode, double key) const;
  // The rows of one log for one part.
  size_t PartRowCount(int file, int mode) const;
  void EmitRows(int file, int mode);
  // Sample of a row, or the merged log's null for a null, a missing row or
  // no curve.
  double Sample(const Source& source, int curve, int row) const;
  // The keyed rows (positions in keys) that bracket x: both the same for a
  // row whose key is x, kNone where no pair of rows brackets x.
  struct Bracket {
    static constexpr size_t kNone = static_cast<size_t>(-1);
    size_t lower = kNone;
    size_t upper = kNone;
  };
  // The bracket of each x: the first pair of neighbouring keyed rows from
  // the top that holds it, found without scanning from the top for each x.
  std::vector<Bracket> Brackets(const Source& source, const std::vector<double>& xs) const;
  // Linear interpolation in the source's curve at key x within its bracket;
  // null where none brackets x or a bracketing sample is null. Never outside
  // the two samples, never a value that is not finite.
  double Interpolate(const Source& source, int curve, double x, const Bracket& bracket) const;

  Source sources[2];
  std::vector<MergeColumn> mergeColumns;
  int keyColumn;
  int useData;
  MergeRange range;
  LasLog mergedLog;
  // Merged curve of each merge column.
  std::vector<int> mergedCurves;
  // The rows of every part of the running merge, which each merged curve
  // makes room for when it is made.
  size_t mergedRows = 0;
};

// The merged log as the merger writes it: samples in fixed width, the file
// replaced only once it is complete. False when it could not be written.
bool WriteMergedLog(const LasLog& merged, const wxString& path);
