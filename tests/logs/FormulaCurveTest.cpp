// A formula over a log's curves as plain code, and the formula files.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "CalculatorAnswers.h"
#include "FormulaCurve.h"
#include "FormulaFile.h"
#include "LasLog.h"
#include "RecordingProgress.h"
#include "TestSupport.h"
#include "function.h"

using formulatest::MakeLog;

using testsupport::RecordingProgress;

namespace {

// Rows that cannot be computed get the log's null value; logs built by MakeLog carry this one
// unless the test sets another, as TheLogsOwnNullValueIsTheOneUsed does.
const double kNull = -999.25;

// DEPT, GR with a null in row 2, and RHOB with a zero and a negative sample.
LasLog ThreeCurves() {
  // Formulas name curves by position, so here x0 is DEPT, x1 is GR and x2 is RHOB. RHOB's zero and
  // negative samples test division, log10 and sqrt.
  return MakeLog(
      "RUN1", {{"DEPT", {100, 101, 102, 103}}, {"GR", {1, 2, kNull, 4}}, {"RHOB", {2, 0, 1, -1}}});
}

// Collects each message a call reports, in order. The sink captures this, so the Messages must
// outlive every call it is passed to; each test keeps it on the stack for that reason.
struct Messages {
  FormulaMessageSink sink() {
    return [this](const wxString& message) { texts.push_back(message); };
  }
  std::vector<wxString> texts;
};

// expected holds one value per row of the first curve, with kNull where the row cannot be
// computed.
struct FormulaCase {
  const char* formula;
  std::vector<double> expected;
};

class FormulaValues : public ::testing::TestWithParam<FormulaCase> {};

}  // namespace

// A formula that parses appends exactly one curve after the three, named as asked, and reports
// nothing. Values are compared within 1e-9, since log10 and sqrt results need not match bit for
// bit.
TEST_P(FormulaValues, GiveOneValuePerRowWithNullWhereARowCannotBeComputed) {
  const FormulaCase& c = GetParam();
  LasLog log = ThreeCurves();
  Messages messages;
  ASSERT_TRUE(AppendFormulaCurve(log, c.formula, "NEW", nullptr, messages.sink()));
  EXPECT_TRUE(messages.texts.empty());
  ASSERT_EQ(log.curves.size(), 4u);
  const LasCurve& curve = log.curves[3];
  EXPECT_EQ(curve.mnemonic, "NEW");
  ASSERT_EQ(curve.samples.size(), c.expected.size());
  for (size_t i = 0; i < c.expected.size(); ++i)
    EXPECT_NEAR(curve.samples[i], c.expected[i], 1e-9) << c.formula << " row " << i;
}

// Traced by row: x0 / x2 divides by RHOB's zero in row 1, giving null, and row 3 gives 103 / -1 =
// -103. log10 and sqrt fail on the negative row 3, and log10(1) in row 2 is 0. 100^1000 overflows
// on every row. In the if case, row 1 has x2 = 0, so it takes -x1 = -2. A constant fills every
// row, and leading or trailing line breaks are skipped.
INSTANTIATE_TEST_SUITE_P(
    Formulas, FormulaValues,
    ::testing::Values(
        FormulaCase{"x1 * 2", {2, 4, kNull, 8}},
        // Upper case names the same curves and functions.
        FormulaCase{"X0 + LOG10(X1)", {100, 101 + std::log10(2.0), kNull, 103 + std::log10(4.0)}},
        // GR's null matters only where GR is used.
        FormulaCase{"x0 - 100", {0, 1, 2, 3}}, FormulaCase{"x0 / x2", {50, kNull, 102, -103}},
        FormulaCase{"log10(x2)", {std::log10(2.0), kNull, 0, kNull}},
        FormulaCase{"sqrt(x2)", {std::sqrt(2.0), 0, 1, kNull}},
        FormulaCase{"x0 ^ 1000", {kNull, kNull, kNull, kNull}},
        FormulaCase{"if(x2 > 0, x1, -x1)", {1, -2, kNull, -4}}, FormulaCase{"7", {7, 7, 7, 7}},
        FormulaCase{"\n sin( x2)*0 +x0\n", {100, 101, 102, 103}}));

