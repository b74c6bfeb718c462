#include "LasMerge.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

#include "LargeMemory.h"
#include "PartialLog.h"
#include "ProgressSink.h"
#include "function.h"

namespace {

wxString ColumnKey(const wxString& name) { return wxString(name).Trim(true).Trim(false).Upper(); }

bool HasCurve(const LasLog& log, int curve) {
  return curve >= 0 && curve < static_cast<int>(log.curves.size());
}

}  // namespace

MergeRange MergeIntersection(double min1, double max1, double min2, double max2) {
  if (min1 <= min2 && min2 <= max2) {
    if (max2 <= max1) return {min2, max2};
    return {min2, max1};
  }
  if (min1 <= max2 && max2 <= max1) return {min1, max2};
  if (min2 <= min1 && min1 <= max2 && min2 <= max1 && max1 <= max2) return {min1, max1};
  if (min1 <= max1 && min2 <= max2 && max2 < min1) return {min1, max2};
  return {0, 0};
}

bool IsMergeKeyColumn(const MergeColumn& column, const LasLog& file1, const LasLog& file2) {
  return HasCurve(file1, column.column1) && HasCurve(file2, column.column2);
}

bool IsMergeColumnNameUsed(const std::vector<MergeColumn>& columns, const wxString& name) {
  const wxString key = ColumnKey(name);
  for (const MergeColumn& column : columns)
    if (ColumnKey(column.name) == key) return true;
  return false;
}

LasMerge::LasMerge(const LasLog& file1, const LasLog& file2, std::vector<MergeColumn> columns,
                   int keyColumn, int useData)
    : mergeColumns(std::move(columns)), keyColumn(keyColumn), useData(useData) {
  sources[0].log = &file1;
  sources[1].log = &file2;
}

void LasMerge::Prepare(Source& source, const LasLog& log, int keyCurve) {
  source = Source();
  source.log = &log;
  source.keyCurve = keyCurve;
  const std::vector<double>& samples = log.curves[keyCurve].samples;
  const int count = static_cast<int>(samples.size());
  ReserveLarge(source.rows, count);
  for (int row = 0; row < count; ++row) {
    const double key = samples[row];
    // A row without a depth has no place in the merged log.
    if (key == log.nullValue || !std::isfinite(key)) continue;
    source.rows.push_back(row);
  }
  // A log stored with the depth falling is read bottom up, so that every log
  // rises in depth; rows stay whole, whatever the lengths of their curves.
  if (source.rows.size() > 1 && samples[source.rows.front()] > samples[source.rows.back()])
    std::reverse(source.rows.begin(), source.rows.end());
  ReserveLarge(source.keys, source.rows.size());
  for (int row : source.rows) {
    const double key = samples[row];
    if (!source.keys.empty() && key < source.keys.back()) source.sorted = false;
    source.keys.push_back(key);
    source.min = std::min(source.min, key);
    source.max = std::max(source.max, key);
  }
}

