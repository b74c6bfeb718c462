// A delimited text file (well coordinates, well tops, completion packages)
// split into a table of cells. Plain code: the import dialogs show the table
// in a grid and read their columns from it.
//
// The file is read once and its bytes kept as UTF-8; the table records where
// each cell starts in them. A cell becomes text only when it is shown or
// kept as a name, and numbers are read straight from the bytes, so a table
// costs a few bytes per cell beyond the file itself.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The text of a delimited file, read once.
class DelimitedText {
 public:
  // The cells' positions are 32-bit offsets into the text. A line may be as
  // long as the file: a well-tops table holds a cell per well on each line,
  // and a table costs its cells, however they fall into lines.
  static constexpr size_t kMaxFileBytes = size_t(512) << 20;
  // Lines shown by Preview, and the characters shown of each.
  static constexpr size_t kPreviewLines = 1000;
  static constexpr size_t kPreviewLineBytes = 4000;

  // Reads the file in any encoding the text reader accepts (byte-order
  // marks, UTF-8, ISO 8859-1) and with any line ends. False, with the text
  // left empty and the reason in error, when the file cannot be read or is
  // larger than kMaxFileBytes.
  bool Read(const wxString& path, wxString* error = nullptr);
  // The given lines, as if read from a file holding them.
  static DelimitedText FromLines(const std::vector<wxString>& lines);

  // Lines end at LF, CRLF or CR; a final line end adds no empty line.
  size_t GetLineCount() const { return lineCount; }
  const std::string& Bytes() const { return *bytes; }
  std::shared_ptr<const std::string> SharedBytes() const { return bytes; }

  // The first count lines as text.
  std::vector<wxString> GetLines(size_t count) const;
  // "Line-<n>\t: <line>\n" for each of the first kPreviewLines lines, n
  // counted from 1, each cut after kPreviewLineBytes with "..."; when the
  // file has more lines, a last line says how many.
  wxString Preview() const;

 private:
  void Adopt(std::string text, size_t lines);

  std::shared_ptr<const std::string> bytes = std::make_shared<const std::string>();
  size_t lineCount = 0;
};

class DelimitedTable {
 public:
  // The delimiter characters in the order the import dialogs build them: a
  // blank, a comma, a tab, then every character of the others text.
  static wxString Delimiters(bool space, bool comma, bool tab, bool others,
                             const wxString& othersText);

  // Splits one line. When every delimiter is a blank, runs of blanks
  // separate tokens and no token is empty. Otherwise every delimiter counts
  // on its own, a tab too: an empty token stands between two adjacent
  // delimiters and before a leading delimiter, so each cell keeps its column,
  // but none follows the last delimiter. Without delimiters the line is one
  // token. Quotation marks have no meaning.
  static std::vector<wxString> Tokenize(const wxString& line, const wxString& delimiters);

  // The 1-based first line to parse typed in a start-line box; anything
  // below 1 (0, negative, not a number) starts at the first line.
  static int StartLine(const wxString& text);

  // Lines from startLine (1-based) on, each trimmed at both ends of the
  // white space that is no delimiter of its own (a tab that is a delimiter
  // stays and begins an empty cell); a line of white space gives no row. Cells are the tokens as
  // split, or trimmed with trimCells. The table is as wide as its widest row. It shares the text's
  // bytes.
  static DelimitedTable Parse(const DelimitedText& text, const wxString& delimiters, int startLine,
                              bool trimCells = false);
  static DelimitedTable Parse(const std::vector<wxString>& lines, const wxString& delimiters,
                              int startLine, bool trimCells = false);

  int GetRowCount() const { return static_cast<int>(rowFirstCell.size()) - 1; }
  int GetColumnCount() const { return columnCount; }
  // Empty text for a cell outside the table or beyond its row's tokens.
  wxString GetCell(int row, int column) const;
  // The cell's UTF-8 bytes without making a string; an edited cell is
  // encoded into scratch. Valid until the cell is edited or scratch changes.
  std::string_view GetCellBytes(int row, int column, std::string& scratch) const;
  // Whether the cell holds nothing but white space (or nothing).
  bool IsCellBlank(int row, int column) const;
  // Whether it is blank or one number by ReadTypedNumber, its value unread.
  bool IsCellBlankOrNumber(int row, int column) const;
  // The cell read as ReadTypedNumber reads text; blank, when given, tells
  // whether the cell holds nothing but white space (which is no number).
  bool ReadCellTypedNumber(int row, int column, double& value, bool* blank = nullptr) const;
  // Takes the place of the cell's text; a row or column outside the table is
  // ignored.
  void SetCell(int row, int column, const wxString& text);

  // The delimiters as bytes: what each byte is to a split (see the source),
  // the UTF-8 bytes of the delimiters beyond ASCII, and whether every
  // delimiter is a blank.
  struct DelimiterBytes {
    uint8_t kind[256] = {};
    std::vector<std::string> wide;
    bool blankOnly = true;
    // The one delimiter byte when there is exactly one, else -1.
    int single = -1;
  };

 private:
  // Ends the cell that starts at the offset: at the next delimiter, or at the
  // end of its line without the white space there.
  size_t CellEnd(size_t start) const;
  const wxString* Edited(int row, int column) const;

  std::shared_ptr<const std::string> bytes = std::make_shared<const std::string>();
  // Where each cell starts, row after row; row r owns the cells from
  // rowFirstCell[r] up to rowFirstCell[r + 1].
  std::vector<uint32_t> cellStart;
  std::vector<uint32_t> rowFirstCell{0};
  int columnCount = 0;
  bool trimCells = false;
  DelimiterBytes delimiters;
  // Cells edited in the grid, keyed by row and column.
  std::unordered_map<uint64_t, wxString> edits;
};