// min and max skip null rows. For G2, {2, 4, null, 8} gives 2 and 8. For INV, -10 / x2 gives -5,
// null (division by zero), -10 and 10.
TEST(FormulaCurve, NullsAndFailedRowsStayOutOfMinimumAndMaximum) {
  LasLog log = ThreeCurves();
  ASSERT_TRUE(AppendFormulaCurve(log, "x1 * 2", "G2"));
  EXPECT_EQ(log.curves[3].min, 2);
  EXPECT_EQ(log.curves[3].max, 8);

  ASSERT_TRUE(AppendFormulaCurve(log, "-10 / x2", "INV"));
  EXPECT_EQ(log.curves[4].samples, (std::vector<double>{-5, kNull, -10, 10}));
  EXPECT_EQ(log.curves[4].min, -10);
  EXPECT_EQ(log.curves[4].max, 10);
}

// The new curve has as many rows as the first curve, three here. SHORT has one sample, so rows 1
// and 2 of x0 + x1 are null and row 0 is 1 + 10 = 11. LONG is cut to its first three samples.
TEST(FormulaCurve, ShorterCurvesGiveNullAndLongerOnesAreCutToTheFirst) {
  LasLog log = MakeLog("RUN1", {{"DEPT", {1, 2, 3}}, {"SHORT", {10}}, {"LONG", {5, 6, 7, 8, 9}}});
  ASSERT_TRUE(AppendFormulaCurve(log, "x0 + x1", "A"));
  EXPECT_EQ(log.curves[3].samples, (std::vector<double>{11, kNull, kNull}));
  ASSERT_TRUE(AppendFormulaCurve(log, "x2", "B"));
  EXPECT_EQ(log.curves[4].samples, (std::vector<double>{5, 6, 7}));
}

TEST(FormulaCurve, TheLogsOwnNullValueIsTheOneUsed) {
  LasLog log = MakeLog("RUN1", {{"DEPT", {1, 2}}, {"GR", {-9999, -999.25}}});
  log.nullValue = -9999;
  ASSERT_TRUE(AppendFormulaCurve(log, "x1", "C"));
  EXPECT_EQ(log.curves[2].samples, (std::vector<double>{-9999, -999.25}));
  EXPECT_EQ(log.curves[2].min, -999.25);
  EXPECT_EQ(log.curves[2].max, -999.25);
}

// Each case reports exactly one message, word for word, and leaves the log at its three curves.
// Mnemonics such as GR are not identifiers, and a formula of only white space counts as empty.
TEST(FormulaCurve, AFormulaThatDoesNotParseIsReportedAndChangesNothing) {
  const struct {
    const char* formula;
    const char* message;
  } cases[] = {
      {"GR * 2", "Syntax error: Unknown identifier"},
      // x0 to x2 only.
      {"x3 + 1", "Syntax error: Unknown identifier"},
      {"x0 +", "Syntax error"},
      {"", "The formula is empty."},
      {" \t ", "The formula is empty."},
  };
  for (const auto& c : cases) {
    LasLog log = ThreeCurves();
    Messages messages;
    EXPECT_FALSE(AppendFormulaCurve(log, c.formula, "NEW", nullptr, messages.sink())) << c.formula;
    ASSERT_EQ(messages.texts.size(), 1u) << c.formula;
    EXPECT_EQ(messages.texts[0], c.message);
    EXPECT_EQ(log.curves.size(), 3u);
  }
}

