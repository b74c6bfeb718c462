#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/file.h>
#include <wx/filefn.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "DelimitedTable.h"
#include "TestSupport.h"
#include "WellCoordRow.h"
#include "function.h"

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

bool IsWhiteChar(wxUniChar c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The splitting rule spelled out plainly, one character at a time: without
// delimiters the line is one cell; with blanks as the only delimiters, runs
// of blanks part the cells; otherwise every delimiter parts two cells (an
// empty cell between two of them keeps its column) and no cell follows the
// last delimiter.
std::vector<wxString> ReferenceSplit(const wxString& text, const wxString& delimiters) {
  const auto isDelimiter = [&delimiters](wxUniChar c) { return delimiters.Find(c) != wxNOT_FOUND; };
  bool blanksOnly = !delimiters.empty();
  for (const wxUniChar c : delimiters) blanksOnly = blanksOnly && c == ' ';
  std::vector<wxString> cells(1);
  for (const wxUniChar c : text) {
    if (isDelimiter(c))
      cells.emplace_back();
    else
      cells.back() += c;
  }
  if (blanksOnly)
    cells.erase(std::remove(cells.begin(), cells.end(), wxString()), cells.end());
  else
    while (cells.size() > 1 && cells.back().empty()) cells.pop_back();
  return cells;
}

// A line of the file as a table row: false for a line of white space. The
// line first loses the white space at its ends, all but a delimiter other
// than the blank.
bool ReferenceRow(const wxString& line, const wxString& delimiters, std::vector<wxString>& cells) {
  if (Trimmed(line).empty()) return false;
  const auto lost = [&delimiters](wxUniChar c) {
    return IsWhiteChar(c) && (c == ' ' || delimiters.Find(c) == wxNOT_FOUND);
  };
  size_t first = 0, last = line.length();
  while (first < last && lost(line[first])) ++first;
  while (last > first && lost(line[last - 1])) --last;
  cells = ReferenceSplit(line.Mid(first, last - first), delimiters);
  return true;
}

}  // namespace

