/*
 * Tests LasLog's reading and writing of LAS well-log text. It covers the header-line splitter and
 * its two predicates, Load's handling of sections, NULL and WRAP values and data rows, the account
 * of cells that held text, Save's plain and fixed-width output, and the mnemonic check. Most tests
 * write text to disk and load it through LoadText or LoadQuiet, so messages land in a vector
 * instead of a message box. They then compare curves, samples, min/max and params. Write tests
 * save a log and load the bytes back, so each output rule is checked as a round trip.
 */
#include <gtest/gtest.h>
#include <wx/log.h>

#include <clocale>
#include <cstdio>
#include <iterator>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "FakeUserServices.h"
#include "LasLog.h"
#include "TestSupport.h"
#include "function.h"

namespace {

using testsupport::ReadBytes;
using testsupport::Utf8;
using testsupport::WriteBytes;

// The one message Load gives for a file it cannot take as LAS; the tests expect the path to follow
// it on a new line.
const char kMissing[] = "Error! Missing log header section. Las File could not be opened.";

// Loads without a message box; returns the messages the reader gave.
std::vector<wxString> LoadQuiet(LasLog& log, const wxString& path) {
  // Passing a sink makes Load hand its messages here instead of showing a box, as
  // FailureShowsMessageBoxWithoutSink shows for the other way.
  std::vector<wxString> messages;
  log.Load(path, [&](const wxString& message) { messages.push_back(message); });
  return messages;
}

// A small unwrapped LAS text with the given curve lines and data lines.
std::string Las(const std::string& curveLines, const std::string& dataLines,
                const std::string& wellLines = "NULL. -999.25 : null\n") {
  // Wraps curve and data lines in fixed ~V, ~W, ~C and ~A sections, with WRAP NO and NULL -999.25
  // by default, the null the tests expect in missing cells.
  return "~V\nVERS. 2.0 : v\nWRAP. NO : w\n~W\n" + wellLines + "~C\n" + curveLines + "~A\n" +
         dataLines;
}

// Any message counts as a failure here, so a test using LoadText also asserts the text was read
// cleanly.
LasLog LoadText(const std::string& text, const std::string& file = "test.las") {
  WriteBytes(file, text);
  LasLog log;
  const std::vector<wxString> messages = LoadQuiet(log, file);
  EXPECT_TRUE(messages.empty());
  return log;
}

}  // namespace