// Formulas nested deeper than the parser's recursion can take are refused
// before it sees them; long formulas that are not nested still compute.
TEST(FormulaCurve, AFormulaNestedTooDeeplyIsRefusedBeforeTheParser) {
  // Builds a formula of piece repeated times times, so depths up to 200,000 need no literal text.
  auto repeat = [](const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
  };
  // Only the start of the message is checked below, since it may continue after this sentence.
  const char kTooDeep[] =
      "The formula is nested more than 200 levels deep (brackets, functions, signs and powers "
      "inside one another). Please write it in simpler steps.";
  // The bound is 200 levels: 200 nested brackets compute and 201 are refused. Signs, functions,
  // ifs and brackets all add a level. "-(" repeated 101 times is 202 levels, so it is refused.
  // Brackets in sequence, flat sums and a sign on each single operand stay shallow. Each "^-x1"
  // opens a new exponent inside the last one, so those chain 100,000 deep.
  const struct {
    const char* what;
    std::string formula;
    bool refused;
  } cases[] = {
      {"20,000 brackets", repeat("(", 20000) + "x1" + repeat(")", 20000), true},
      {"100,000 functions", repeat("abs(", 100000) + "x1" + repeat(")", 100000), true},
      {"200,000 signs", repeat("-", 200000) + "x1", true},
      {"200,000 negated powers", "x1" + repeat("^-x1", 100000), true},
      {"nested ifs", repeat("if(x1,", 50000) + "x1" + repeat(",x1)", 50000), true},
      {"201 brackets", repeat("(", 201) + "x1" + repeat(")", 201), true},
      {"200 brackets", repeat("(", 200) + "x1" + repeat(")", 200), false},
      {"brackets and signs inside one another", repeat("-(", 101) + "x1" + repeat(")", 101), true},
      {"200 brackets one after another", repeat("(x1)+", 200) + "x1", false},
      {"100,000 sums", "x1" + repeat("+x1", 100000), false},
      {"signs that each end an operand", "x1" + repeat("*-x1", 1000), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LasLog log = ThreeCurves();
    Messages messages;
    const bool appended =
        AppendFormulaCurve(log, wxString::FromUTF8(c.formula), "NEW", nullptr, messages.sink());
    // Refused exactly when the case says so. A refused formula leaves one message and no new
    // curve; an accepted one reports nothing.
    EXPECT_EQ(!c.refused, appended);
    if (c.refused) {
      ASSERT_EQ(messages.texts.size(), 1u);
      EXPECT_TRUE(messages.texts[0].StartsWith(kTooDeep)) << messages.texts[0];
      EXPECT_EQ(log.curves.size(), 3u);
    } else {
      EXPECT_TRUE(messages.texts.empty());
    }
  }
}

// Every character the parser skips as white space: tab, line feed,
// vertical tab, carriage return, blank, and the no-break, en to zero-width,
// narrow no-break, medium mathematical and ideographic spaces.
const char* const kParserSpaces[] = {" ",
                                     "\t",
                                     "\n",
                                     "\v",
                                     "\r",
                                     "\xC2\xA0",
                                     "\xE2\x80\x80",
                                     "\xE2\x80\x81",
                                     "\xE2\x80\x82",
                                     "\xE2\x80\x83",
                                     "\xE2\x80\x84",
                                     "\xE2\x80\x85",
                                     "\xE2\x80\x86",
                                     "\xE2\x80\x87",
                                     "\xE2\x80\x88",
                                     "\xE2\x80\x89",
                                     "\xE2\x80\x8A",
                                     "\xE2\x80\x8B",
                                     "\xE2\x80\xAF",
                                     "\xE2\x81\x9F",
                                     "\xE3\x80\x80"};

// Signs apart by any white space are as deep as signs side by side, and a
// negation after any white space computes as written.
TEST(FormulaCurve, WhiteSpaceBetweenSignsCountsAsTheParserReadsIt) {
  // Here the whole message is compared, not only its start, so nothing may follow this sentence
  // for a run of signs.
  const wxString tooDeep =
      "The formula is nested more than 200 levels deep (brackets, functions, signs and powers "
      "inside one another). Please write it in simpler steps.";
  for (const char* space : kParserSpaces) {
    SCOPED_TRACE(testing::PrintToString(std::string(space)));
    std::string signs;
    // 300 signs, each followed by the same white space, nest past the 200-level bound whichever
    // space separates them.
    for (int i = 0; i < 300; ++i) signs += std::string("-") + space;
    LasLog log = ThreeCurves();
    Messages messages;
    EXPECT_FALSE(
        AppendFormulaCurve(log, wxString::FromUTF8(signs + "x1"), "NEW", nullptr, messages.sink()));
    EXPECT_EQ(messages.texts, std::vector<wxString>{tooDeep});
    EXPECT_EQ(log.curves.size(), 3u);

    // The formula reads as 1 - x1 + (-x1) - (-x2), that is 1 - 2*x1 + x2. Row 0 gives 1 - 2 + 2 =
    // 1, row 1 gives 1 - 4 + 0 = -3, row 2 has GR null, and row 3 gives 1 - 8 - 1 = -8. The same
    // log is reused because the refusal above left its three curves unchanged.
    const std::string negations =
        std::string("1-x1+-") + space + "x1" + space + "-" + space + "-" + space + "x2";
    ASSERT_TRUE(AppendFormulaCurve(log, wxString::FromUTF8(negations), "NEW"));
    EXPECT_EQ(log.curves[3].samples, (std::vector<double>{-1 + 2, -3 + 0, kNull, -7 - 1}));
  }
}

// The rewrite of negations stays in proportion to the formula, however many
// signs it chains: 100,000 signs apart by white space become 100,000 products.
TEST(FormulaCurve, RewritingNegationsGrowsInProportionToTheFormula) {
  // Each "-" plus its space becomes "(NEG*" plus the same space, and every ")" comes at the end.
  // That adds five bytes a sign, 500,000 in all here, so the text grows linearly.
  const int signs = 100000;
  std::string formula, expected;
  for (int i = 0; i < signs; ++i) {
    // Cycles through every white space the parser skips, so each one is tried many times between
    // signs.
    const char* space = kParserSpaces[i % WXSIZEOF(kParserSpaces)];
    formula += std::string("-") + space;
    expected += std::string("(NEG*") + space;
  }
  formula += "x1";
  expected += "x1" + std::string(signs, ')');
  const std::string rewritten = WithoutNegation(formula);
  // The size is compared first because EXPECT_TRUE on == avoids printing two strings of half a
  // megabyte when they differ.
  EXPECT_EQ(rewritten.size(), expected.size());
  EXPECT_TRUE(rewritten == expected);
  // Signs inside powers close at the end of each exponent.
  std::string powers = "x1";
  // Here each sign follows "^" and a vertical tab, and each negation it opens stays open until the
  // very end of the formula.
  for (int i = 0; i < signs; ++i) powers += "^\v-x1";
  std::string rewrittenPowers = "x1";
  for (int i = 0; i < signs; ++i) rewrittenPowers += "^\v(NEG*x1";
  rewrittenPowers += std::string(signs, ')');
  EXPECT_TRUE(WithoutNegation(powers) == rewrittenPowers);
}

// Names clash regardless of letter case and surrounding blanks, so gr and " GR " hit GR.
TEST(FormulaCurve, ANameThatRepeatsAMnemonicIsRefused) {
  for (const char* name : {"GR", "gr", " GR ", "DEPT"}) {
    LasLog log = ThreeCurves();
    Messages messages;
    EXPECT_FALSE(AppendFormulaCurve(log, "x0", name, nullptr, messages.sink())) << name;
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], "Column name is already used! Please use a different name.");
    EXPECT_EQ(log.curves.size(), 3u);
  }
  LasLog log = ThreeCurves();
  // A formula curve's own name is taken for later ones. The empty sink only swallows the second
  // call's message.
  EXPECT_TRUE(AppendFormulaCurve(log, "x0", "GR2"));
  EXPECT_FALSE(AppendFormulaCurve(log, "x0", "GR2", nullptr, [](const wxString&) {}));
}

