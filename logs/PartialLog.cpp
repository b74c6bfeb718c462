#include "PartialLog.h"

#include <algorithm>

#include "LasLog.h"
#include "ProgressSink.h"

namespace {

wxString MnemonicKey(const wxString& mnemonic) {
  return wxString(mnemonic).Trim(true).Trim(false).Upper();
}

}  // namespace

LasCurve CurveInformation(const LasLog& log, int curve) {
  LasCurve information;
  if (curve < 0 || curve >= static_cast<int>(log.curves.size())) return information;
  const LasCurve& own = log.curves[curve];
  information.mnemonic = own.mnemonic;
  information.unit = own.unit;
  information.value = own.value;
  information.description = own.description;
  const wxString key = MnemonicKey(own.mnemonic);
  size_t occurrence = 0;
  for (int i = 0; i < curve; ++i)
    if (MnemonicKey(log.curves[i].mnemonic) == key) ++occurrence;
  for (const LasParam& param : log.params) {
    if (param.section != 2 || MnemonicKey(param.mnemonic) != key) continue;
    if (occurrence-- > 0) continue;
    if (information.unit.empty()) information.unit = param.unit;
    if (information.value.empty()) information.value = param.value;
    if (information.description.empty()) information.description = param.description;
    break;
  }
  return information;
}

void CutPartialLog(const LasLog& source, const std::vector<int>& curves, int firstRow, int lastRow,
                   const wxString& name, LasLog& result, ProgressSink& progress) {
  result.curves.clear();
  result.params.clear();
  result.headerText.clear();
  result.SetName(name);
  result.sourcePath = name;
  result.nullValue = source.nullValue;
  result.wrap = false;
  const int sourceCount = static_cast<int>(source.curves.size());
  const int total = static_cast<int>(curves.size());
  result.curves.reserve(curves.size());
  for (int i = 0; i < total; ++i) {
    const int position = curves[i];
    if (position < 0 || position >= sourceCount) continue;
    const LasCurve& from = source.curves[position];
    const LasCurve information = CurveInformation(source, position);
    result.AddCurve(from.mnemonic);
    LasCurve& to = result.curves.back();
    to.unit = information.unit;
    to.value = information.value;
    to.description = information.description;
    const long long count = static_cast<long long>(from.samples.size());
    const long long first = std::max(1LL, static_cast<long long>(firstRow));
    const long long last = std::min(count, static_cast<long long>(lastRow));
    if (first <= last)
      to.samples.assign(from.samples.begin() + (first - 1), from.samples.begin() + last);
    progress.Update(100 * (i + 1) / total, wxString());
  }
  result.UpdateMinMax();
  result.loaded = true;
}

CurveRenameCheck CheckCurveRename(const LasLog& log, int curve, const wxString& name) {
  if (curve < 0 || curve >= static_cast<int>(log.curves.size())) return CurveRenameCheck::NoColumn;
  const wxString key = wxString(name).Trim(true).Trim(false).Upper();
  if (key.empty()) return CurveRenameCheck::InvalidName;
  for (int i = 0; i < static_cast<int>(log.curves.size()); ++i)
    if (i != curve && wxString(log.curves[i].mnemonic).Trim(true).Trim(false).Upper() == key)
      return CurveRenameCheck::NameInUse;
  return CurveRenameCheck::Accepted;
}