// Each case checks how ParseLasHeaderLine cuts a line. In "DATE. 12:30 : time" the colon inside
// 12:30 has a digit after it, so the value runs on to " : ", giving "12:30" and "time". In
// "STEP.0.5 : step" the lone word is a number, so it is the value, not the unit.
TEST(LasHeaderLine, Split) {
  struct Case {
    const char* line;
    const char *mnemonic, *unit, *value, *description;
  };
  const Case cases[] = {
      {"STRT.M 1670.0: START", "STRT", "M", "1670.0", "START"},
      {"WELL. OUR WELL 2 : WELL NAME", "WELL", "", "OUR WELL 2", "WELL NAME"},
      {"GR  .GAPI   07 310 01 00 : 2 GAMMA", "GR", "GAPI", "07 310 01 00", "2 GAMMA"},
      // The unit ends at the first blank after the period.
      {"DEPT.M            : depth", "DEPT", "M", "", "depth"},
      {"RHOB.G/C3:density", "RHOB", "G/C3", "", "density"},
      // The value ends at the first colon after the period that a blank
      // follows (or that ends the line), so a time stays whole; a colon
      // before the period is the mnemonic's.
      {"DATE. 12:30 : time", "DATE", "", "12:30", "time"},
      {"RHOB.G/C3 12:30", "RHOB", "G/C3", "12", "30"},
      {"TIME. 12:30:", "TIME", "", "12:30", ""},
      {"DATE. 12 : 30 : x", "DATE", "", "12", "30 : x"},
      {"C c:1101.CPS 45 : counts", "C c:1101", "CPS", "45", "counts"},
      {"A:B.US/F", "A:B", "US/F", "", ""},
      {"NULL. -999.25 :", "NULL", "", "-999.25", ""},
      {"DEPT. \tM \t:\t depth", "DEPT", "", "M", "depth"},
      {"DEPT.M \tFT \t:\t ", "DEPT", "M", "FT", ""},
      // A lone word is the value where it is a number or where the line is
      // one whose value is never a unit.
      {"NULL.-999.25:", "NULL", "", "-999.25", ""},
      {"STEP.0.5 : step", "STEP", "", "0.5", "step"},
      {"VERS.2.0:", "VERS", "", "2.0", ""},
      {"WRAP.YES: one line", "WRAP", "", "YES", "one line"},
      {"wrap.NO :", "wrap", "", "NO", ""},
      {"DEPT.M:", "DEPT", "M", "", ""},
      {"GR.1E3X : x", "GR", "1E3X", "", "x"},
      // Without a colon (a curve line) the rest of the line is the middle.
      {"TEST .cps", "TEST", "cps", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Every case has a mnemonic and a period, so each must also count as a curve line.
    ASSERT_TRUE(IsLasCurveLine(c.line));
    const LasParam param = ParseLasHeaderLine(c.line);
    EXPECT_EQ(param.mnemonic, c.mnemonic);
    EXPECT_EQ(param.unit, c.unit);
    EXPECT_EQ(param.value, c.value);
    EXPECT_EQ(param.description, c.description);
  }
}

TEST(LasHeaderLine, Test) {
  const std::pair<const char*, bool> cases[] = {
      {"", false},
      {"# STRT.M 1: x", false},
      {"STRT.M 1670", false},
      {"STRT M 1: x", false},
      {".:", false},
      {". :", true},
      {"X.:", true},
      {".:d", true},
      {".M:", true},
      {"~A", false},
  };
  // A header line needs a period and a later colon; "#" comment lines and "~" section lines never
  // count, and neither does a line with no colon.
  for (const auto& c : cases) EXPECT_EQ(IsLasHeaderLine(c.first), c.second) << c.first;
}

TEST(LasHeaderLine, CurveLineNeedsOnlyAMnemonicAndAPeriod) {
  const std::pair<const char*, bool> cases[] = {
      {"TEST .cps", true}, {"DEPT.", true}, {"GR.GAPI : gamma", true},
      {".cps", false},     {"GR", false},   {"# TEST .cps", false},
      {"~A", false},       {"", false},     {"STRT.M 1670", true},
  };
  // Unlike IsLasHeaderLine, no colon is needed: "STRT.M 1670" is a curve line though not a header
  // line, while a line starting with the period has no mnemonic.
  for (const auto& c : cases) EXPECT_EQ(IsLasCurveLine(c.first), c.second) << c.first;
}

TEST(LasFile, OneWordNullAndWrapValues) {
  // Read as units, these gave the null value 0 and an unwrapped read.
  LasLog log = LoadText(
      "~V\nVERS.2.0:\nWRAP.YES:\n~W\nNULL.-999.25:\n~C\nDEPT.M : depth\nGR.GAPI:\n~A\n"
      "1\n-999.25\n2 0\n");
  EXPECT_TRUE(log.wrap);
  EXPECT_EQ(log.nullValue, -999.25);
  ASSERT_EQ(log.curves.size(), 2u);
  EXPECT_EQ(log.params[log.FindParam("DEPT")].unit, "M");
  EXPECT_EQ(log.curves[1].samples, (std::vector<double>{-999.25, 0}));
  // The rows are wrapped pairs (1, -999.25) and (2, 0); the null sample is left out of min and
  // max, so both are 0.
  EXPECT_EQ(log.curves[1].min, 0);
  EXPECT_EQ(log.curves[1].max, 0);
}

// Colonless curve lines must still each make a column. Their params land in section 2, the ~C
// lines, with the word after the period as unit and no description.
TEST(LasFile, CurveLinesWithoutColonKeepTheirColumns) {
  struct Case {
    const char* name;
    std::string curveLines;
  };
  const Case cases[] = {
      {"some lines lack the colon", "DEPT.M : depth\nTEST .cps\nGR.GAPI : gamma\n"},
      {"every line lacks the colon", "DEPT.M\nTEST .cps\nGR.GAPI\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LasLog log = LoadText(Las(c.curveLines, "100 7 40\n101 8 50\n"));
    ASSERT_EQ(log.curves.size(), 3u);
    EXPECT_EQ(log.curves[1].mnemonic, "TEST");
    EXPECT_EQ(log.curves[1].samples, (std::vector<double>{7, 8}));
    EXPECT_EQ(log.curves[2].mnemonic, "GR");
    EXPECT_EQ(log.curves[2].samples, (std::vector<double>{40, 50}));
    const LasParam& test = log.params[log.FindParam("TEST")];
    EXPECT_EQ(test.section, 2);
    EXPECT_EQ(test.unit, "cps");
    EXPECT_TRUE(test.description.empty());
  }
}

TEST(LasFile, ReadsHeaderCurvesAndData) {
  LasLog log;
  ASSERT_TRUE(LoadQuiet(log, testsupport::TestDataPath("las/sample.las")).empty());
  EXPECT_TRUE(log.loaded);
  EXPECT_EQ(log.GetName(), "OUR WELL 2");
  EXPECT_EQ(log.sourcePath, testsupport::TestDataPath("las/sample.las"));
  EXPECT_FALSE(log.wrap);
  EXPECT_EQ(log.nullValue, -999.25);
  ASSERT_EQ(log.GetCurveNames().size(), 4u);
  EXPECT_EQ(log.GetCurveName(3), "NPHI");
  // The curve takes its unit, value and description from its line, which
  // also stays in the parameters.
  EXPECT_EQ(log.curves[1].unit, "GAPI");
  EXPECT_EQ(log.curves[1].value, "07 310 01 00");
  EXPECT_EQ(log.curves[1].description, "2  GAMMA RAY");
  const LasParam& gr = log.params[log.FindParam("GR")];
  EXPECT_EQ(gr.section, 2);
  EXPECT_EQ(gr.unit, "GAPI");
  EXPECT_EQ(gr.value, "07 310 01 00");

  EXPECT_EQ(log.curves[0].samples, (std::vector<double>{1670.0, 1670.25, 1670.5}));
  EXPECT_EQ(log.curves[2].samples, (std::vector<double>{2.45, -999.25, 2.4712}));
  EXPECT_EQ(log.curves[2].max, 2.4712);
  EXPECT_EQ(log.curves[2].min, 2.45);

  std::vector<int> sections;
  for (const LasParam& param : log.params) sections.push_back(param.section);
  // Sections 0, 1 and 2 are the ~V, ~W and ~C lines, as other tests show; each param keeps the
  // section it was read from.
  EXPECT_EQ(sections, (std::vector<int>{0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3}));
  EXPECT_EQ(log.params[log.FindParam("FLD")].value, "NORTH FIELD");

  // Every header line, comments and the free text of "~O" included.
  EXPECT_TRUE(log.headerText.StartsWith("~VERSION INFORMATION\nVERS."));
  EXPECT_NE(log.headerText.Find("\n#MNEM.UNIT"), wxNOT_FOUND);
  EXPECT_TRUE(log.headerText.EndsWith("~Other Information\nLogged after a wiper trip.\n"));
}

TEST(LasFile, HeaderRules) {
  // Section names in any case; only the first two characters count.
  LasLog log = LoadText(
      "~version\nVERS. 2.0 : x\nWRAP. yes : lower case is not YES\n"
      "~WELL INFORMATION\nNULL. -9999.0 : null\n"
      "~curve\nA.M : x\nB. : x\n~cX\nDEPT.M : x\nGR. : x\n~ASCII\n"
      "1 -9999\n2 5\n3 -9999.0\n",
      "well7.las");
  EXPECT_FALSE(log.wrap);
  EXPECT_EQ(log.GetName(), "well7");
  // "-9999.0" in the data matches the NULL value -9999 as a number, and null samples stay out of
  // min and max, leaving 5 for both.
  EXPECT_EQ(log.nullValue, -9999);
  // The later "~C" line wins.
  ASSERT_EQ(log.curves.size(), 2u);
  EXPECT_EQ(log.curves[0].mnemonic, "DEPT");
  EXPECT_EQ(log.curves[1].samples, (std::vector<double>{-9999, 5, -9999}));
  EXPECT_EQ(log.curves[1].max, 5);
  EXPECT_EQ(log.curves[1].min, 5);
}

// An empty WELL value names the log empty; it does not fall back to the file name as a missing
// WELL line does in HeaderRules.
TEST(LasFile, EmptyWellValueNamesTheLogEmpty) {
  LasLog log = LoadText(Las("DEPT.M : d\n", "1\n", "WELL. : no name\n"), "named.las");
  EXPECT_EQ(log.GetName(), "");
}

// The log is filled first so the test can see what a failed Load clears (curves, params, wrap) and
// what it leaves (loaded). It also sees that name and sourcePath still come from the file.
TEST(LasFile, MissingSectionShowsMessageAndLeavesLogEmpty) {
  const std::pair<const char*, std::string> cases[] = {
      {"no ~W", "~V\nVERS. 2.0 : x\n~C\nDEPT.M : d\n~A\n1\n"},
      {"no ~V", "~W\nNULL. -999.25 : x\n~C\nDEPT.M : d\n~A\n1\n"},
      {"no ~C", "~V\nVERS. 2.0 : x\n~W\nNULL. -999.25 : x\n~A\n1\n"},
      {"no ~A", "~V\nVERS. 2.0 : x\n~W\nNULL. -999.25 : x\n~C\nDEPT.M : d\n1\n"},
      // Sections after the first "~A" are not searched.
      {"~C after ~A", "~V\nVERS. 2.0 : x\n~W\nNULL. -1 : x\n~A\n1\n~C\nDEPT.M : d\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    WriteBytes("missing.las", c.second);
    LasLog log;
    log.AddCurve("OLD");
    log.params.push_back({"OLD", "", "", "", 1});
    log.loaded = true;
    log.wrap = true;
    const std::vector<wxString> messages = LoadQuiet(log, "missing.las");
    ASSERT_EQ(messages.size(), 1u);
    // The message names the file.
    EXPECT_EQ(messages[0], wxString(kMissing) + "\nmissing.las");
    EXPECT_TRUE(log.curves.empty());
    EXPECT_TRUE(log.params.empty());
    // loaded was set true above and stays true: a failed Load does not reset it.
    EXPECT_TRUE(log.loaded);
    EXPECT_FALSE(log.wrap);
    EXPECT_EQ(log.GetName(), "missing");
    EXPECT_EQ(log.sourcePath, "missing.las");
  }
}

TEST(LasFile, FailureShowsMessageBoxWithoutSink) {
  WriteBytes("bad.las", "not a log\n");
  LasLog log;
  testsupport::FakeUserServices user;
  log.Load("bad.las");
  EXPECT_FALSE(log.loaded);
  ASSERT_EQ(user.messages.size(), 1u);
  EXPECT_EQ(user.messages[0].text, wxString(kMissing) + "\nbad.las");
  // With no sink, the message goes to the user services as an information box with one OK button.
  EXPECT_EQ(user.messages[0].caption, "Stravik++");
  EXPECT_EQ(user.messages[0].icon, BasicUI::Icon::Information);
  EXPECT_EQ(user.messages[0].buttons, BasicUI::Buttons::Ok);
  // The file is read under the busy cursor.
  EXPECT_EQ(user.busyCursors, 1);
}

TEST(LasFile, UnreadableFileGivesTheMessage) {
  LasLog log;
  // Silences wxWidgets' own log of the failed open, so only the sink's message is counted.
  wxLogNull quiet;
  const std::vector<wxString> messages = LoadQuiet(log, "does-not-exist.las");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], wxString(kMissing) + "\ndoes-not-exist.las");
  EXPECT_FALSE(log.loaded);
}

// Row by row: "2.0 abc 200" leaves GR missing; "3.0 30" leaves DT missing; "5.0 -5. 12xyz" gives
// GR -5 and DT missing. "4e1" and ".5" read as 40 and 0.5, and the blank and "#" lines make no
// rows.
TEST(LasFile, UnwrappedRows) {
  // Tabs separate fields; extra fields are ignored; a field that is no number
  // (not even in part) and a field missing from a short row are missing
  // values, not copies of the row above; "#" lines are comments.
  LasLog log = LoadText(Las("DEPT.M : d\nGR. : g\nDT. : t\n",
                            "\n# comment 1 2 3\n"
                            "1.0\t10\t100 extra 7\n"
                            "   \n"
                            "2.0 abc 200\n"
                            "3.0 30\n"
                            "  # indented comment\n"
                            "+4.0 4e1 .5\n"
                            "5.0 -5. 12xyz\n"));
  EXPECT_EQ(log.curves[0].samples, (std::vector<double>{1, 2, 3, 4, 5}));
  EXPECT_EQ(log.curves[1].samples, (std::vector<double>{10, -999.25, 30, 40, -5}));
  EXPECT_EQ(log.curves[2].samples, (std::vector<double>{100, 200, -999.25, 0.5, -999.25}));
  EXPECT_EQ(log.curves[1].min, -5);
  EXPECT_EQ(log.curves[1].max, 40);
}

TEST(LasFile, DataValueIsAWholeNumberOrMissing) {
  const double N = -999.25;
  const struct {
    const char* field;
    double value;
  } cases[] = {
      {"12.5", 12.5},
      {"-3", -3},
      {"+.5e1", 5},
      {"5.", 5},
      // A decimal comma between digits is a decimal mark.
      {"123,42", 123.42},
      {"-0,5", -0.5},
      {"1,5E3", 1500},
      // Anything else is not a number, not even its leading digits.
      {"-1.#IND0000", N},
      {"1.#INF", N},
      {"12xyz", N},
      {"7.5m", N},
      {"1,234.5", N},
      {"1,2,3", N},
      {"1.2.3", N},
      {"1e5e5", N},
      {"0x10", N},
      {",5", N},
      {"5,", N},
      {"1,e5", N},
      {"nan", N},
      {"1e999", N},
      {"1\x01", N},
  };
  for (bool wrapped : {false, true}) {
    SCOPED_TRACE(wrapped ? "wrapped" : "unwrapped");
    std::string data;
    // The field under test is always the second of a row: wrapped, "1 field" is a whole row;
    // unwrapped, a trailing " 9" is an extra field and is ignored.
    for (const auto& c : cases) data += std::string("1 ") + c.field + (wrapped ? "\n" : " 9\n");
    const std::string text = std::string("~V\nVERS. 2.0 : v\nWRAP. ") + (wrapped ? "YES" : "NO") +
                             " : w\n~W\nNULL. -999.25 : n\n~C\nDEPT.M : d\nV. : v\n~A\n" + data;
    WriteBytes("fields.las", text);
    LasLog log;
    // Passed to Load to collect, per curve, how many cells held text that was read as missing.
    LasReadAccount account;
    ASSERT_TRUE(log.Load("fields.las", LasMessageSink(), &account));
    const std::vector<LasTextCells>& textCells = account.textCells;
    ASSERT_EQ(log.curves[1].samples.size(), std::size(cases));
    size_t missing = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
      EXPECT_EQ(log.curves[1].samples[i], cases[i].value) << cases[i].field;
      missing += cases[i].value == N;
    }
    // Every field read as missing is told of; the first is row 8's.
    ASSERT_EQ(textCells.size(), 1u);
    EXPECT_EQ(textCells[0].curve, 1);
    EXPECT_EQ(textCells[0].count, missing);
    EXPECT_EQ(textCells[0].first, "-1.#IND0000");
    // "-1.#IND0000" is the eighth case and rows count from 1, so the first missing field is row 8;
    // the count equals every null case.
    EXPECT_EQ(textCells[0].row, 8u);
  }
}