// A log with no curves has no rows, so the new curve is empty. min and max keep their starting
// extremes, 1e10 and -1e10, the same ones the plain loop below starts from.
TEST(FormulaCurve, ALogWithoutRowsGetsAnEmptyCurveButABadFormulaIsStillRefused) {
  LasLog noCurves;
  ASSERT_TRUE(AppendFormulaCurve(noCurves, "1 + 2", "Column0"));
  ASSERT_EQ(noCurves.curves.size(), 1u);
  EXPECT_TRUE(noCurves.curves[0].samples.empty());
  EXPECT_EQ(noCurves.curves[0].max, -1e10);
  EXPECT_EQ(noCurves.curves[0].min, 1e10);

  // Curves with no samples also give an empty result, yet the formula is still parsed, so a bad
  // one is refused with one message and no curve.
  LasLog noRows = MakeLog("EMPTY", {{"DEPT", {}}, {"GR", {}}});
  ASSERT_TRUE(AppendFormulaCurve(noRows, "x0 + x1", "SUM"));
  EXPECT_TRUE(noRows.curves[2].samples.empty());

  Messages messages;
  EXPECT_FALSE(AppendFormulaCurve(noRows, "x0 +", "BAD", nullptr, messages.sink()));
  EXPECT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(noRows.curves.size(), 3u);
}