bool LasMerge::Execute(ProgressSink& progress) {
  const LasLog& file1 = *sources[0].log;
  const LasLog& file2 = *sources[1].log;
  if (keyColumn < 0 || keyColumn >= static_cast<int>(mergeColumns.size()) ||
      !IsMergeKeyColumn(mergeColumns[keyColumn], file1, file2))
    return false;

  progress.Update(5, "Identifiying intersection...");
  Prepare(sources[0], file1, mergeColumns[keyColumn].column1);
  Prepare(sources[1], file2, mergeColumns[keyColumn].column2);
  const double min1 = sources[0].min, max1 = sources[0].max;
  const double min2 = sources[1].min, max2 = sources[1].max;
  range = MergeIntersection(min1, max1, min2, max2);
  // A log without a single depth takes no part: every row of the other one
  // lies before an intersection that starts below all of them.
  if (sources[0].keys.empty() || sources[1].keys.empty()) {
    const double below = std::numeric_limits<double>::infinity();
    range = {below, below};
  }

  progress.Update(10, "Equalizing scale...");
  mergedLog = LasLog();
  // The merged file describes the same well: file 1's "~W" and "~P" lines,
  // then those only file 2 has.
  CarryWellHeader(file1, mergedLog);
  CarryWellHeader(file2, mergedLog);
  // Curves are filled as they are added; without room for all of them a
  // growing list would copy the samples of every curve already filled.
  mergedLog.curves.reserve(mergeColumns.size());
  mergedCurves.clear();

  // The parts, in the order their rows follow one another.
  const int firstFile = min2 > min1 ? 0 : 1;
  const int lastFile = max1 > max2 ? 0 : 1;
  // Every merged curve takes room for all its rows at once: room per part
  // would copy every column again for each part.
  mergedRows = PartRowCount(firstFile, 0) + PartRowCount(useData, 2) + PartRowCount(lastFile, 1);

  progress.Update(30, "Creating data before intersection...");
  EmitRows(firstFile, 0);

  progress.Update(50, "Creating data at intersection...");
  EmitRowsFromFile1(2);
  EmitRowsFromFile2(2);

  progress.Update(60, "Creating data after intersection...");
  EmitRows(lastFile, 1);
  mergedRows = 0;

  mergedLog.UpdateMinMax();
  mergedLog.loaded = true;
  return true;
}

bool LasMerge::InPart(int mode, double key) const {
  return mode == 0   ? key < range.top
         : mode == 1 ? key > range.bottom
                     : range.top <= key && key <= range.bottom;
}

size_t LasMerge::PartRowCount(int file, int mode) const {
  if (mode == 2 && useData != file) return 0;
  const std::vector<double>& keys = sources[file].keys;
  return static_cast<size_t>(std::count_if(keys.begin(), keys.end(),
                                           [this, mode](double key) { return InPart(mode, key); }));
}

void LasMerge::EmitRowsFromFile1(int mode) { EmitRows(0, mode); }

void LasMerge::EmitRowsFromFile2(int mode) { EmitRows(1, mode); }

double LasMerge::Sample(const Source& source, int curve, int row) const {
  const LasLog& log = *source.log;
  if (!HasCurve(log, curve)) return mergedLog.nullValue;
  const std::vector<double>& samples = log.curves[curve].samples;
  if (row < 0 || row >= static_cast<int>(samples.size())) return mergedLog.nullValue;
  const double value = samples[row];
  // Each log's own null becomes the one null of the merged file, and no
  // value that is not finite reaches it.
  if (value == log.nullValue || !std::isfinite(value)) return mergedLog.nullValue;
  return value;
}

std::vector<LasMerge::Bracket> LasMerge::Brackets(const Source& source,
                                                  const std::vector<double>& xs) const {
  const std::vector<double>& keys = source.keys;
  const size_t count = keys.size();
  std::vector<Bracket> found(xs.size());
  if (source.sorted) {
    // The first key not below x, and the one before it.
    for (size_t q = 0; q < xs.size(); ++q) {
      const size_t k = std::lower_bound(keys.begin(), keys.end(), xs[q]) - keys.begin();
      if (k == count) continue;
      if (keys[k] == xs[q])
        found[q] = {k, k};
      else if (k > 0)
        found[q] = {k - 1, k};
    }
    return found;
  }
  // Keys that go up and down: each x takes the first pair of neighbouring
  // rows from the top that brackets it. The pairs, taken in order, claim the
  // x values inside them that no pair before claimed; the x values are
  // sorted once and a claimed one links to the next unclaimed, so the work
  // stays near linear however the keys are ordered.
  std::vector<size_t> order(xs.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&xs](size_t a, size_t b) { return xs[a] < xs[b]; });
  std::vector<double> sorted(xs.size());
  for (size_t i = 0; i < order.size(); ++i) sorted[i] = xs[order[i]];
  std::vector<size_t> next(sorted.size() + 1);
  std::iota(next.begin(), next.end(), 0);
  const auto unclaimed = [&next](size_t i) {
    size_t root = i;
    while (next[root] != root) root = next[root];
    while (next[i] != root) i = std::exchange(next[i], root);
    return root;
  };
  if (count == 1)
    for (size_t i = 0; i < sorted.size(); ++i)
      if (sorted[i] == keys[0]) found[order[i]] = {0, 0};
  for (size_t k = 1; k < count; ++k) {
    size_t lower = k - 1, upper = k;
    if (keys[lower] > keys[upper]) std::swap(lower, upper);
    const double low = keys[lower], high = keys[upper];
    size_t i = std::lower_bound(sorted.begin(), sorted.end(), low) - sorted.begin();
    for (i = unclaimed(i); i < sorted.size() && sorted[i] <= high; i = unclaimed(i)) {
      const double x = sorted[i];
      found[order[i]] = x == low    ? Bracket{lower, lower}
                        : x == high ? Bracket{upper, upper}
                                    : Bracket{lower, upper};
      next[i] = i + 1;
    }
  }
  return found;
}