// In the time and date case, comment and blank lines are no rows, so "abc" is row 3. The TIME
// column's "12" and "13" are numbers, so only two of its cells are told of. In the long case the
// shown text is cut without splitting the two bytes of é, and "..." is added.
TEST(LasFile, CellsThatHoldTextAreToldOfByCurveWithTheFirstOnesTextAndRow) {
  const std::string longText(50, 'x');
  const struct {
    const char* what;
    std::string text;
    // curve, count, first text (UTF-8), row
    std::vector<std::tuple<int, size_t, std::string, size_t>> told;
  } cases[] = {
      {"a time and a date column",
       Las("DEPT.M : d\nTIME. : t\nDATE. : d\nGR. : g\n",
           "0.5 00:00:00 01-Jan-20 10\n1.0 00:00:30 02-Jan-20 11\n"
           "# a comment line is no row\n\n1.5 12 03-Jan-20 abc\n2.0 13 14\n"),
       {{1, 2, "00:00:00", 1}, {2, 3, "01-Jan-20", 1}, {3, 1, "abc", 3}}},
      {"numbers only", Las("DEPT.M : d\nGR. : g\n", "1 2\n2 3,5\n3\n"), {}},
      {"a long text is cut between two characters",
       Las("DEPT.M : d\nNOTE. : n\n",
           "1 2\n2 " + std::string(39, 'a') + "\xC3\xA9" + longText + "\n"),
       {{1, 1, std::string(39, 'a') + "...", 2}}},
      {"a text that is no UTF-8 is read as ISO 8859-1",
       Las("DEPT.M : d\nNOTE. : n\n", "1 caf\xE9\n"),
       {{1, 1, "caf\xC3\xA9", 1}}},
      {"control characters are shown as \"?\", and a byte-order mark is no mark there",
       Las("DEPT.M : d\nNOTE. : n\n", std::string("1 \0\0\xFE\xFFS\n", 8)),
       {{1, 1, "??\xC3\xBE\xC3\xBFS", 1}}},
      {"wrapped: the row a text is in, and none from an incomplete last row",
       "~V\nVERS. 2.0 : v\nWRAP. YES : w\n~W\nNULL. -999.25 : n\n~C\nDEPT.M : d\nA. : a\n"
       "B. : b\n~A\n1\n2 3\n2\nn/a\n4\n3\nbad\n",
       {{1, 1, "n/a", 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes("text.las", c.text);
    LasLog log;
    LasReadAccount account;
    // A stale entry is put in first to show Load replaces textCells rather than appending to it.
    account.textCells = {LasTextCells()};  // replaced, not added to
    ASSERT_TRUE(log.Load("text.las", LasMessageSink(), &account));
    const std::vector<LasTextCells>& textCells = account.textCells;
    std::vector<std::tuple<int, size_t, std::string, size_t>> told;
    for (const LasTextCells& cells : textCells)
      told.emplace_back(cells.curve, cells.count, Utf8(cells.first), cells.row);
    // Rows in the account count from 1, so the sample checked for each entry is at row - 1.
    EXPECT_EQ(told, c.told);
    // Each such cell holds the null value.
    for (const LasTextCells& cells : textCells)
      EXPECT_EQ(log.curves[cells.curve].samples[cells.row - 1], log.nullValue);
  }
}

TEST(LasFile, FirstRowGapsAreMissingToo) {
  LasLog log = LoadText(Las("DEPT.M : d\nGR. : g\n", "1 x\n2\n"));
  EXPECT_EQ(log.curves[1].samples, (std::vector<double>{-999.25, -999.25}));
  // With every sample null, max keeps -1e10, the value it has before any sample counts.
  EXPECT_EQ(log.curves[1].max, -1e10);
}

TEST(LasFile, WrappedRows) {
  LasLog log;
  ASSERT_TRUE(LoadQuiet(log, testsupport::TestDataPath("las/wrapped.las")).empty());
  EXPECT_TRUE(log.wrap);
  ASSERT_EQ(log.curves.size(), 5u);
  // The incomplete last row is dropped.
  EXPECT_EQ(log.curves[0].samples, (std::vector<double>{100.0, 100.5}));
  EXPECT_EQ(log.curves[3].samples, (std::vector<double>{12.5, -999.25}));
  EXPECT_EQ(log.curves[4].samples, (std::vector<double>{8.5, 8.6}));
  EXPECT_EQ(log.curves[3].max, 12.5);
}

// The rows are [1\t2, 3, 4] and [5, 6, 7]: wrapped lines split only at spaces, so "1\t2" is one
// field, not a number, and A's first sample is the null.
TEST(LasFile, WrappedFieldsSplitAtBlanksOnly) {
  // "1<tab>2" is one field, and no number.
  const std::string text =
      "~V\nWRAP. YES : w\nVERS. 2.0 : v\n~W\nNULL. -999.25 : n\n~C\nA. : a\nB. : b\nC. : c\n"
      "~A\n1\t2 3 4\n# comment\n5 6\n7\n";
  LasLog log = LoadText(text);
  EXPECT_EQ(log.curves[0].samples, (std::vector<double>{-999.25, 5}));
  EXPECT_EQ(log.curves[1].samples, (std::vector<double>{3, 6}));
  EXPECT_EQ(log.curves[2].samples, (std::vector<double>{4, 7}));
}

// A file ending right after "~A" still loads; every curve exists with no samples.
TEST(LasFile, DataLineLastGivesCurvesWithoutSamples) {
  LasLog log = LoadText(Las("DEPT.M : d\nGR. : g\n", ""));
  EXPECT_TRUE(log.loaded);
  ASSERT_EQ(log.curves.size(), 2u);
  EXPECT_TRUE(log.curves[0].samples.empty());
}

// Indexes 999, 1000 and 1199 sit either side of a thousand columns and at the last, so a cap there
// would show.
TEST(LasFile, EveryCurveGetsSamplesBeyondAThousandColumns) {
  std::string curves, row;
  for (int i = 0; i < 1200; ++i) {
    curves += "C" + std::to_string(i) + ". : c\n";
    row += std::to_string(i) + " ";
  }
  LasLog log = LoadText(Las(curves, row + "\n" + row + "\n"));
  ASSERT_EQ(log.curves.size(), 1200u);
  for (int i : {0, 999, 1000, 1199}) {
    EXPECT_EQ(log.curves[i].samples, (std::vector<double>{double(i), double(i)}));
  }
}

// STRT, STOP and STEP come from DEPT's samples and unit (1, 1.5, step 0.5), lines end in CR LF,
// and SHORT's missing second sample is written as the null. The fixed form pads each value to 15
// characters with 5 decimals.
TEST(LasFileWrite, GoldenBytes) {
  LasLog log;
  log.AddCurve("DEPT");
  log.curves[0].unit = "M";
  log.curves[0].samples = {1, 1.5};
  log.AddCurve("GR");
  log.curves[1].samples = {10.25, -999.25};
  log.AddCurve("SHORT");
  log.curves[2].samples = {0.1};
  const std::string header =
      "~Version Information\r\n"
      "VERS. 2.0: CWLS LOG ASCII STANDARD -VERSION 2.0\r\n"
      "WRAP. NO: ONE LINE PER DEPTH STEP\r\n"
      "~Well Information\r\n"
      "STRT.M \t1 \t:\t \r\n"
      "STOP.M \t1.5 \t:\t \r\n"
      "STEP.M \t0.5 \t:\t \r\n"
      "NULL. -999.25: \r\n"
      "~Curve Information\r\n"
      "DEPT.M \t \t:\t \r\n"
      "GR. \t \t:\t \r\n"
      "SHORT. \t \t:\t \r\n"
      "~Other information\r\n"
      "~A\r\n";
  ASSERT_TRUE(log.Save(false, "plain.las"));
  EXPECT_EQ(ReadBytes("plain.las"), header +
                                        "1\t10.25\t0.1\t\r\n"
                                        "1.5\t-999.25\t-999.25\t\r\n");
  ASSERT_TRUE(log.Save(true, "fixed.las"));
  EXPECT_EQ(ReadBytes("fixed.las"), header +
                                        "        1.00000\t       10.25000\t        0.10000\t\r\n"
                                        "        1.50000\t     -999.25000\t     -999.25000\t\r\n");
}

// With no curves there is no depth to take a step from, so STEP is 0 and the file ends at "~A". It
// still loads back.
TEST(LasFileWrite, LogWithoutCurvesWritesHeaderOnly) {
  LasLog log;
  ASSERT_TRUE(log.Save(false, "empty.las"));
  const std::string bytes = ReadBytes("empty.las");
  EXPECT_EQ(bytes.substr(bytes.size() - 4), "~A\r\n");
  EXPECT_NE(bytes.find("STEP. \t0 \t:\t \r\n"), std::string::npos);
  LasLog back = LoadText(bytes);
  EXPECT_TRUE(back.loaded);
  EXPECT_TRUE(back.curves.empty());
}

TEST(LasFileWrite, NumbersMatchTheCFormats) {
  const double values[] = {0,
                           -0.0,
                           -0.5,
                           0.000005,
                           0.0001,
                           0.00012345678901234,
                           2.675,
                           100000,
                           123456789.123456789,
                           12345678901234,
                           123456789012345,
                           99999999999999.5,
                           1e14,
                           1e20,
                           -1e-7,
                           1e300,
                           5e-324,
                           2.2250738585072014e-308,
                           0.1 + 0.2,
                           1.0 / 3,
                           1000 + 0.1524 * 7,
                           -999.25};
  LasLog log;
  log.AddCurve("X");
  log.curves[0].samples.assign(std::begin(values), std::end(values));
  ASSERT_TRUE(log.Save(false, "plain.las"));
  ASSERT_TRUE(log.Save(true, "fixed.las"));
  std::string plainRows, fixedRows;
  char buffer[512];
  for (double value : values) {
    // Plain rows must match "%.14g" and fixed rows "%15.5lf", value for value, including -0.0,
    // subnormals and 1e300.
    std::snprintf(buffer, sizeof buffer, "%.14g\t\r\n", value);
    plainRows += buffer;
    std::snprintf(buffer, sizeof buffer, "%15.5lf\t\r\n", value);
    fixedRows += buffer;
  }
  const std::string plain = ReadBytes("plain.las");
  const std::string fixed = ReadBytes("fixed.las");
  EXPECT_EQ(plain.substr(plain.find("~A\r\n") + 4), plainRows);
  EXPECT_EQ(fixed.substr(fixed.find("~A\r\n") + 4), fixedRows);
}

TEST(LasFileWrite, RangeLinesComeFromTheData) {
  struct Case {
    std::vector<double> depth;
    const char *start, *stop, *step;
  };
  const Case cases[] = {
      {{1670, 1670.1524, 1670.3048, 1670.4572}, "1670", "1670.4572", "0.1524"},
      {{500, 499.5, 499}, "500", "499", "-0.5"},
      {{1, 2, 4}, "1", "4", "0"},
      {{7}, "7", "7", "0"},
      {{1, 1, 1}, "1", "1", "0"},
      // Depths of 10^7 are held to a millionth; steps that differ by far
      // more are no step, there as at small depths.
      {{1e7, 1e7 + 0.1524, 1e7 + 0.3048, 1e7 + 0.4572}, "10000000", "10000000.4572", "0.1524"},
      {{1e7, 1e7 + 0.1524, 1e7 + 0.3049}, "10000000", "10000000.3049", "0"},
      {{1670, 1670.1524, 1670.3049}, "1670", "1670.3049", "0"},
  };
  for (const Case& c : cases) {
    LasLog log;
    // Old range lines are replaced, not repeated.
    log.params.push_back({"STRT", "FT", "9", "START DEPTH", 1});
    log.params.push_back({"STEP", "FT", "9", "STEP", 1});
    log.AddCurve("DEPT");
    log.curves[0].unit = "FT";
    log.curves[0].samples = c.depth;
    ASSERT_TRUE(log.Save(false, "range.las"));
    LasLog back = LoadText(ReadBytes("range.las"));
    // Seven params: VERS and WRAP, then STRT, STOP, STEP and NULL, then the DEPT curve line. The
    // old STRT and STEP were replaced, not kept beside the new ones.
    ASSERT_EQ(back.params.size(), 7u);
    const char* keys[] = {"STRT", "STOP", "STEP"};
    const char* values[] = {c.start, c.stop, c.step};
    for (int k = 0; k < 3; ++k) {
      const LasParam& param = back.params[2 + k];
      EXPECT_EQ(param.mnemonic, keys[k]);
      EXPECT_EQ(param.value, values[k]) << keys[k];
      EXPECT_EQ(param.unit, "FT");
    }
    // The old STRT line's description survives while its value is rewritten from the data.
    EXPECT_EQ(back.params[2].description, "START DEPTH");
  }
}

// A save holds depths to 14 digits, which at 10^7 is a millionth: the step
// of a regular log found in them must be the one the save before found, so
// STEP reads the same after every save.
TEST(LasFileWrite, StepIsTheSameAfterEverySave) {
  // Fixed seeds keep the 100 random logs the same on every run. Starts up to 10^8 are where
  // 14-digit depths lose precision.
  std::mt19937 random(57);
  std::uniform_real_distribution<double> starts(1e6, 1e8), steps(0.01, 2);
  std::uniform_int_distribution<int> rowCounts(3, 500);
  for (int seed = 0; seed < 100; ++seed) {
    const double start = starts(random);
    const double step = random() % 2 ? steps(random) : -steps(random);
    const int rows = rowCounts(random);
    SCOPED_TRACE(::testing::Message() << "start " << start << " step " << step << " rows " << rows);
    LasLog log;
    log.AddCurve("DEPT");
    for (int r = 0; r < rows; ++r) log.curves[0].samples.push_back(start + r * step);
    std::vector<std::string> written;
    for (int save = 0; save < 3; ++save) {
      ASSERT_TRUE(log.Save(false, "step.las"));
      LasLog back;
      ASSERT_TRUE(LoadQuiet(back, "step.las").empty());
      written.push_back(Utf8(back.params[back.FindParam("STEP")].value));
      log = back;
    }
    // The first save's step must lie within 1e-5 of the true step; the next two must write exactly
    // the same text.
    EXPECT_NEAR(StringToDouble(wxString::FromUTF8(written[0])), step, 1e-5) << written[0];
    EXPECT_EQ(written[1], written[0]);
    EXPECT_EQ(written[2], written[0]);
  }
}

TEST(LasFileWrite, RoundTripKeepsCurvesSamplesNullAndHeaderLines) {
  LasLog original;
  ASSERT_TRUE(LoadQuiet(original, testsupport::TestDataPath("las/sample.las")).empty());
  for (bool formatted : {false, true}) {
    SCOPED_TRACE(formatted ? "formatted" : "plain");
    ASSERT_TRUE(original.Save(formatted, "copy.las"));
    LasLog back;
    ASSERT_TRUE(LoadQuiet(back, "copy.las").empty());
    EXPECT_EQ(back.GetName(), original.GetName());
    EXPECT_EQ(back.nullValue, original.nullValue);
    EXPECT_FALSE(back.wrap);
    ASSERT_EQ(back.curves.size(), original.curves.size());
    for (size_t i = 0; i < back.curves.size(); ++i) {
      EXPECT_EQ(back.curves[i].mnemonic, original.curves[i].mnemonic);
      EXPECT_EQ(back.curves[i].samples, original.curves[i].samples);
      EXPECT_EQ(back.curves[i].max, original.curves[i].max);
      EXPECT_EQ(back.curves[i].min, original.curves[i].min);
    }
    // The sample file's STRT value "1670.0" comes back as "1670", because range lines are
    // rewritten from the data in the shortest form.
    ASSERT_EQ(back.params.size(), original.params.size());
    for (size_t i = 0; i < back.params.size(); ++i) {
      const LasParam& a = original.params[i];
      const LasParam& b = back.params[i];
      SCOPED_TRACE(a.mnemonic);
      EXPECT_EQ(b.mnemonic, a.mnemonic);
      EXPECT_EQ(b.unit, a.unit);
      EXPECT_EQ(b.description, a.description);
      EXPECT_EQ(b.section, a.section);
      // "1670.0" comes back as the same number written shortest.
      if (a.mnemonic == "STRT")
        EXPECT_EQ(b.value, "1670");
      else
        EXPECT_EQ(b.value, a.value);
    }
    // A second round trip changes nothing.
    ASSERT_TRUE(back.Save(formatted, "copy2.las"));
    EXPECT_EQ(ReadBytes("copy2.las"), ReadBytes("copy.las"));
  }
}

TEST(LasFileWrite, UnitsAndDescriptionsFollowTheirCurveThroughRenameAndDelete) {
  // Deleting GR and giving DT the name GR: the sonic samples keep the sonic
  // unit, and a renamed curve keeps its own.
  LasLog log =
      LoadText(Las("DEPT.M : depth\nGR.GAPI 07 310 : gamma ray\nDT.US/F : sonic\n"
                   "RHOB.G/C3 : density\n",
                   "100 50 80 2.1\n101 60 90 2.2\n"));
  // Curves are erased directly, then renamed by index. Units and descriptions must follow the
  // curve, not a name, so DT's sonic unit goes with it when it becomes GR.
  log.curves.erase(log.curves.begin() + 1);
  log.RenameCurve(1, "GR");
  log.RenameCurve(2, "DENS");
  // A new curve (as a formula makes) under the name RHOB had before has no
  // unit: none comes from RHOB's old line.
  log.AddCurve("RHOB");
  // The added RHOB is a fresh curve with no unit or description; the test then expects nothing
  // from the old RHOB line.
  log.curves.back().samples = {1, 2};
  for (bool formatted : {false, true}) {
    SCOPED_TRACE(formatted ? "formatted" : "plain");
    ASSERT_TRUE(log.Save(formatted, "renamed.las"));
    LasLog back = LoadText(ReadBytes("renamed.las"));
    const std::vector<LasParam> expected = {{"DEPT", "M", "", "depth", 2},
                                            {"GR", "US/F", "", "sonic", 2},
                                            {"DENS", "G/C3", "", "density", 2},
                                            {"RHOB", "", "", "", 2}};
    ASSERT_EQ(back.curves.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      SCOPED_TRACE(expected[i].mnemonic);
      EXPECT_EQ(back.curves[i].mnemonic, expected[i].mnemonic);
      EXPECT_EQ(back.curves[i].unit, expected[i].unit);
      EXPECT_EQ(back.curves[i].value, expected[i].value);
      EXPECT_EQ(back.curves[i].description, expected[i].description);
    }
    EXPECT_EQ(back.curves[1].samples, (std::vector<double>{80, 90}));
    // Only the curves' own lines are written: no line is left of the
    // deleted curve.
    int curveLines = 0;
    for (const LasParam& param : back.params) curveLines += param.section == 2;
    EXPECT_EQ(curveLines, 4);
  }
}

// Curves named like well keywords must not change NULL or WRAP on reload: on a curve line the word
// after the period is read as the unit.
TEST(LasFileWrite, CurveLineUnitIsTheWordAfterThePeriodWhateverTheName) {
  // On a well line "NULL.-999.25" holds a value; on a curve line the word
  // after the period is the unit, even for a curve named NULL.
  LasLog log;
  for (const char* name : {"NULL", "VERS", "WRAP", "STEP"}) {
    log.AddCurve(name);
    log.curves.back().unit = "1";
    log.curves.back().description = "odd";
    log.curves.back().samples = {1};
  }
  ASSERT_TRUE(log.Save(false, "odd.las"));
  LasLog back = LoadText(ReadBytes("odd.las"));
  EXPECT_EQ(back.nullValue, -999.25);
  EXPECT_FALSE(back.wrap);
  ASSERT_EQ(back.curves.size(), 4u);
  for (const LasCurve& curve : back.curves) {
    SCOPED_TRACE(curve.mnemonic);
    EXPECT_EQ(curve.unit, "1");
    EXPECT_EQ(curve.value, "");
    EXPECT_EQ(curve.description, "odd");
  }
}

// The wrapped sample file is saved one row per line, so WRAP must read NO with the matching
// description, and every sample must survive.
TEST(LasFileWrite, WrappedLogIsWrittenUnwrapped) {
  LasLog log;
  ASSERT_TRUE(LoadQuiet(log, testsupport::TestDataPath("las/wrapped.las")).empty());
  ASSERT_TRUE(log.Save(false, "unwrapped.las"));
  LasLog back = LoadText(ReadBytes("unwrapped.las"));
  EXPECT_FALSE(back.wrap);
  EXPECT_EQ(back.params[back.FindParam("WRAP")].value, "NO");
  // The source's description of its wrapped rows would tell a reader otherwise.
  EXPECT_EQ(back.params[back.FindParam("WRAP")].description, "ONE LINE PER DEPTH STEP");
  for (size_t i = 0; i < log.curves.size(); ++i)
    EXPECT_EQ(back.curves[i].samples, log.curves[i].samples);
}

TEST(LasFile, TemplateEditorSampleLogReads) {
  LasLog log;
  ASSERT_TRUE(LoadQuiet(log, RuntimePath("Data/templatelog.stravik++")).empty());
  EXPECT_EQ(log.GetName(), "TEMPLATE-1");
  const wxArrayString names = log.GetCurveNames();
  EXPECT_EQ(wxJoin(names, ' '), "DEPT GR RHOB NPHI ILD DT CALI SP");
  for (const LasCurve& curve : log.curves) EXPECT_EQ(curve.samples.size(), 400u);
  EXPECT_EQ(log.GetCurveMin("DEPT"), 1500);
  EXPECT_EQ(log.GetCurveMax("DEPT"), 1599.75);
  EXPECT_GT(log.GetCurveMin("DT"), 40);
  // STOP keeps the text "1599.7500" as the file holds it: Load does not rewrite range values, only
  // Save does.
  EXPECT_EQ(log.params[log.FindParam("STOP")].value, "1599.7500");
}

// 30,000 rows span many read blocks; CR LF endings let a block edge fall between CR and LF, and
// each row is compared exactly.
TEST(LasFile, RowsSpanningReadBlocksStayWhole) {
  // Large enough for many read blocks; every row must come back exactly,
  // wherever a block boundary cuts it (also between CR and LF).
  const int rows = 30000;
  for (bool wrapped : {false, true}) {
    SCOPED_TRACE(wrapped ? "wrapped" : "unwrapped");
    std::string text = std::string("~V\r\nWRAP. ") + (wrapped ? "YES" : "NO") +
                       " : w\r\n~W\r\n~C\r\nDEPT.M : d\r\nA. : a\r\nB. : b\r\n~A\r\n";
    for (int r = 0; r < rows; ++r) {
      const std::string depth = std::to_string(1000 + r * 0.25);
      const std::string a = std::to_string(r * 3);
      const std::string b = std::to_string(-r * 0.5);
      text +=
          wrapped ? depth + "\r\n  " + a + " " + b + "\r\n" : depth + " " + a + "\t" + b + "\r\n";
    }
    LasLog log = LoadText(text);
    ASSERT_EQ(log.curves.size(), 3u);
    ASSERT_EQ(log.curves[2].samples.size(), static_cast<size_t>(rows));
    int wrong = 0;
    for (int r = 0; r < rows; ++r)
      if (log.curves[0].samples[r] != 1000 + r * 0.25 || log.curves[1].samples[r] != r * 3 ||
          log.curves[2].samples[r] != -r * 0.5)
        ++wrong;
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(log.curves[1].max, (rows - 1) * 3);
  }
}

namespace {

// Curves of these names (each between two plain ones, with a unit and a
// description) written plain and fixed-width and read back.
void ExpectNamesComeBack(const std::vector<wxString>& names) {
  // Each odd name sits between plain curves, so a name that spilled into a neighbour's column,
  // unit or description on reload would show as a mismatch.
  LasLog log;
  log.AddCurve("DEPT");
  log.curves.back().samples = {100, 101, 102};
  for (size_t i = 0; i < names.size(); ++i) {
    log.AddCurve(names[i]);
    log.curves.back().unit = "U" + IntToString(static_cast<long>(i));
    log.curves.back().description = "odd " + IntToString(static_cast<long>(i));
    log.curves.back().samples = {double(i), double(i) + 0.5, -999.25};
    log.AddCurve("B");
    log.curves.back().samples = {7, 8, 9};
  }
  for (bool formatted : {false, true}) {
    SCOPED_TRACE(formatted ? "formatted" : "plain");
    ASSERT_TRUE(log.Save(formatted, "names.las"));
    LasLog back = LoadText(ReadBytes("names.las"));
    ASSERT_EQ(back.curves.size(), log.curves.size());
    for (size_t i = 0; i < log.curves.size(); ++i) {
      const LasCurve& a = log.curves[i];
      const LasCurve& b = back.curves[i];
      EXPECT_EQ(b.mnemonic, a.mnemonic) << "curve " << i;
      EXPECT_EQ(b.unit, a.unit) << Utf8(a.mnemonic);
      EXPECT_EQ(b.description, a.description) << Utf8(a.mnemonic);
      EXPECT_EQ(b.samples, a.samples) << Utf8(a.mnemonic);
    }
  }
}

}  // namespace

// MnemonicProblem returns empty text for an accepted name. Refused here are empty and blank names,
// leading or trailing spaces, inner blanks and line breaks, a leading '#' or '~A'/'~W', '.' and
// ':', and a control character such as NEL.
TEST(LasMnemonic, EveryAcceptedNameComesBackExactlyAndTheRestAreRefused) {
  const std::pair<const char*, bool> cases[] = {
      {"GR", true},
      {"A B", false},
      {"GR(1)", true},
      {"A#", true},
      {"A~", true},
      {"x0", true},
      {"-", true},
      {"1", true},
      {"NULL", true},
      {"WRAP", true},
      {"WELL", true},
      {"~A", false},
      {"A/B,C;D|E=F\"G'\\", true},
      {"\xC3\xA9\xCE\xA9\xE6\x97\xA5", true},  // e acute, Omega, a CJK sign
      {"\xC2\xA0"
       "A",
       true},  // a no-break space is no blank
      {"", false},
      {"   ", false},
      {" A", false},
      {"A ", false},
      {"#A", false},
      {"~W", false},
      {"A.B", false},
      {".", false},
      {"A:B", false},
      {"A\tB", false},
      {"D T", false},
      {"A\nB", false},
      {"A\rB", false},
      {"A\xC2\x85"
       "B",
       false},  // NEL, a control character
  };
  std::vector<wxString> accepted;
  for (const auto& c : cases) {
    const wxString name = wxString::FromUTF8(c.first);
    EXPECT_EQ(MnemonicProblem(name).empty(), c.second) << c.first;
    if (c.second) accepted.push_back(name);
  }
  ExpectNamesComeBack(accepted);
}

TEST(LasMnemonic, RandomNamesThatAreAcceptedComeBackExactly) {
  // Letters, blanks and every character the LAS text gives a meaning to.
  const char* const pieces[] = {
      "A", "z", "0",      " ",      ".",      ":",      "#",      "~",      "\t",     "-",
      "/", "(", "\"",     ",",      "|",      "=",      "%",      "!",      "\\",     "[",
      "^", "*", "\u00e9", "\u03a9", "\u65e5", "\u00a0", "\u2028", "\ufeff", "\u200b", "\n"};
  // The fixed seed keeps the names the same on every run; both counts must pass 50 so that
  // acceptance and refusal are both exercised.
  std::mt19937 random(24);
  std::vector<wxString> accepted;
  int refused = 0;
  for (int n = 0; n < 400; ++n) {
    wxString name;
    const int length = 1 + static_cast<int>(random() % 6);
    for (int k = 0; k < length; ++k)
      name += wxString::FromUTF8(pieces[random() % std::size(pieces)]);
    if (MnemonicProblem(name).empty())
      accepted.push_back(name);
    else
      ++refused;
  }
  // The seed gives both kinds.
  ASSERT_GT(accepted.size(), 50u);
  ASSERT_GT(refused, 50);
  ExpectNamesComeBack(accepted);
}