// Each step pairs a percent with an empty text. For three rows the percent is rows done times 100
// over 3, truncated: 0, 33, 66, then 100 at the end.
TEST(FormulaCurve, ProgressRisesByRowAndEndsAtOneHundred) {
  LasLog log = MakeLog("RUN1", {{"DEPT", {1, 2, 3}}});
  RecordingProgress progress;
  ASSERT_TRUE(AppendFormulaCurve(log, "x0", "A", &progress));
  const std::vector<std::pair<int, wxString>> expected = {{0, ""}, {33, ""}, {66, ""}, {100, ""}};
  EXPECT_EQ(progress.steps, expected);

  // Many rows report each percent once, not once a row.
  LasLog big = MakeLog("BIG", {{"DEPT", std::vector<double>(100000, 1.0)}});
  RecordingProgress many;
  ASSERT_TRUE(AppendFormulaCurve(big, "x0", "A", &many));
  EXPECT_EQ(many.steps.size(), 101u);
}

// The default name is "Column" followed by the number of curves already in the log.
TEST(FormulaCurve, DefaultNameCountsTheCurves) {
  EXPECT_EQ(DefaultFormulaCurveName(ThreeCurves()), "Column3");
  EXPECT_EQ(DefaultFormulaCurveName(LasLog()), "Column0");
}

// Random logs with nulls and curves of any length, against a plain loop.
TEST(FormulaCurve, RandomLogsMatchAPlainComputation) {
  // The fixed seed makes every round repeat on failure. Curves run from 0 to 12 samples, so some
  // are empty or shorter than A.
  std::mt19937 random(17);
  std::uniform_int_distribution<int> length(0, 12);
  std::uniform_int_distribution<int> kind(0, 5);
  for (int round = 0; round < 200; ++round) {
    formulatest::Columns columns;
    for (const char* name : {"A", "B", "C"}) {
      std::vector<double> samples(length(random));
      for (double& sample : samples) {
        const int k = kind(random);
        // kind 0 gives a null and 1 gives zero. 2 to 5 give (k - 3) * 1.5, that is -1.5, 0, 1.5
        // and 3, so zero divisors come up often.
        sample = k == 0 ? kNull : k == 1 ? 0.0 : (k - 3) * 1.5;
      }
      columns.emplace_back(name, samples);
    }
    LasLog log = MakeLog("R", columns);
    ASSERT_TRUE(AppendFormulaCurve(log, "x0 * 2 + x2 / x1", "OUT"));
    const std::vector<double>& out = log.curves[3].samples;
    ASSERT_EQ(out.size(), columns[0].second.size());
    double min = 1e10;
    double max = -1e10;
    for (size_t row = 0; row < out.size(); ++row) {
      // Past a curve's end the sample reads as null, matching how the formula treats shorter
      // curves.
      auto at = [&](int curve) {
        const std::vector<double>& s = columns[curve].second;
        return row < s.size() ? s[row] : kNull;
      };
      const double a = at(0), b = at(1), c = at(2);
      double expected = kNull;
      // A row is null if any input is null or the divisor x1 is zero; only such rows stay out of
      // min and max.
      if (a != kNull && b != kNull && c != kNull && b != 0) expected = a * 2 + c / b;
      EXPECT_DOUBLE_EQ(out[row], expected) << "round " << round << " row " << row;
      if (expected != kNull) {
        min = std::min(min, expected);
        max = std::max(max, expected);
      }
    }
    EXPECT_EQ(log.curves[3].min, min);
    EXPECT_EQ(log.curves[3].max, max);
  }
}

