#include <gtest/gtest.h>
#include <wx/tokenzr.h>

#include <random>
#include <string>
#include <vector>

#include "DelimitedTable.h"
#include "TestSupport.h"
#include "WellCoordRow.h"

namespace {

using testsupport::Utf8;
using testsupport::WriteBytes;

std::vector<std::string> Tokens(const wxString& line, const wxString& delimiters) {
  std::vector<std::string> tokens;
  for (const wxString& token : DelimitedTable::Tokenize(line, delimiters))
    tokens.push_back(Utf8(token));
  return tokens;
}

std::vector<std::vector<std::string>> Cells(const DelimitedTable& table) {
  std::vector<std::vector<std::string>> cells(table.GetRowCount());
  for (int r = 0; r < table.GetRowCount(); ++r)
    for (int c = 0; c < table.GetColumnCount(); ++c) cells[r].push_back(Utf8(table.GetCell(r, c)));
  return cells;
}

std::vector<wxString> Lines(std::initializer_list<const char*> texts) {
  std::vector<wxString> lines;
  for (const char* text : texts) lines.push_back(wxString::FromUTF8(text));
  return lines;
}

}  // namespace

TEST(DelimitedTable, TokenizesLikeTheStringTokenizersDefaultMode) {
  const struct {
    const char* line;
    const char* delimiters;
    std::vector<std::string> tokens;
  } cases[] = {
      {"W1,100,200", ",", {"W1", "100", "200"}},
      // Blanks after commas stay in the tokens.
      {"W1, 100, 200", ",", {"W1", " 100", " 200"}},
      {"a,,b", ",", {"a", "", "b"}},
      {",a", ",", {"", "a"}},
      {"a,b,,", ",", {"a", "b"}},
      {"a,b,", ",", {"a", "b"}},
      {",", ",", {""}},
      {",,", ",", {""}},
      // White space only: runs separate, nothing is empty.
      {"W1   100   200", " ", {"W1", "100", "200"}},
      {"W1 \t 100\t\t200", " \t", {"W1", "100", "200"}},
      // A comma in the set makes every blank count on its own.
      {"W1   100   200", " ,", {"W1", "", "", "100", "", "", "200"}},
      // No delimiters: the whole line.
      {"W1, 100 200", "", {"W1, 100 200"}},
      // Others: every character of the text.
      {"a;b|c", ";|", {"a", "b", "c"}},
      // Quotation marks mean nothing.
      {"\"a,b\",c", ",", {"\"a", "b\"", "c"}},
      // Characters beyond ASCII are kept whole.
      {"Éa,Ωb", ",", {"Éa", "Ωb"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.line) + " / [" + c.delimiters + "]");
    EXPECT_EQ(Tokens(wxString::FromUTF8(c.line), wxString::FromUTF8(c.delimiters)), c.tokens);
  }
}

// Random lines over a small alphabet, split both ways with a fixed seed.
TEST(DelimitedTable, TokenizeAgreesWithTheStringTokenizerOnRandomLines) {
  std::mt19937 random(19);
  const wxString alphabet = " ,\t;ab1.\"";
  const wxString delimiterSets[] = {",", " ", " \t", "\t", " ,", ",\t;", ";", "", "\"", " ;"};
  for (int round = 0; round < 4000; ++round) {
    wxString line;
    const int length = 1 + static_cast<int>(random() % 12);
    for (int i = 0; i < length; ++i) line += alphabet[random() % alphabet.length()];
    const wxString& delimiters = delimiterSets[random() % WXSIZEOF(delimiterSets)];
    std::vector<std::string> expected;
    wxStringTokenizer tokenizer(line, delimiters);
    while (tokenizer.HasMoreTokens()) expected.push_back(Utf8(tokenizer.GetNextToken()));
    ASSERT_EQ(Tokens(line, delimiters), expected)
        << "[" << Utf8(line) << "] split at [" << Utf8(delimiters) << "]";
  }
}

TEST(DelimitedTable, DelimitersFollowTheCheckBoxesInTheirOrder) {
  EXPECT_EQ(DelimitedTable::Delimiters(true, true, true, true, ";|"), " ,\t;|");
  EXPECT_EQ(DelimitedTable::Delimiters(false, true, false, false, ";"), ",");
  EXPECT_EQ(DelimitedTable::Delimiters(false, false, false, true, ""), "");
  // Others holding only blanks and tabs keeps the white-space rule.
  const wxString whiteOthers = DelimitedTable::Delimiters(false, false, false, true, " \t");
  EXPECT_EQ(Tokens("a  \t b", whiteOthers), (std::vector<std::string>{"a", "b"}));
}

TEST(DelimitedTable, ParseSkipsBlankLinesTrimsLinesAndGrowsToTheWidestRow) {
  const std::vector<wxString> lines =
      Lines({"Name,X,Y", "  W1,100,200  ", "", " \t ", "W2,300", "W3,1,2,3"});
  const DelimitedTable table = DelimitedTable::Parse(lines, ",", 1);
  EXPECT_EQ(table.GetColumnCount(), 4);
  EXPECT_EQ(Cells(table), (std::vector<std::vector<std::string>>{{"Name", "X", "Y", ""},
                                                                 {"W1", "100", "200", ""},
                                                                 {"W2", "300", "", ""},
                                                                 {"W3", "1", "2", "3"}}));
  // The start line counts every line of the file, blank ones too.
  EXPECT_EQ(DelimitedTable::Parse(lines, ",", 2).GetRowCount(), 3);
  EXPECT_EQ(DelimitedTable::Parse(lines, ",", 5).GetRowCount(), 2);
  EXPECT_EQ(DelimitedTable::Parse(lines, ",", 7).GetRowCount(), 0);
  EXPECT_EQ(DelimitedTable::Parse(lines, ",", 7).GetColumnCount(), 0);
}