TEST(DelimitedTable, TokenizesByTheDelimiters) {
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
      // Blanks only: runs separate, nothing is empty.
      {"W1   100   200", " ", {"W1", "100", "200"}},
      // A tab is a cell's end of its own, like a comma.
      {"TopH\t1900\t\t1902", "\t", {"TopH", "1900", "", "1902"}},
      {"\t1300\t1301", "\t", {"", "1300", "1301"}},
      {"a\t\t", "\t", {"a"}},
      {"W1 \t 100\t\t200", " \t", {"W1", "", "", "100", "", "200"}},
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
TEST(DelimitedTable, TokenizeAgreesWithThePlainRuleOnRandomLines) {
  std::mt19937 random(19);
  const wxString alphabet = " ,\t;ab1.\"";
  const wxString delimiterSets[] = {",", " ", " \t", "\t", " ,", ",\t;", ";", "", "\"", " ;", "  "};
  for (int round = 0; round < 4000; ++round) {
    wxString line;
    const int length = 1 + static_cast<int>(random() % 12);
    for (int i = 0; i < length; ++i) line += alphabet[random() % alphabet.length()];
    const wxString& delimiters = delimiterSets[random() % WXSIZEOF(delimiterSets)];
    std::vector<std::string> expected;
    for (const wxString& cell : ReferenceSplit(line, delimiters)) expected.push_back(Utf8(cell));
    // An empty line gives no token.
    if (line.empty()) expected.clear();
    ASSERT_EQ(Tokens(line, delimiters), expected)
        << "[" << Utf8(line) << "] split at [" << Utf8(delimiters) << "]";
  }
}

// Random files split into a table: every cell, read from the kept bytes, is
// the cell the plain rule gives for its line, and its number is the one
// ReadTypedNumber reads from that text.
TEST(DelimitedTable, ParsedCellsAgreeWithThePlainRuleOnRandomFiles) {
  std::mt19937 random(23);
  const wxString alphabet = wxString::FromUTF8(" ,\t;am1.5e-\"\xC3\xA9\xE2\x80\xA2\r\n");
  const wxString delimiterSets[] = {",",
                                    " ",
                                    " \t",
                                    "\t",
                                    " ,",
                                    ",\t;",
                                    ";",
                                    "",
                                    "\"",
                                    " ;",
                                    wxString::FromUTF8("\xE2\x80\xA2"),
                                    wxString::FromUTF8(",\xC3\xA9")};
  for (int round = 0; round < 1500; ++round) {
    wxString file;
    const int length = static_cast<int>(random() % 40);
    for (int i = 0; i < length; ++i) file += alphabet[random() % alphabet.length()];
    const wxString& delimiters = delimiterSets[random() % WXSIZEOF(delimiterSets)];
    const bool trim = random() % 2 == 0;
    const int startLine = 1 + static_cast<int>(random() % 3);
    const wxScopedCharBuffer utf8 = file.utf8_str();
    WriteBytes("random.txt", std::string(utf8.data(), utf8.length()));
    DelimitedText text;
    ASSERT_TRUE(text.Read("random.txt"));
    const DelimitedTable table = DelimitedTable::Parse(text, delimiters, startLine, trim);

    std::vector<std::vector<wxString>> expected;
    // Lines end at LF, CRLF and CR; a final line end adds no line.
    std::vector<wxString> allLines(1);
    for (size_t i = 0; i < file.length(); ++i) {
      if (file[i] != '\n' && file[i] != '\r') {
        allLines.back() += file[i];
        continue;
      }
      if (file[i] == '\r' && i + 1 < file.length() && file[i + 1] == '\n') ++i;
      allLines.emplace_back();
    }
    if (allLines.back().empty()) allLines.pop_back();
    for (size_t i = startLine - 1; i < allLines.size(); ++i) {
      std::vector<wxString> tokens;
      if (!ReferenceRow(allLines[i], delimiters, tokens)) continue;
      if (trim)
        for (wxString& token : tokens) token = Trimmed(token);
      expected.push_back(tokens);
    }
    const std::string trace = "[" + Utf8(file) + "] at [" + Utf8(delimiters) + "] from line " +
                              std::to_string(startLine) + (trim ? ", trimmed" : "");
    ASSERT_EQ(table.GetRowCount(), static_cast<int>(expected.size())) << trace;
    for (int r = 0; r < table.GetRowCount(); ++r)
      for (int c = 0; c <= table.GetColumnCount(); ++c) {
        const wxString cell = c < static_cast<int>(expected[r].size()) ? expected[r][c] : "";
        ASSERT_EQ(Utf8(table.GetCell(r, c)), Utf8(cell)) << trace << " cell " << r << "," << c;
        ASSERT_EQ(table.IsCellBlank(r, c), Trimmed(cell).empty()) << trace;
        double fromBytes = 77, fromText = 77;
        ASSERT_EQ(table.ReadCellTypedNumber(r, c, fromBytes), ReadTypedNumber(cell, fromText));
        ASSERT_EQ(fromBytes, fromText) << trace;
        double unused = 0;
        ASSERT_EQ(table.IsCellBlankOrNumber(r, c),
                  Trimmed(cell).empty() || ReadTypedNumber(cell, unused))
            << trace;
      }
  }
}

// Tables with empty cells anywhere, the first and the last of a row too,
// written with each delimiter a user picks: every cell is read back in its
// own column, and each row is the one the plain rule gives for its line.
TEST(DelimitedTable, RandomTablesWithEmptyCellsKeepEveryCellInItsColumn) {
  const struct {
    const char* what;
    wxString delimiters;
    // What parts two cells in the file: one of these characters, picked at
    // random, repeated up to runs times.
    wxString separators;
    int runs;
  } kinds[] = {
      {"tab", DelimitedTable::Delimiters(false, false, true, false, ""), "\t", 1},
      {"comma", DelimitedTable::Delimiters(false, true, false, false, ""), ",", 1},
      {"semicolon", DelimitedTable::Delimiters(false, false, false, true, ";"), ";", 1},
      {"space", DelimitedTable::Delimiters(true, false, false, false, ""), " ", 3},
      {"other", DelimitedTable::Delimiters(false, false, false, true, "|"), "|", 1},
      {"other beyond ASCII",
       DelimitedTable::Delimiters(false, false, false, true, wxString::FromUTF8("\xE2\x80\xA2")),
       wxString::FromUTF8("\xE2\x80\xA2"), 1},
      {"tab and others", DelimitedTable::Delimiters(false, false, true, true, ";|"), "\t;|", 1},
  };
  const wxString letters = wxString::FromUTF8("abXY019.-e\xC3\xA9");
  std::mt19937 random(33);
  for (const auto& kind : kinds) {
    const bool blanks = kind.separators == " ";
    for (int round = 0; round < 60; ++round) {
      // Cells: empty ones, words, numbers, words with a blank inside (but
      // never where a blank would part them).
      std::vector<std::vector<wxString>> table(1 + random() % 12);
      for (std::vector<wxString>& row : table) {
        row.resize(1 + random() % 8);
        for (wxString& cell : row) {
          if (!blanks && random() % 3 == 0) continue;
          const int length = 1 + static_cast<int>(random() % 5);
          for (int i = 0; i < length; ++i) cell += letters[random() % letters.length()];
          if (!blanks && random() % 5 == 0) cell = cell + " " + cell;
        }
        // A row needs one cell with text: a line of delimiters alone is
        // a row with one empty cell for a comma and none for a tab.
        if (std::all_of(row.begin(), row.end(), [](const wxString& c) { return c.empty(); }))
          row[random() % row.size()] = "z";
      }
      std::string file;
      for (const std::vector<wxString>& row : table) {
        wxString line;
        for (size_t c = 0; c < row.size(); ++c) {
          if (c > 0)
            for (int n = 1 + static_cast<int>(random() % kind.runs); n > 0; --n)
              line += kind.separators[random() % kind.separators.length()];
          line += row[c];
        }
        file += Utf8(line) + (random() % 2 ? "\r\n" : "\n");
      }
      WriteBytes("cells.txt", file);
      DelimitedText text;
      ASSERT_TRUE(text.Read("cells.txt"));
      const DelimitedTable parsed = DelimitedTable::Parse(text, kind.delimiters, 1);
      const std::string trace = std::string(kind.what) + ": [" + file + "]";
      ASSERT_EQ(parsed.GetRowCount(), static_cast<int>(table.size())) << trace;
      const std::vector<wxString> lines = text.GetLines(table.size());
      for (int r = 0; r < parsed.GetRowCount(); ++r) {
        std::vector<wxString> reference;
        ASSERT_TRUE(ReferenceRow(lines[r], kind.delimiters, reference)) << trace;
        for (int c = 0; c <= parsed.GetColumnCount(); ++c) {
          const wxString cell = c < static_cast<int>(table[r].size()) ? table[r][c] : "";
          ASSERT_EQ(Utf8(parsed.GetCell(r, c)), Utf8(cell)) << trace << " cell " << r << "," << c;
          const wxString byRule = c < static_cast<int>(reference.size()) ? reference[c] : "";
          ASSERT_EQ(Utf8(byRule), Utf8(cell)) << trace << " cell " << r << "," << c;
        }
      }
    }
  }
}

// The lines that put a depth on the wrong well, and a table whose first
// column is empty: with Tab, an empty cell between two tabs, or before the
// first, is an empty cell in its column.
TEST(DelimitedTable, TabsNeverMergeAndALeadingTabBeginsAnEmptyCell) {
  const std::vector<wxString> lines =
      Lines({"TopH\t1900\t\t1902", "\t1300\t1301\t1302", " \t300\t400 ", "\t\t", "A\t \tB\t\t"});
  EXPECT_EQ(Cells(DelimitedTable::Parse(lines, "\t", 1)),
            (std::vector<std::vector<std::string>>{{"TopH", "1900", "", "1902"},
                                                   {"", "1300", "1301", "1302"},
                                                   {"", "300", "400", ""},
                                                   {"A", " ", "B", ""}}));
  // Space and Tab together: each blank parts two cells as well.
  EXPECT_EQ(Cells(DelimitedTable::Parse(Lines({"\tA  B"}), " \t", 1)),
            (std::vector<std::vector<std::string>>{{"", "A", "", "B"}}));
  // Space alone: runs of blanks are one.
  EXPECT_EQ(Cells(DelimitedTable::Parse(Lines({"  A   B "}), " ", 1)),
            (std::vector<std::vector<std::string>>{{"A", "B"}}));
}

TEST(DelimitedTable, DelimitersFollowTheCheckBoxesInTheirOrder) {
  EXPECT_EQ(DelimitedTable::Delimiters(true, true, true, true, ";|"), " ,\t;|");
  EXPECT_EQ(DelimitedTable::Delimiters(false, true, false, false, ";"), ",");
  EXPECT_EQ(DelimitedTable::Delimiters(false, false, false, true, ""), "");
  // Others holding only blanks keeps the rule of the blank; a tab there is
  // a delimiter like any other.
  const wxString blankOthers = DelimitedTable::Delimiters(false, false, false, true, "  ");
  EXPECT_EQ(Tokens("a   b", blankOthers), (std::vector<std::string>{"a", "b"}));
  const wxString whiteOthers = DelimitedTable::Delimiters(false, false, false, true, " \t");
  EXPECT_EQ(Tokens("a \tb", whiteOthers), (std::vector<std::string>{"a", "", "b"}));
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

TEST(DelimitedTable, PreviewNumbersTheFirstThousandLinesAndCountsTheRest) {
  EXPECT_EQ(DelimitedText::FromLines(Lines({"a,b", "", "c"})).Preview(),
            "Line-1\t: a,b\nLine-2\t: \nLine-3\t: c\n");
  EXPECT_EQ(DelimitedText().Preview(), "");

  std::vector<wxString> many;
  for (int i = 1; i <= 2500; ++i) many.push_back(wxString::Format("row %d", i));
  const wxString preview = DelimitedText::FromLines(many).Preview();
  EXPECT_TRUE(preview.StartsWith("Line-1\t: row 1\n"));
  EXPECT_TRUE(preview.EndsWith("Line-1000\t: row 1000\n... 1500 more lines, 2500 in all\n"))
      << Utf8(preview.Right(80));
  EXPECT_FALSE(preview.Contains("row 1001"));

  // A long line shows its beginning, cut where a character begins.
  std::string utf8Line = "x";
  for (int i = 0; i < 3000; ++i) utf8Line += "\xC3\xA9";
  const wxString cut = DelimitedText::FromLines({wxString::FromUTF8(utf8Line)}).Preview();
  EXPECT_TRUE(cut.EndsWith("...\n"));
  EXPECT_LT(cut.length(), 2100u);
  EXPECT_EQ(cut.Mid(9, 3), wxString::FromUTF8("x\xC3\xA9\xC3\xA9"));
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
    DelimitedText text;
    ASSERT_TRUE(text.Read(file.name));
    EXPECT_EQ(text.GetLineCount(), 2u);
    EXPECT_EQ(Cells(DelimitedTable::Parse(text, ",", 1)),
              (std::vector<std::vector<std::string>>{{"W\xC3\xA9", "1"}, {"B", "2"}}));
  }
  DelimitedText text = DelimitedText::FromLines(Lines({"stale"}));
  wxString error;
  EXPECT_FALSE(text.Read("no such file", &error));
  EXPECT_EQ(error, "Cannot read the file \"no such file\".");
  EXPECT_EQ(text.GetLineCount(), 0u);
  EXPECT_EQ(DelimitedTable::Parse(text, ",", 1).GetRowCount(), 0);
}

TEST(DelimitedTable, LinesEndAtEveryLineEndButAFinalOneAddsNone) {
  const struct {
    const char* bytes;
    size_t lines;
    int rows;
  } cases[] = {{"a\r\n\r\nb\n", 3, 2}, {"a\r\rb", 3, 2}, {"\n", 1, 0}, {"", 0, 0},
               {"a\n\rb", 3, 2},       {"a", 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    WriteBytes("ends.txt", c.bytes);
    DelimitedText text;
    ASSERT_TRUE(text.Read("ends.txt"));
    EXPECT_EQ(text.GetLineCount(), c.lines);
    EXPECT_EQ(DelimitedTable::Parse(text, ",", 1).GetRowCount(), c.rows);
  }
  // The start line counts blank lines and every kind of line end.
  WriteBytes("ends.txt", "h\r\n\rA,1\nB,2");
  DelimitedText text;
  ASSERT_TRUE(text.Read("ends.txt"));
  EXPECT_EQ(Cells(DelimitedTable::Parse(text, ",", 3)),
            (std::vector<std::vector<std::string>>{{"A", "1"}, {"B", "2"}}));
}

// A line may be as long as the file: the well-tops table has a cell per well
// on each line (here a line of two million cells, far past a megabyte).
// Only a file too large for a table is refused at Browse, with a message
// that says why, before it costs memory out of proportion.
TEST(DelimitedTable, ALineAsLongAsAFieldIsReadAndOnlyAFileTooLargeIsRefused) {
  std::string bytes = "Zone,A\nTop";
  for (int cell = 0; cell < 2000000; ++cell) bytes += ",7";
  bytes += "\nTop,2\n";
  WriteBytes("long.txt", bytes);
  DelimitedText text = DelimitedText::FromLines(Lines({"stale"}));
  wxString error;
  ASSERT_TRUE(text.Read("long.txt", &error)) << error;
  EXPECT_EQ(text.GetLineCount(), 3u);
  const DelimitedTable table = DelimitedTable::Parse(text, ",", 2);
  ASSERT_EQ(table.GetRowCount(), 2);
  EXPECT_EQ(table.GetColumnCount(), 2000001);
  EXPECT_EQ(table.GetCell(0, 2000000), "7");
  EXPECT_EQ(table.GetCell(1, 1), "2");

  // Too large a file is refused by its size, without reading it.
  {
    wxFile sparse;
    ASSERT_TRUE(sparse.Create("huge.txt", true));
    ASSERT_EQ(ftruncate(sparse.fd(), DelimitedText::kMaxFileBytes + 1), 0);
  }
  EXPECT_FALSE(text.Read("huge.txt", &error));
  EXPECT_EQ(error,
            "The file \"huge.txt\" is larger than 512 MB: it is no table that can be "
            "imported.");
  wxRemoveFile("huge.txt");
}

TEST(WellCoordRow, RowsWithoutANameOrWithAnXOrYThatIsNoNumberAreLeftOutAndCounted) {
  const struct {
    const char* line;
    const char* delimiters;
    bool kept;
    const char* name;
    double x, y;
  } cases[] = {
      {"W1, 100, 200", ",", true, "W1", 100, 200},
      {"W5,1 m,2e2", ",", true, "W5", 1, 200},
      {"W0,0,-0.5", ",", true, "W0", 0, -0.5},
      // An empty cell is no number: the well would move to 0.
      {"W2,,400", ",", false, "", 0, 0},
      {"W2,300,", ",", false, "", 0, 0},
      {"W2,300, ", ",", false, "", 0, 0},
      {"W3,abc,1", ",", false, "", 0, 0},
      {"W3,1,1,784.5", ",", true, "W3", 1, 1},
      {"W4;1,784.5;2", ";", false, "", 0, 0},
      {"x", ",", false, "", 0, 0},
      // No name: an empty or blank cell.
      {",7,8", ",", false, "", 0, 0},
      {"  ,9,9", ",", false, "", 0, 0},
      // The row that gave the well "300" at X=400: its first cell is empty.
      {"\t300\t400", "\t", false, "", 0, 0},
      {"W6\t\t5", "\t", false, "", 0, 0},
      {"W7\t5\t6", "\t", true, "W7", 5, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    int leftOut = -1;
    const std::vector<WellCoordRow> rows = BuildWellCoordRows(
        DelimitedTable::Parse(Lines({c.line}), c.delimiters, 1), 0, 1, 2, &leftOut);
    EXPECT_EQ(leftOut, c.kept ? 0 : 1);
    ASSERT_EQ(rows.size(), c.kept ? 1u : 0u);
    if (!c.kept) continue;
    EXPECT_EQ(rows[0].name, c.name);
    EXPECT_EQ(rows[0].x, c.x);
    EXPECT_EQ(rows[0].y, c.y);
  }
  // The count is over the whole table, and columns the table lacks are
  // empty: no row has a Y there.
  const DelimitedTable table =
      DelimitedTable::Parse(Lines({"W1,1,2", ",3,4", "W2,5,", "W3,6,7"}), ",", 1);
  int leftOut = -1;
  EXPECT_EQ(BuildWellCoordRows(table, 0, 1, 2, &leftOut).size(), 2u);
  EXPECT_EQ(leftOut, 2);
  EXPECT_TRUE(BuildWellCoordRows(table, 0, 1, 5, &leftOut).empty());
  EXPECT_EQ(leftOut, 4);
  EXPECT_TRUE(BuildWellCoordRows(table, 7, 1, 2, &leftOut).empty());
  EXPECT_EQ(leftOut, 4);

  // Names the project's files cannot hold leave their rows out, counted;
  // the others are trimmed.
  const DelimitedTable named =
      DelimitedTable::Parse(Lines({"A|B;1;2", "C,D;3;4", " E ;5;6", "F\tG;7;8"}), ";", 1);
  const std::vector<WellCoordRow> kept = BuildWellCoordRows(named, 0, 1, 2, &leftOut);
  EXPECT_EQ(leftOut, 2);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].name, "E");
  EXPECT_EQ(kept[1].name, "F\tG");
}