// The parser compiles a negation inside a sum wrongly ("1-x1+-x1" gave -1
// whatever x1 held), and sizes the evaluation stack of such formulas and of
// powers of powers too small, writing past it on every row (valgrind shows
// it). They compute as written, within their stack.
TEST(FormulaCurve, FormulasTheParserCompilesWronglyComputeAsWritten) {
  // Each expected function takes x1 and x2 of the row. x1 is at least 1 and x2 at least 3, so
  // every "!" of them is 0 and "!1" is 0, making the last case x^0 = 1.
  const struct {
    const char* formula;
    double (*expected)(double a, double b);
  } cases[] = {
      {"-x1+-x1+1", [](double a, double) { return -a + -a + 1; }},
      {"1-x1+-x1", [](double a, double) { return 1 - a + -a; }},
      {"2-x2+-x2", [](double, double b) { return 2 - b + -b; }},
      {"-x1+-x1-2", [](double a, double) { return -a + -a - 2; }},
      {"(-0.5)-x1+-x1", [](double a, double) { return -0.5 - a + -a; }},
      {"2-3^-x2+(-x2)", [](double, double b) { return 2 - std::pow(3, -b) + -b; }},
      {"3-x1+x1*-1+0.5", [](double a, double) { return 3 - a + a * -1 + 0.5; }},
      {"3+2-x1/1^x1+1*-x2-2", [](double a, double b) { return 3 + 2 - a / 1 + 1 * -b - 2; }},
      {"--1+3-x1+(-x1^1)", [](double a, double) { return 1 + 3 - a + -a; }},
      {"-x2^2+x1*-x1", [](double a, double b) { return -(b * b) + a * -a; }},
      {"-x1-0.5/x2*-x2-x2", [](double a, double b) { return -a - 0.5 / b * -b - b; }},
      {"x1/0.5+-0.5/x1/2*-x1+(((x2)))",
       [](double a, double b) { return a / 0.5 + -0.5 / a / 2 * -a + b; }},
      {"!-x1 + -!x2", [](double, double) { return 0.0; }},
      {"max(-x1, -x2) - -abs(-x1)", [](double a, double b) { return std::max(-a, -b) + a; }},
      {"2^-x1^2 + 1e-1-x1", [](double a, double) { return std::pow(2, -(a * a)) + 0.1 - a; }},
      {"pow(x1,x2)^2", [](double a, double b) { return std::pow(std::pow(a, b), 2); }},
      {"(x1^x2)^2", [](double a, double b) { return std::pow(std::pow(a, b), 2); }},
      {"pow(x1,x1)^!1", [](double, double) { return 1.0; }},
  };
  // x1 runs from 1 to 5 in steps of 0.25 and x2 from 3 to 7, so no divisor or power base is zero.
  // ASSERT stops a case at its first wrong row.
  std::vector<double> depth, a, b;
  for (int row = 0; row < 500; ++row) {
    depth.push_back(row);
    a.push_back(1 + row % 17 * 0.25);
    b.push_back(3 + row % 5);
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    LasLog log = MakeLog("S", {{"DEPT", depth}, {"A", a}, {"B", b}});
    ASSERT_TRUE(AppendFormulaCurve(log, c.formula, "OUT"));
    const std::vector<double>& out = log.curves[3].samples;
    ASSERT_EQ(out.size(), depth.size());
    for (size_t row = 0; row < out.size(); ++row)
      ASSERT_DOUBLE_EQ(out[row], c.expected(a[row], b[row])) << "row " << row;
  }
}

namespace {

// A random formula of sums, products, quotients, whole powers, signs and
// brackets over x1 and x2, any white space the parser skips around signs, with its value worked out
// alongside by the same rules: signs bind tighter than products, powers tighter than signs.
class RandomFormula {
 public:
  // One seed yields one formula. x1 and x2 are the values its text will read from the log, used
  // here to work out the value as the text is built.
  RandomFormula(unsigned seed, double x1, double x2) : random_(seed), x1_(x1), x2_(x2) {}

  // Adds zero to two terms after the first. The value folds left to right, so a - b - c is (a - b)
  // - c, as the text reads.
  std::pair<std::string, double> Sum(int depth) {
    auto [text, value] = Product(depth);
    for (int n = Pick(3); n > 0; --n) {
      const bool plus = Pick(2) == 0;
      auto [term, termValue] = Product(depth);
      text += Space() + (plus ? "+" : "-") + Space();
      text += term;
      value = Finite(plus ? value + termValue : value - termValue);
    }
    return {text, value};
  }

 private:
  // Uniform in 0 to n - 1, so Pick(4) == 0 happens one time in four.
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  // Mostly none, else any white space the parser skips.
  std::string Space() {
    return Pick(4) == 0 ? kParserSpaces[Pick(static_cast<int>(WXSIZEOF(kParserSpaces)))] : "";
  }
  // A step that leaves the finite numbers spoils the whole value.
  static double Finite(double value) { return std::isfinite(value) ? value : NAN; }

  // At most one more factor, joined by * or / with the same left-to-right folding as Sum.
  std::pair<std::string, double> Product(int depth) {
    auto [text, value] = Sign(depth);
    for (int n = Pick(2); n > 0; --n) {
      const bool times = Pick(2) == 0;
      auto [factor, factorValue] = Sign(depth);
      text += Space() + (times ? "*" : "/") + Space();
      text += factor;
      value = Finite(times ? value * factorValue : value / factorValue);
    }
    return {text, value};
  }

