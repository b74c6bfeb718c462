#include "FormulaCurve.h"

#include <cmath>
#include <fparser.hh>
#include <string>
#include <vector>

#include "BasicUI.h"
#include "LasLog.h"
#include "ProgressSink.h"
#include "function.h"

namespace {

void Report(const FormulaMessageSink& onError, const wxString& message) {
  if (onError)
    onError(message);
  else
    BasicUI::ShowMessageBox(message);
}

std::string VariableName(size_t curve) { return "x" + std::to_string(curve); }

// The curves a parsed formula reads: every identifier the library does not
// know as its own that names a curve.
std::vector<size_t> UsedCurves(const std::string& formula, size_t curveCount) {
  std::vector<size_t> used;
  FunctionParser deducer;
  std::vector<std::string> names;
  if (deducer.ParseAndDeduceVariables(formula, names) >= 0) return used;
  for (size_t i = 0; i < curveCount; ++i)
    for (const std::string& name : names)
      if (name == VariableName(i)) {
        used.push_back(i);
        break;
      }
  return used;
}

}  // namespace

wxString DefaultFormulaCurveName(const LasLog& log) {
  return "Column" + IntToString(static_cast<long>(log.curves.size()));
}

wxString FormulaCurveNameProblem(const LasLog& log, const wxString& name) {
  const wxString curveName = Trimmed(name);
  const wxString problem = MnemonicProblem(curveName);
  if (!problem.empty()) return problem;
  // A second curve of one name would be found in place of the first
  // wherever the program looks curves up by name.
  if (log.FindCurve(curveName) >= 0)
    return "Column name is already used! Please use a different name.";
  return wxString();
}

bool AppendFormulaCurve(LasLog& log, const wxString& formula, const wxString& name,
                        ProgressSink* progress, const FormulaMessageSink& onError) {
  const wxString problem = FormulaCurveNameProblem(log, name);
  if (!problem.empty()) {
    Report(onError, problem);
    return false;
  }

  const size_t curveCount = log.curves.size();
  std::string variables;
  for (size_t i = 0; i < curveCount; ++i) {
    if (i > 0) variables += ',';
    variables += VariableName(i);
  }
  // One parser for every row: the curves are its variables, so each row
  // only hands over its values.
  const std::string text = std::string(formula.Lower().utf8_str());
  FunctionParser parser;
  if (parser.Parse(text, variables, false) >= 0) {
    Report(onError, wxString::FromUTF8(parser.ErrorMsg()));
    return false;
  }

  const size_t rowCount = curveCount > 0 ? log.curves[0].samples.size() : 0;
  const double nullValue = log.nullValue;
  const std::vector<size_t> used = UsedCurves(text, curveCount);
  std::vector<const std::vector<double>*> usedSamples;
  for (size_t curve : used) usedSamples.push_back(&log.curves[curve].samples);
  std::vector<double> values(curveCount, 0.0);
  std::vector<double> result(rowCount);

  // The row at which the shown percentage next changes, so that rows between
  // cost no division.
  int shownPercent = -1;
  size_t nextReport = 0;
  for (size_t row = 0; row < rowCount; ++row) {
    if (progress && row == nextReport) {
      const int percent = static_cast<int>(row * 100 / rowCount);
      if (percent != shownPercent) {
        progress->Update(percent, wxString());
        shownPercent = percent;
      }
      // The first row whose percentage is above this one.
      nextReport = ((static_cast<size_t>(percent) + 1) * rowCount + 99) / 100;
    }
    bool hasNull = false;
    for (size_t k = 0; k < used.size(); ++k) {
      const std::vector<double>& samples = *usedSamples[k];
      const double value = row < samples.size() ? samples[row] : nullValue;
      if (value == nullValue) {
        hasNull = true;
        break;
      }
      values[used[k]] = value;
    }
    if (hasNull) {
      result[row] = nullValue;
      continue;
    }
    const double value = parser.Eval(values.data());
    result[row] = parser.EvalError() != 0 || !std::isfinite(value) ? nullValue : value;
  }

  log.AddCurve(Trimmed(name));
  log.curves.back().samples = std::move(result);
  log.UpdateCurveMinMax(static_cast<int>(log.curves.size()) - 1);
  if (progress) progress->Update(100, wxString());
  return true;
}
