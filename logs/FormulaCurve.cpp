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

// The length of the white space the parser skips at i, 0 when none: tab,
// line feed, vertical tab, carriage return, blank, and in UTF-8 the no-break,
// en to zero-width, narrow no-break, medium mathematical and ideographic
// spaces (U+00A0, U+2000 to U+200B, U+202F, U+205F, U+3000). A form feed is
// no space to it.
size_t SpaceAt(const std::string& s, size_t i) {
  const auto byte = [&s](size_t at) {
    return at < s.size() ? static_cast<unsigned char>(s[at]) : 0u;
  };
  const unsigned c = byte(i);
  if (c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\r') return 1;
  if (c == 0xC2) return byte(i + 1) == 0xA0 ? 2 : 0;
  if (c == 0xE2 && byte(i + 1) == 0x80) {
    const unsigned last = byte(i + 2);
    return (last >= 0x80 && last <= 0x8B) || last == 0xAF ? 3 : 0;
  }
  if (c == 0xE2 && byte(i + 1) == 0x81) return byte(i + 2) == 0x9F ? 3 : 0;
  if (c == 0xE3 && byte(i + 1) == 0x80) return byte(i + 2) == 0x80 ? 3 : 0;
  return 0;
}

size_t SkipSpaces(const std::string& s, size_t i) {
  while (const size_t length = SpaceAt(s, i)) i += length;
  return i;
}

// The deepest level of the parser's recursion the formula would take.
int FormulaNesting(const std::string& formula) {
  // Per open bracket: the signs and powers chained since its last operator
  // that the parser handles in a loop (+ - * / % comparisons & | ,).
  std::vector<int> chains(1, 0);
  int open = 0;
  int chained = 0;
  int deepest = 0;
  bool operandExpected = true;
  for (size_t i = 0; i < formula.size();) {
    // White space leaves an operand expected: "-\v-x1" is two signs.
    if (const size_t space = SpaceAt(formula, i)) {
      i += space;
      continue;
    }
    const char c = formula[i++];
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

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '.';
}

// Where the operands of a formula's signs end, each found once: a chain of
// signs or powers ends where its last operand does, so every position of a
// chain takes the end found for the first.
class OperandEnds {
 public:
  explicit OperandEnds(const std::string& s)
      : s_(s), closing_(s.size(), s.size()), ends_(s.size() + 1, kUnknown) {
    // Just past the bracket that closes each open one (the end when none).
    std::vector<size_t> open;
    for (size_t i = 0; i < s.size(); ++i) {
      if (s[i] == '(') open.push_back(i);
      if (s[i] == ')' && !open.empty()) {
        closing_[open.back()] = i + 1;
        open.pop_back();
      }
    }
  }

  // Just past the operand of a sign ("-" or "!") that ends before i, as the
  // parser reads it: further signs, then a number, a name, a function call
  // or a bracket, and a power whose exponent is again such an operand.
  size_t After(size_t i) {
    chain_.clear();
    size_t end = kUnknown;
    while (end == kUnknown) {
      if (ends_[i] != kUnknown) {
        end = ends_[i];
        break;
      }
      chain_.push_back(i);
      const size_t start = SkipSpaces(s_, i);
      if (start < s_.size() && (s_[start] == '-' || s_[start] == '!')) {
        i = start + 1;
        continue;
      }
      const size_t primary = PrimaryEnd(start);
      const size_t power = SkipSpaces(s_, primary);
      if (power < s_.size() && s_[power] == '^')
        i = power + 1;
      else
        end = primary;
    }
    for (const size_t at : chain_) ends_[at] = end;
    return end;
  }

 private:
  static constexpr size_t kUnknown = static_cast<size_t>(-1);

  // Just past a number, a name, a function call or a bracket starting at i.
  size_t PrimaryEnd(size_t i) const {
    const std::string& s = s_;
    if (i < s.size() && s[i] == '(') return closing_[i];
    const bool number = i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == '.');
    size_t end = i;
    while (end < s.size() && (IsNameChar(s[end]) || (number && (s[end] == '+' || s[end] == '-') &&
                                                     (s[end - 1] == 'e' || s[end - 1] == 'E'))))
      ++end;
    const size_t bracket = SkipSpaces(s, end);
    if (!number && end > i && bracket < s.size() && s[bracket] == '(') return closing_[bracket];
    return end;
  }

  const std::string& s_;
  std::vector<size_t> closing_;
  std::vector<size_t> ends_;
  std::vector<size_t> chain_;
};

}  // namespace

std::string WithoutNegation(const std::string& s) {
  OperandEnds operandEnds(s);
  // How many negations close before each position: always one after their sign.
  std::vector<unsigned> closes(s.size() + 1, 0);
  std::string out;
  out.reserve(s.size() + s.size() / 2);
  // Whether an operand may start here: then a "-" is a sign.
  bool operandExpected = true;
  for (size_t i = 0;; ++i) {
    if (closes[i] > 0) {
      out.append(closes[i], ')');
      // An operand ended, however its text ends ("1e-").
      operandExpected = false;
    }
    if (i == s.size()) break;
    const char c = s[i];
    if (const size_t space = SpaceAt(s, i)) {
      out.append(s, i, space);
      i += space - 1;
    } else if (c == '-' && operandExpected) {
      ++closes[operandEnds.After(i + 1)];
      out += '(';
      out += kMinusOne;
      out += '*';
    } else {
      operandExpected = c != '\0' && std::strchr("(,+-*/%^<>=!&|", c) != nullptr;
      out += c;
    }
  }
  return out;
}

namespace {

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
  // Parsed, the formula holds nothing beyond ASCII but the parser's spaces.
  const std::string compiled = WithoutNegation(text);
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