  // One time in three the sign wraps the whole rest, power included, so -2^2 is -(2^2) = -4. Signs
  // may chain, each recursive call adding one.
  std::pair<std::string, double> Sign(int depth) {
    if (Pick(3) == 0) {
      auto [text, value] = Sign(depth);
      return {"-" + Space() + text, -value};
    }
    auto [text, value] = Element(depth);
    // One time in five a power is added. Its exponent is a literal written right after "^",
    // possibly with "-", so ^-3 gives the value to the power -3.
    if (Pick(5) == 0) {
      // Whole exponents: a negative base to a fraction has no real value.
      const int exponent = Pick(2) == 0 ? 2 : 3;
      const bool negative = Pick(2) == 0;
      return {text + "^" + (negative ? "-" : "") + std::to_string(exponent),
              Finite(std::pow(value, negative ? -exponent : exponent))};
    }
    return {text, value};
  }

  // Brackets open only while depth is above zero, so Sum(3) nests at most three bracket levels. A
  // leaf is one of the two curves or one of two constants.
  std::pair<std::string, double> Element(int depth) {
    if (depth > 0 && Pick(4) == 0) {
      auto [text, value] = Sum(depth - 1);
      return {"(" + text + ")", value};
    }
    switch (Pick(4)) {
      case 0:
        return {"x1", x1_};
      case 1:
        return {"x2", x2_};
      case 2:
        return {"2", 2};
      default:
        return {"0.5", 0.5};
    }
  }

  std::mt19937 random_;
  double x1_, x2_;
};

}  // namespace

// 3000 seeds, each a fresh log of two equal rows, of which only row 0 is compared. The tolerance
// scales with large values, so it stays relative.
TEST(FormulaCurve, RandomFormulasComputeAsWritten) {
  const double x1 = 1.5, x2 = 2.5;
  int compared = 0;
  for (unsigned seed = 0; seed < 3000; ++seed) {
    RandomFormula random(seed, x1, x2);
    const auto [formula, expected] = random.Sum(3);
    SCOPED_TRACE(formula);
    LasLog log = MakeLog("R", {{"DEPT", {1, 2}}, {"A", {x1, x1}}, {"B", {x2, x2}}});
    ASSERT_TRUE(AppendFormulaCurve(log, wxString::FromUTF8(formula), "OUT"));
    // Where a step leaves the finite numbers the parser and plain arithmetic
    // may part ways (1/0^-2 is 0 to one, spoilt to the other): not compared.
    if (!std::isfinite(expected)) continue;
    ++compared;
    EXPECT_NEAR(log.curves[3].samples[0], expected, 1e-9 * std::max(1.0, std::fabs(expected)));
  }
  // Nearly every formula stays finite (2984 of these): were the values left
  // uncompared, the test would pass whatever the formulas computed.
  EXPECT_GE(compared, 2900);
}

// Lines end at CR LF, CR or LF. Each is trimmed and blank or white-only lines are dropped. A
// missing file gives an empty list.
TEST(FormulaFile, HistoryReadsTrimmedLinesWithoutEmptyOnes) {
  testsupport::WriteBytes("h.txt", "  a  \r\n\r\n\t\t\nb\rc\n");
  EXPECT_EQ(ReadFormulaHistory("h.txt"), (std::vector<wxString>{"a", "b", "c"}));
  EXPECT_TRUE(ReadFormulaHistory("missing.txt").empty());
}

// The last entry ends with CR LF too. An empty list still writes the file, leaving it empty.
TEST(FormulaFile, WritesEachEntryWithCrLfInUtf8AndNothingForNoEntries) {
  WriteFormulaFile({"a", "b"}, "out.FORMULA");
  EXPECT_EQ(testsupport::ReadBytes("out.FORMULA"), "a\r\nb\r\n");

  WriteFormulaFile({}, "out.FORMULA");
  EXPECT_TRUE(wxFileExists("out.FORMULA"));
  EXPECT_EQ(testsupport::ReadBytes("out.FORMULA"), "");

  // Non-ASCII text is written as UTF-8 bytes, and the history reader reads it back unchanged.
  const wxString accented = wxString::FromUTF8("x1 * 2 \xC3\xA9\xE2\x82\xAC");
  WriteFormulaFile({accented}, "out.FORMULA");
  EXPECT_EQ(testsupport::ReadBytes("out.FORMULA"), "x1 * 2 \xC3\xA9\xE2\x82\xAC\r\n");
  EXPECT_EQ(ReadFormulaHistory("out.FORMULA"), (std::vector<wxString>{accented}));
}

