/*
 * Cuts partial logs out of a log and checks curve renames. CutPartialLog resets the result, copies
 * the null value and the well header through CarryWellHeader, then copies a 1-based row slice of
 * each curve in the list WithIndexFirst builds, which puts the index curve first.
 * PartialRowsProblem checks the rows against that same index-first list before a cut. Mnemonics
 * are compared through MnemonicKey both when header lines are merged and when a rename is checked.
 */
#include "PartialLog.h"

#include <algorithm>
#include <set>

#include "LasLog.h"
#include "ProgressSink.h"
#include "function.h"

namespace {

// Trimmed and upper-cased, so " gr" and "GR" give the same key.
wxString MnemonicKey(const wxString& mnemonic) { return Trimmed(mnemonic).Upper(); }

bool IsWellHeaderSection(int section) { return section == 1 || section == 3; }

// A partial log is a log against depth: the source's index, its first curve,
// comes first, then the chosen others in their order.
std::vector<int> WithIndexFirst(const LasLog& source, const std::vector<int>& curves) {
  std::vector<int> positions;
  if (source.curves.empty()) return positions;
  positions.reserve(curves.size() + 1);
  positions.push_back(0);
  // The index is dropped from the chosen list so it appears only once: {2, 0, 5} gives {0, 2, 5}.
  for (int position : curves)
    if (position != 0) positions.push_back(position);
  return positions;
}

}  // namespace

void CarryWellHeader(const LasLog& from, LasLog& to) {
  // Keys the target already has; a line of from with one of these keys is skipped, so lines
  // already in to win.
  std::set<std::pair<int, wxString>> present;
  for (const LasParam& param : to.params)
    if (IsWellHeaderSection(param.section))
      present.insert({param.section, MnemonicKey(param.mnemonic)});
  for (const LasParam& param : from.params)
    if (IsWellHeaderSection(param.section) &&
        present.count({param.section, MnemonicKey(param.mnemonic)}) == 0)
      to.params.push_back(param);
  // The "~O" note (bad depths, a tool that stuck) goes along; a second log's
  // note is added after the first unless it is the same text.
  if (!from.otherText.empty() && ("\n" + to.otherText).Find("\n" + from.otherText) == wxNOT_FOUND)
    to.otherText += from.otherText;
}

void CutPartialLog(const LasLog& source, const std::vector<int>& chosen, int firstRow, int lastRow,
                   const wxString& name, LasLog& result, ProgressSink& progress) {
  const std::vector<int> curves = WithIndexFirst(source, chosen);
  result.curves.clear();
  result.params.clear();
  result.headerText.clear();
  result.otherText.clear();
  // Only the fields reset here are cleared, so a reused result keeps no earlier curves or header.
  result.SetName(name);
  result.sourcePath = name;
  result.nullValue = source.nullValue;
  result.wrap = false;
  CarryWellHeader(source, result);
  const int sourceCount = static_cast<int>(source.curves.size());
  const int total = static_cast<int>(curves.size());
  result.curves.reserve(curves.size());
  for (int i = 0; i < total; ++i) {
    const int position = curves[i];
    // An out-of-range position is skipped, so the result can hold fewer curves than positions
    // given, while progress still counts every position.
    if (position < 0 || position >= sourceCount) continue;
    const LasCurve& from = source.curves[position];
    result.AddCurve(from.mnemonic);
    LasCurve& to = result.curves.back();
    to.unit = from.unit;
    to.value = from.value;
    to.description = from.description;
    const long long count = static_cast<long long>(from.samples.size());
    // Rows count from 1 and are clamped in long long to the curve: firstRow 3 and lastRow 10 on 6
    // samples give first 3 and last 6, copying indices 2 to 5.
    const long long first = std::max(1LL, static_cast<long long>(firstRow));
    const long long last = std::min(count, static_cast<long long>(lastRow));
    // When firstRow lies past the curve's end, the curve is kept with no samples.
    if (first <= last)
      to.samples.assign(from.samples.begin() + (first - 1), from.samples.begin() + last);
    progress.Update(100 * (i + 1) / total, wxString());
  }
  result.UpdateMinMax();
  result.loaded = true;
}

wxString PartialRowsProblem(const LasLog& source, const std::vector<int>& checked, int firstRow,
                            int lastRow) {
  const std::vector<int> curves = WithIndexFirst(source, checked);
  if (firstRow > lastRow)
    return "First Row is after Last Row. Please choose a First Row not greater than the Last "
           "Row.";
  size_t longest = 0;
  bool chosen = false;
  for (int position : curves) {
    if (position < 0 || position >= static_cast<int>(source.curves.size())) continue;
    chosen = true;
    longest = std::max(longest, source.curves[position].samples.size());
  }
  // Only the longest chosen curve counts: with at most 500 samples, firstRow 501 is refused; with
  // no valid position nothing is checked.
  if (chosen && static_cast<long long>(firstRow) > static_cast<long long>(longest))
    return "The chosen columns have " + IntToString(static_cast<long>(longest)) +
           " rows: First Row must not be greater than that.";
  return wxString();
}

CurveRenameCheck CheckCurveRename(const LasLog& log, int curve, const wxString& name) {
  if (curve < 0 || curve >= static_cast<int>(log.curves.size())) return CurveRenameCheck::NoColumn;
  // The empty name is caught before MnemonicProblem, so it reports InvalidName.
  if (Trimmed(name).empty()) return CurveRenameCheck::InvalidName;
  if (!MnemonicProblem(name).empty()) return CurveRenameCheck::UnwritableName;
  const wxString key = MnemonicKey(name);
  for (int i = 0; i < static_cast<int>(log.curves.size()); ++i)
    if (i != curve && MnemonicKey(log.curves[i].mnemonic) == key)
      return CurveRenameCheck::NameInUse;
  return CurveRenameCheck::Accepted;
}
