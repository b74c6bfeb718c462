// A delimited text file (well coordinates, well tops, completion packages)
// split into a table of text cells. Plain code: the import dialogs show the
// table in a grid and read their columns from it.
#pragma once

#include <wx/string.h>

#include <vector>

class DelimitedTable {
 public:
  // The delimiter characters in the order the import dialogs build them: a
  // blank, a comma, a tab, then every character of the others text.
  static wxString Delimiters(bool space, bool comma, bool tab, bool others,
                             const wxString& othersText);

  // Splits one line. When every delimiter is white space, runs of delimiters
  // separate tokens and no token is empty. Otherwise an empty token stands
  // between two adjacent delimiters and before a leading delimiter, but none
  // follows the last delimiter. Without delimiters the line is one token.
  // Quotation marks have no meaning.
  static std::vector<wxString> Tokenize(const wxString& line, const wxString& delimiters);

  // The 1-based first line to parse typed in a start-line box; anything
  // below 1 (0, negative, not a number) starts at the first line.
  static int StartLine(const wxString& text);

  // Lines from startLine (1-based) on, each trimmed at both ends; an empty
  // line gives no row. Cells are the tokens as split, or trimmed with
  // trimCells. The table is as wide as its widest row.
  static DelimitedTable Parse(const std::vector<wxString>& lines, const wxString& delimiters,
                              int startLine, bool trimCells = false);

  // "Line-<n>\t: <line>\n" for every line, n counted from 1.
  static wxString Preview(const std::vector<wxString>& lines);

  // The file's lines in any encoding the text reader accepts (byte-order
  // marks, UTF-8, ISO 8859-1) and with any line ends. False when it cannot
  // be read.
  static bool ReadLines(const wxString& path, std::vector<wxString>& lines);
  // Splits at LF, CRLF and CR; a final line end adds no empty line.
  static std::vector<wxString> SplitLines(const wxString& text);

  int GetRowCount() const { return static_cast<int>(rows.size()); }
  int GetColumnCount() const { return columnCount; }
  // Empty text for a cell outside the table or beyond its row's tokens.
  const wxString& GetCell(int row, int column) const;
  // Grows the row when the column lies beyond its tokens; a row or column
  // outside the table is ignored.
  void SetCell(int row, int column, const wxString& text);

 private:
  std::vector<std::vector<wxString>> rows;
  int columnCount = 0;
};