TEST(DelimitedTable, TrimmedCellsForThePackageImport) {
  const DelimitedTable table = DelimitedTable::Parse(Lines({"a , b ,c"}), ",", 1, true);
  EXPECT_EQ(Cells(table), (std::vector<std::vector<std::string>>{{"a", "b", "c"}}));
}

TEST(DelimitedTable, AStartLineBelowOneStartsAtTheFirstLine) {
  const struct {
    const char* text;
    int line;
  } cases[] = {{"1", 1}, {"3", 3}, {" 2x", 2}, {"0", 1}, {"-4", 1}, {"abc", 1}, {"", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DelimitedTable::StartLine(c.text), c.line);
  }
  const std::vector<wxString> lines = Lines({"A", "B"});
  EXPECT_EQ(DelimitedTable::Parse(lines, ",", 0).GetRowCount(), 2);
  EXPECT_EQ(DelimitedTable::Parse(lines, ",", -3).GetRowCount(), 2);
}

TEST(DelimitedTable, CellsOutsideTheTableAreEmptyAndEditsStayInside) {
  DelimitedTable table = DelimitedTable::Parse(Lines({"a,b", "c"}), ",", 1);
  for (const auto& cell : {std::make_pair(-1, 0), {0, -1}, {2, 0}, {0, 2}, {1, 1}})
    EXPECT_EQ(table.GetCell(cell.first, cell.second), "");
  table.SetCell(1, 1, "d");
  EXPECT_EQ(table.GetCell(1, 1), "d");
  table.SetCell(0, 5, "x");
  table.SetCell(7, 0, "x");
  EXPECT_EQ(table.GetColumnCount(), 2);
  EXPECT_EQ(table.GetRowCount(), 2);
}

TEST(DelimitedTable, PreviewNumbersEveryLineFromOne) {
  EXPECT_EQ(DelimitedTable::Preview(Lines({"a,b", "", "c"})),
            "Line-1\t: a,b\nLine-2\t: \nLine-3\t: c\n");
  EXPECT_EQ(DelimitedTable::Preview({}), "");
}

TEST(DelimitedTable, ReadsTheEncodingsAndLineEndsOfTheLasReader) {
  const std::string utf16le(
      "\xFF\xFE"
      "W\0\xE9\0,\0"
      "1\0\r\0\n\0"
      "B\0,\0"
      "2\0",
      20);
  const struct {
    const char* name;
    std::string bytes;
  } files[] = {
      {"utf8", "W\xC3\xA9,1\r\nB,2"},
      {"utf8bom", "\xEF\xBB\xBFW\xC3\xA9,1\nB,2\n"},
      {"latin1", "W\xE9,1\rB,2"},
      {"utf16le", utf16le},
  };
  for (const auto& file : files) {
    SCOPED_TRACE(file.name);
    WriteBytes(file.name, file.bytes);
    std::vector<wxString> lines;
    ASSERT_TRUE(DelimitedTable::ReadLines(file.name, lines));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], wxString::FromUTF8("Wé,1"));
    EXPECT_EQ(lines[1], "B,2");
  }
  std::vector<wxString> lines = Lines({"stale"});
  EXPECT_FALSE(DelimitedTable::ReadLines("no such file", lines));
  EXPECT_TRUE(lines.empty());
}

TEST(DelimitedTable, SplitLinesKeepsEmptyLinesButAddsNoneAtTheEnd) {
  const auto split = [](const char* text) {
    std::vector<std::string> lines;
    for (const wxString& line : DelimitedTable::SplitLines(text)) lines.push_back(Utf8(line));
    return lines;
  };
  EXPECT_EQ(split("a\r\n\r\nb\n"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(split("a\r\rb"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(split("\n"), (std::vector<std::string>{""}));
  EXPECT_EQ(split(""), (std::vector<std::string>{}));
}

TEST(WellCoordRow, RowsTakeTheirColumnsAndLeaveOutRowsWhoseCoordinatesAreNoNumbers) {
  const DelimitedTable table = DelimitedTable::Parse(
      Lines({"W1, 100, 200", "W2,,4e2", "W3,abc", "x", "W5,1 m,2 m"}), ",", 1);
  int leftOut = -1;
  const std::vector<WellCoordRow> rows = BuildWellCoordRows(table, 0, 1, 2, &leftOut);
  EXPECT_EQ(leftOut, 1);
  ASSERT_EQ(rows.size(), 4u);
  const struct {
    const char* name;
    double x, y;
  } expected[] = {{"W1", 100, 200}, {"W2", 0, 400}, {"x", 0, 0}, {"W5", 1, 2}};
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i].name, expected[i].name);
    EXPECT_EQ(rows[i].x, expected[i].x);
    EXPECT_EQ(rows[i].y, expected[i].y);
  }
  // Columns the table lacks, and the name from the second column with its blank.
  const std::vector<WellCoordRow> shifted = BuildWellCoordRows(table, 1, 5, -1);
  EXPECT_EQ(shifted[0].name, " 100");
  EXPECT_EQ(shifted[0].x, 0);
  EXPECT_EQ(shifted[0].y, 0);
  EXPECT_EQ(shifted[3].name, "");
}
