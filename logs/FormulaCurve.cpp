#include "FormulaCurve.h"

#include <algorithm>
#include <cmath>
#include <cstring>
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

// The parser (fparser 4.5.2) compiles a negation inside a sum wrongly:
// "1-x1+-x1" gives -1 whatever x1 holds and "2-x2+-x2" gives -2; it also
// sizes the evaluation stack of such formulas too small, so every row
// writes past it. A product with a variable that holds -1 it compiles
// right: each negation is written as one. The variable's name is upper
// case, which no lower-cased formula can name.
const char kMinusOne[] = "NEG";

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '.';
}

size_t SkipSpaces(const std::string& s, size_t i) {
  while (i < s.size() && IsSpace(s[i])) ++i;
  return i;
}

// Just past the bracket that closes the one at i.
size_t ClosingBracket(const std::string& s, size_t i) {
  int depth = 0;
  for (; i < s.size(); ++i) {
    if (s[i] == '(') ++depth;
    if (s[i] == ')' && --depth == 0) return i + 1;
  }
  return s.size();
}

// Just past the operand of a sign ("-" or "!") that ends before i, as the
// parser reads it: further signs, then a number, a name, a function call or
// a bracket, and a power whose exponent is again such an operand.
size_t OperandEnd(const std::string& s, size_t i) {
  i = SkipSpaces(s, i);
  if (i < s.size() && (s[i] == '-' || s[i] == '!')) return OperandEnd(s, i + 1);
  size_t end = i;
  if (end < s.size() && s[end] == '(') {
    end = ClosingBracket(s, end);
  } else {
    const bool number = end < s.size() && ((s[end] >= '0' && s[end] <= '9') || s[end] == '.');
    while (end < s.size() && (IsNameChar(s[end]) || (number && (s[end] == '+' || s[end] == '-') &&
                                                     (s[end - 1] == 'e' || s[end - 1] == 'E'))))
      ++end;
    const size_t bracket = SkipSpaces(s, end);
    if (!number && end > i && bracket < s.size() && s[bracket] == '(')
      end = ClosingBracket(s, bracket);
  }
  const size_t power = SkipSpaces(s, end);
  if (power < s.size() && s[power] == '^') return OperandEnd(s, power + 1);
  return end;
}

// The formula with each negation "-a" written "(NEG*a)".
std::string WithoutNegation(const std::string& s) {
  std::string out;
  out.reserve(s.size() + s.size() / 2);
  // Whether an operand may start here: then a "-" is a sign.
  bool operandExpected = true;
  for (size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (IsSpace(c)) {
      out += c;
      ++i;
    } else if (c == '-' && operandExpected) {
      const size_t end = OperandEnd(s, i + 1);
      out += '(';
      out += kMinusOne;
      out += '*';
      out += WithoutNegation(s.substr(i + 1, end - i - 1));
      out += ')';
      i = end;
      operandExpected = false;
    } else {
      operandExpected = c != '\0' && std::strchr("(,+-*/%^<>=!&|", c) != nullptr;
      out += c;
      ++i;
    }
  }
  return out;
}

// The parser also sizes the evaluation stack too small for powers of
// powers ("pow(x1,x1)^2", "(x1^x1)^2") and writes past it on every row. A
// parser keeps the stack of the formula it parsed before while it parses
// another one that needs less: a formula needing a deep stack is parsed
// first, so such writes stay inside memory the stack owns. Nested no deeper
// than the bound, no formula needs more than a few slots a level.
void ReserveEvaluationStack(FunctionParser& parser, const std::string& variables) {
  // Constants would be folded into one: a power tower of a variable.
  static const std::string deep = [] {
    std::string powers = kMinusOne;
    for (int level = 0; level < 16 * kMaxFormulaNesting; ++level)
      powers += std::string("^") + kMinusOne;
    return powers;
  }();
  parser.Parse(deep, variables, false);
}

bool IsAscii(const std::string& s) {
  for (const char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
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
  for (size_t i = 0; i < curveCount; ++i) variables += VariableName(i) + ',';
  variables += kMinusOne;
  // One parser for every row: the curves are its variables, so each row
  // only hands over its values.
  const std::string text = EncodeText(formula.Lower());
  // The parser would call nothing a syntax error.
  if (Trimmed(formula).empty()) {
    Report(onError, "The formula is empty.");
    return false;
  }
  // Refused before the parser sees it: its compiler would overflow the stack.
  if (FormulaNesting(text) > kMaxFormulaNesting) {
    Report(onError, kTooDeep);
    return false;
  }
  // Refused as the user wrote it, so the message speaks of that text.
  FunctionParser parser;
  ReserveEvaluationStack(parser, variables);
  if (parser.Parse(text, variables, false) >= 0) {
    Report(onError, wxString::FromUTF8(parser.ErrorMsg()));
    return false;
  }
  // Names and spaces beyond ASCII are left as the parser reads them; the
  // formula then compiles as written.
  const std::string compiled = IsAscii(text) ? WithoutNegation(text) : text;
  if (compiled != text && parser.Parse(compiled, variables, false) >= 0)
    parser.Parse(text, variables, false);

  const size_t rowCount = curveCount > 0 ? log.curves[0].samples.size() : 0;
  const double nullValue = log.nullValue;
  const std::vector<size_t> used = UsedCurves(text, curveCount);
  std::vector<const std::vector<double>*> usedSamples;
  for (size_t curve : used) usedSamples.push_back(&log.curves[curve].samples);
  std::vector<double> values(curveCount + 1, 0.0);
  values[curveCount] = -1;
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