// Without a byte order mark the bytes are read as Latin-1; with the UTF-8 mark they are read as
// UTF-8 and the mark is dropped.
TEST(FormulaFile, ReadsLatin1WithoutByteOrderMarkAndUtf8WithOne) {
  testsupport::WriteBytes("latin.FORMULA", "x0 * 2 \xE9\xE8\r\n");
  EXPECT_EQ(ReadFormulaHistory("latin.FORMULA"),
            (std::vector<wxString>{wxString::FromUTF8("x0 * 2 \xC3\xA9\xC3\xA8")}));
  testsupport::WriteBytes("bom.FORMULA", "\xEF\xBB\xBFx0\r\n");
  EXPECT_EQ(ReadFormulaHistory("bom.FORMULA"), (std::vector<wxString>{"x0"}));
}

// Unlike the history, the text keeps blanks and empty lines. It turns CR LF into LF and ends the
// last line with LF. Empty and missing files both give an empty string.
TEST(FormulaFile, FormulaTextKeepsEveryLineAsItStands) {
  testsupport::WriteBytes("f.FORMULA", "  a \r\n\r\nb");
  EXPECT_EQ(ReadFormulaText("f.FORMULA"), "  a \n\nb\n");
  testsupport::WriteBytes("empty.FORMULA", "");
  EXPECT_EQ(ReadFormulaText("empty.FORMULA"), "");
  EXPECT_EQ(ReadFormulaText("missing.FORMULA"), "");
}

// Beyond the bounds: a history line too long for a formula is left out and
// the others kept (the history is written back from what was read); a
// formula file past a bound is refused whole. Each with one message.
TEST(FormulaFile, FilesPastTheBoundsKeepWhatIsSafeWithAMessage) {
  // Writes count lines, x0 through x(count - 1), each ending in LF.
  auto lines = [](size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) text += "x" + std::to_string(i) + "\n";
    return text;
  };
  // One byte past the longest line a formula may have.
  const std::string longLine(kMaxTextLine + 1, '(');
  const struct {
    const char* what;
    std::string bytes;
    size_t historyEntries;
    std::string firstEntry;
    bool formulaRead;
    // One more formula than the bound makes the history keep kMaxFormulas entries starting at x1,
    // so the first line is the one dropped, while the text reader refuses the file.
    int errors;  // for each of the two readers
  } cases[] = {
      {"as many formulas as the bound", lines(kMaxFormulas), kMaxFormulas, "x0", true, 0},
      {"one formula too many", lines(kMaxFormulas + 1), kMaxFormulas, "x1", false, 1},
      {"a line too long between two formulas", "a\n" + longLine + "\nb\n", 2, "a", false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::WriteBytes("big.FORMULA", c.bytes);
    {
      testsupport::ErrorLog log;
      const std::vector<wxString> history = ReadFormulaHistory("big.FORMULA");
      ASSERT_EQ(history.size(), c.historyEntries);
      EXPECT_EQ(history.front(), c.firstEntry);
      EXPECT_EQ(log.errors.size(), static_cast<size_t>(c.errors));
    }
    testsupport::ErrorLog log;
    EXPECT_EQ(ReadFormulaText("big.FORMULA").empty(), !c.formulaRead);
    EXPECT_EQ(log.errors.size(), static_cast<size_t>(c.errors));
  }
}

// The history file kept with the sources must be empty. After the folder is renamed to lower case,
// the path found uses the folder that now exists.
TEST(FormulaFile, TheShippedHistoryIsEmptyAndFoundWhateverTheFolderCase) {
  EXPECT_EQ(testsupport::ReadBytes(testsupport::RuntimeSourcePath("Data/formula.Stravik++")), "");
  ASSERT_TRUE(wxRenameFile("Data", "data"));
  EXPECT_EQ(FormulaHistoryPath(), "data/formula.Stravik++");
}
