#include "FormulaCurve.h"

#include <wx/msgdlg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fparser.hh>
#include <string>
#include <vector>

#include "LasLog.h"
#include "ProgressSink.h"
#include "function.h"

namespace {

void Report(const FormulaMessageSink& onError, const wxString& message) {
  if (onError)
    onError(message);
  else
    wxMessageBox(message, "Stravik++", wxOK | wxICON_INFORMATION);
}

std::string VariableName(size_t curve) { return "x" + std::to_string(curve); }

// The parser compiles a formula by recursion: one level for each open
// bracket (functions included), each sign ("-", "!") before an operand, and
// each "^" of a chain of powers. Far deeper than any real formula, and far
// below what overflows the stack.
constexpr int kMaxFormulaNesting = 200;

const char kTooDeep[] =
    "The formula is nested more than 200 levels deep (brackets, functions, signs and powers "
    "inside one another). Please write it in simpler steps.";

// The deepest level of the parser's recursion the formula would take.
int FormulaNesting(const std::string& formula) {
  // Per open bracket: the signs and powers chained since its last operator
  // that the parser handles in a loop (+ - * / % comparisons & | ,).
  std::vector<int> chains(1, 0);
  int open = 0;
  int chained = 0;
  int deepest = 0;
  bool operandExpected = true;
  for (const char c : formula) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    if (c == '(') {
      chains.push_back(0);
      ++open;
      operandExpected = true;
    } else if (c == ')') {
      if (open > 0) {
        chained -= chains.back();
        chains.pop_back();
        --open;
      }
      operandExpected = false;
    } else if ((c == '-' && operandExpected) || c == '!' || c == '^') {
      ++chains.back();
      ++chained;
      operandExpected = true;
    } else if (c != '\0' && std::strchr("+-*/%=<>&|,", c)) {
      chained -= chains.back();
      chains.back() = 0;
      operandExpected = true;
    } else {
      operandExpected = false;
    }
    deepest = std::max(deepest, open + chained);
  }
  return deepest;
}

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

bool IsCurveNameUsed(const LasLog& log, const wxString& name) { return log.FindCurve(name) >= 0; }

bool AppendFormulaCurve(LasLog& log, const wxString& formula, const wxString& name,
                        ProgressSink* progress, const FormulaMessageSink& onError) {
  if (IsCurveNameUsed(log, name)) {
    Report(onError, "Column name is already used! Please use a different name.");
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
  const std::string text = EncodeText(formula.Lower());
  // Refused before the parser sees it: its compiler would overflow the stack.
  if (FormulaNesting(text) > kMaxFormulaNesting) {
    Report(onError, kTooDeep);
    return false;
  }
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

  int shownPercent = -1;
  for (size_t row = 0; row < rowCount; ++row) {
    if (progress) {
      const int percent = static_cast<int>(row * 100 / rowCount);
      if (percent != shownPercent) {
        progress->Update(percent, wxString());
        shownPercent = percent;
      }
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

  log.AddCurve(name);
  log.curves.back().samples = std::move(result);
  log.UpdateCurveMinMax(static_cast<int>(log.curves.size()) - 1);
  if (progress) progress->Update(100, wxString());
  return true;
}
