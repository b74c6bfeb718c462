// The delimited-text table of the import dialogs on any bytes. The first
// bytes choose the delimiters, the others text, the start line and whether
// cells are trimmed; the rest is the file. Every cell, read from the kept
// bytes, must be the cell the plain rule below gives for its line as the
// text reader decodes it, and its number the one read from that text.
#include <algorithm>
#include <vector>

#include "DelimitedTable.h"
#include "FuzzSupport.h"
#include "function.h"

namespace {

bool IsWhiteChar(wxUniChar c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The rule, one character at a time: the line loses the white space at its
// ends but a delimiter other than the blank; without delimiters it is one
// cell; with blanks as the only delimiters runs of blanks part the cells;
// otherwise every delimiter parts two cells and none follows the last one.
std::vector<wxString> ReferenceCells(const wxString& line, const wxString& delimiters) {
  const auto isDelimiter = [&delimiters](wxUniChar c) { return delimiters.Find(c) != wxNOT_FOUND; };
  const auto lost = [&](wxUniChar c) { return IsWhiteChar(c) && (c == ' ' || !isDelimiter(c)); };
  size_t first = 0, last = line.length();
  while (first < last && lost(line[first])) ++first;
  while (last > first && lost(line[last - 1])) --last;
  bool blanksOnly = !delimiters.empty();
  for (const wxUniChar c : delimiters) blanksOnly = blanksOnly && c == ' ';
  std::vector<wxString> cells(1);
  for (size_t i = first; i < last; ++i) {
    if (isDelimiter(line[i]))
      cells.emplace_back();
    else
      cells.back() += line[i];
  }
  if (blanksOnly)
    cells.erase(std::remove(cells.begin(), cells.end(), wxString()), cells.end());
  else
    while (cells.size() > 1 && cells.back().empty()) cells.pop_back();
  return cells;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzInit();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const uint8_t flags = data[0];
  const int startLine = data[1] % 5;
  size_t used = 2;
  // Up to three more delimiters, each byte its own character (so some lie
  // beyond ASCII); a zero byte is no character a user can type.
  wxString othersText;
  const size_t othersLength = (flags >> 5) & 3;
  for (size_t i = 0; i < othersLength && used < size; ++i, ++used)
    if (data[used] != 0) othersText += wxUniChar(static_cast<unsigned>(data[used]));
  const wxString delimiters =
      DelimitedTable::Delimiters(flags & 1, flags & 2, flags & 4, flags & 8, othersText);
  const bool trimCells = flags & 16;

  const wxString path = FuzzWrite("table.txt", data + used, size - used);
  DelimitedText text;
  FUZZ_CHECK(text.Read(path));
  const DelimitedTable table = DelimitedTable::Parse(text, delimiters, startLine, trimCells);

  wxString decoded;
  FUZZ_CHECK(ReadTextFile(path, decoded));
  const wxArrayString lines = SplitLines(decoded);
  FUZZ_CHECK(text.GetLineCount() == lines.size());
  int row = 0;
  for (size_t i = std::max(1, startLine) - 1; i < lines.size(); ++i) {
    if (Trimmed(lines[i]).empty()) continue;
    FUZZ_CHECK(row < table.GetRowCount());
    const std::vector<wxString> cells = ReferenceCells(lines[i], delimiters);
    int column = 0;
    for (; column < static_cast<int>(cells.size()); ++column) {
      const wxString token = trimCells ? Trimmed(cells[column]) : cells[column];
      FUZZ_CHECK(column < table.GetColumnCount());
      FUZZ_CHECK(table.GetCell(row, column) == token);
      FUZZ_CHECK(table.IsCellBlank(row, column) == Trimmed(token).empty());
      double fromBytes = 7, fromText = 7;
      FUZZ_CHECK(table.ReadCellTypedNumber(row, column, fromBytes) ==
                 ReadTypedNumber(token, fromText));
      FUZZ_CHECK(fromBytes == fromText);
      double unused = 0;
      FUZZ_CHECK(table.IsCellBlankOrNumber(row, column) ==
                 (Trimmed(token).empty() || ReadTypedNumber(token, unused)));
    }
    FUZZ_CHECK(table.GetCell(row, column).empty());
    ++row;
  }
  FUZZ_CHECK(row == table.GetRowCount());

  // The preview stays within its thousand lines.
  const wxString preview = text.Preview();
  FUZZ_CHECK(static_cast<size_t>(preview.Freq('\n')) <= DelimitedText::kPreviewLines + 1);

  // An edit takes the cell's place and stays inside the table.
  if (table.GetRowCount() > 0 && table.GetColumnCount() > 0) {
    DelimitedTable edited = table;
    const int r = data[1] % table.GetRowCount();
    const int c = flags % table.GetColumnCount();
    edited.SetCell(r, c, " 12.5 m");
    FUZZ_CHECK(edited.GetCell(r, c) == " 12.5 m");
    double value = 0;
    FUZZ_CHECK(edited.ReadCellTypedNumber(r, c, value) && value == 12.5);
    edited.SetCell(r, table.GetColumnCount(), "outside");
    FUZZ_CHECK(edited.GetCell(r, table.GetColumnCount()).empty());
  }
  return 0;
}
