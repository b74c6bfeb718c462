#include "LasLog.h"

#include <wx/msgdlg.h>
#include <wx/time.h>

#include <algorithm>
#include <cstdlib>

#include "function.h"

namespace {

wxString CurveKey(const wxString& text) {
  wxString key = text;
  key.Trim(true).Trim(false);
  return key.Upper();
}

}  // namespace

LasLog::LasLog() : id(NewID()) {}

void LasLog::AddCurve(const wxString& mnemonic) { curves.emplace_back(mnemonic); }

int LasLog::FindCurve(const wxString& mnemonic) const {
  const wxString key = CurveKey(mnemonic);
  for (size_t i = 0; i < curves.size(); ++i)
    if (CurveKey(curves[i].mnemonic) == key) return static_cast<int>(i);
  return -1;
}

int LasLog::FindParam(const wxString& mnemonic) const {
  const wxString key = mnemonic.Upper();
  for (size_t i = 0; i < params.size(); ++i)
    if (params[i].mnemonic.Upper() == key) return static_cast<int>(i);
  return -1;
}

int LasLog::GetSampleCount(int curve) const {
  if (curve < 0 || curve >= static_cast<int>(curves.size())) return 0;
  return static_cast<int>(curves[curve].samples.size());
}

std::vector<double> LasLog::GetCurveData(int curve) const {
  if (curve < 0 || curve >= static_cast<int>(curves.size())) return {};
  return curves[curve].samples;
}

std::vector<double> LasLog::GetCurveDataByName(const wxString& mnemonic) const {
  return GetCurveData(FindCurve(mnemonic));
}

std::vector<double> LasLog::GetCurveDataRange(int curve, int firstRow, int endRow) const {
  if (curve < 0 || curve >= static_cast<int>(curves.size())) return {};
  const std::vector<double>& samples = curves[curve].samples;
  // Callers check the range; clamping keeps a wrong one from reading past the end.
  const int count = static_cast<int>(samples.size());
  firstRow = std::max(0, std::min(firstRow, count));
  endRow = std::max(firstRow, std::min(endRow, count));
  return std::vector<double>(samples.begin() + firstRow, samples.begin() + endRow);
}

double LasLog::GetCurveMax(const wxString& mnemonic) const {
  const int curve = FindCurve(mnemonic);
  return curve < 0 ? 0 : curves[curve].max;
}

double LasLog::GetCurveMin(const wxString& mnemonic) const {
  const int curve = FindCurve(mnemonic);
  return curve < 0 ? 0 : curves[curve].min;
}

wxString LasLog::GetCurveName(int curve) const {
  if (curve < 0 || curve >= static_cast<int>(curves.size())) return wxString();
  return curves[curve].mnemonic;
}

wxArrayString LasLog::GetCurveNames() const {
  wxArrayString names;
  names.reserve(curves.size());
  for (const LasCurve& curve : curves) names.Add(curve.mnemonic);
  return names;
}

void LasLog::RenameCurve(int curve, const wxString& mnemonic) {
  if (curve < 0 || curve >= static_cast<int>(curves.size())) return;
  curves[curve].mnemonic = mnemonic;
}

void LasLog::Clear() {
  curves.clear();
  params.clear();
}

void LasLog::UpdateMinMax() {
  for (size_t i = 0; i < curves.size(); ++i) UpdateCurveMinMax(static_cast<int>(i));
}

void LasLog::UpdateCurveMinMax(int curve) {
  if (curve < 0 || curve >= static_cast<int>(curves.size())) return;
  LasCurve& target = curves[curve];
  target.max = -1e10;
  target.min = 1e10;
  for (double sample : target.samples) {
    if (sample == nullValue) continue;
    if (sample < target.min) target.min = sample;
    if (sample > target.max) target.max = sample;
  }
}

double LasLog::Interpolate(int keyCurve, int valueCurve, double x) const {
  if (keyCurve < 0 || valueCurve < 0 || keyCurve >= static_cast<int>(curves.size()) ||
      valueCurve >= static_cast<int>(curves.size()))
    return 0;
  const std::vector<double>& keys = curves[keyCurve].samples;
  const std::vector<double>& values = curves[valueCurve].samples;
  const size_t count = std::min(keys.size(), values.size());
  for (size_t i = 1; i < count; ++i) {
    double a = keys[i - 1], b = keys[i];
    double va = values[i - 1], vb = values[i];
    if (a > b) {
      std::swap(a, b);
      std::swap(va, vb);
    }
    if (a <= x && x <= b) {
      // Equal keys bracket only x itself; take the first value of the pair.
      if (b == a) return va;
      return (x - a) / (b - a) * (vb - va) + va;
    }
  }
  return 0;
}

void LasLog::AddRandomCurve(int count, const wxString& mnemonic, double min, double max) {
  srand(static_cast<unsigned>(wxGetLocalTimeMillis().GetValue()));
  AddCurve(mnemonic);
  LasCurve& curve = curves.back();
  if (count > 0) curve.samples.reserve(count);
  for (int i = 0; i < count; ++i) {
    const int r = rand() % 100;
    curve.samples.push_back((r + 1) / 100.0 * (max - min) + min);
  }
  UpdateCurveMinMax(static_cast<int>(curves.size()) - 1);
}

LasLog ReverseLasLog(LasLog log) {
  LasLog reversed;
  reversed.curves.reserve(log.curves.size());
  for (LasCurve& source : log.curves) {
    reversed.AddCurve(source.mnemonic);
    reversed.curves.back().samples.assign(source.samples.rbegin(), source.samples.rend());
  }
  reversed.loaded = true;
  return reversed;
}

bool LasLog::Load(const wxString& path, const LasMessageSink& onError) {
  (void)path;
  (void)onError;
  return false;
}

bool LasLog::Save(bool formatted, const wxString& path) const {
  (void)formatted;
  (void)path;
  return false;
}

bool IsLasHeaderLine(const wxString& line) {
  (void)line;
  return false;
}

LasParam ParseLasHeaderLine(const wxString& line) {
  (void)line;
  return LasParam();
}