double LasMerge::Interpolate(const Source& source, int curve, double x,
                             const Bracket& bracket) const {
  const double none = mergedLog.nullValue;
  if (bracket.lower == Bracket::kNone || !HasCurve(*source.log, curve)) return none;
  const double y0 = Sample(source, curve, source.rows[bracket.lower]);
  if (bracket.upper == bracket.lower) return y0;
  const double y1 = Sample(source, curve, source.rows[bracket.upper]);
  if (y0 == none || y1 == none) return none;
  return InterpolateBetween(x, source.keys[bracket.lower], source.keys[bracket.upper], y0, y1);
}

void LasMerge::EmitRows(int file, int mode) {
  if (mode == 2 && useData != file) return;
  const Source& own = sources[file];
  const Source& other = sources[1 - file];

  // The rows of this part, in rising depth.
  std::vector<size_t> picked;
  std::vector<double> pickedKeys;
  ReserveLarge(picked, own.keys.size());
  ReserveLarge(pickedKeys, own.keys.size());
  for (size_t k = 0; k < own.keys.size(); ++k) {
    const double x = own.keys[k];
    if (InPart(mode, x)) {
      picked.push_back(k);
      pickedKeys.push_back(x);
    }
  }
  // Where the other log brackets each row: searched once for all columns.
  std::vector<Bracket> brackets;

  for (size_t i = 0; i < mergeColumns.size(); ++i) {
    const MergeColumn& column = mergeColumns[i];
    if (mergedCurves.size() <= i) {
      // The first part emitted creates every merged curve, in column order,
      // with the unit and description of the curve it comes from.
      mergedLog.AddCurve(column.name);
      ReserveLarge(mergedLog.curves.back().samples, mergedRows);
      const LasCurve* from = nullptr;
      if (HasCurve(*sources[0].log, column.column1))
        from = &sources[0].log->curves[column.column1];
      else if (HasCurve(*sources[1].log, column.column2))
        from = &sources[1].log->curves[column.column2];
      if (from) {
        mergedLog.curves.back().unit = from->unit;
        mergedLog.curves.back().description = from->description;
      }
      mergedCurves.push_back(static_cast<int>(mergedLog.curves.size()) - 1);
    }
    std::vector<double>& target = mergedLog.curves[mergedCurves[i]].samples;
    const int ownCurve = file == 0 ? column.column1 : column.column2;
    const int otherCurve = file == 0 ? column.column2 : column.column1;
    const bool hasOwn = HasCurve(*own.log, ownCurve);
    // Outside the intersection a column the providing log lacks is null;
    // inside it the other log fills the gap.
    const bool interpolate = mode == 2 && !hasOwn && HasCurve(*other.log, otherCurve);
    if (interpolate && brackets.empty()) brackets = Brackets(other, pickedKeys);
    if (hasOwn) {
      for (const size_t k : picked) target.push_back(Sample(own, ownCurve, own.rows[k]));
    } else if (interpolate) {
      for (size_t p = 0; p < picked.size(); ++p)
        target.push_back(Interpolate(other, otherCurve, pickedKeys[p], brackets[p]));
    } else {
      target.insert(target.end(), picked.size(), mergedLog.nullValue);
    }
  }
}

bool WriteMergedLog(const LasLog& merged, const wxString& path) { return merged.Save(true, path); }
