/*
 * Splits delimited text into table cells without copying the text. DelimitedText holds a file or a
 * list of lines as one shared, unchanging UTF-8 buffer. Parse walks it once from the start line,
 * drops blank lines, and stores for each cell only where it begins, plus where each row's cells
 * end. A cell's end is found again when it is read, from the delimiter kinds kept with the table.
 * SetCell edits live in a map keyed by row and column, which the readers consult before the bytes.
 */
#include "DelimitedTable.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "function.h"

namespace {

// The white space of the C locale, tested without asking the locale.
bool IsWhite(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// The first LF is found, then a CR only before it, so a lone CR ends a line too; for a CR LF pair
// the result points at the CR, and it is end when the line has neither.
const char* LineEnd(const char* p, const char* end) {
  const void* lf = std::memchr(p, '\n', static_cast<size_t>(end - p));
  const char* stop = lf ? static_cast<const char*>(lf) : end;
  const void* cr = std::memchr(p, '\r', static_cast<size_t>(stop - p));
  return cr ? static_cast<const char*>(cr) : stop;
}

// Past the line end at p (CRLF counts as one).
const char* NextLine(const char* p, const char* end) {
  if (p < end) p += (*p == '\r' && p + 1 < end && p[1] == '\n') ? 2 : 1;
  return p;
}

// The UTF-8 bytes of one character; empty for one UTF-8 cannot hold.
std::string Utf8Of(unsigned code) {
  // Code 0xE9 gives C3 A9; surrogates 0xD800 to 0xDFFF and codes past 0x10FFFF give the empty
  // string.
  std::string bytes;
  if (code < 0x80) {
    bytes += static_cast<char>(code);
  } else if (code < 0x800) {
    bytes += static_cast<char>(0xC0 | (code >> 6));
    bytes += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    if (code >= 0xD800 && code <= 0xDFFF) return bytes;
    bytes += static_cast<char>(0xE0 | (code >> 12));
    bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    bytes += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code <= 0x10FFFF) {
    bytes += static_cast<char>(0xF0 | (code >> 18));
    bytes += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    bytes += static_cast<char>(0x80 | (code & 0x3F));
  }
  return bytes;
}

std::string Utf8Of(const wxString& text) {
  const wxScopedCharBuffer utf8 = text.utf8_str();
  return std::string(utf8.data(), utf8.length());
}

// What each byte is to a split: a delimiter of its own (ASCII), the first
// byte of a longer one (UTF-8), a line end, or nothing. A multi-byte match
// can only begin where a character does, since no UTF-8 lead byte is ever a
// continuation byte.
enum ByteKind : uint8_t { kText = 0, kDelimiter = 1, kWideLead = 2, kLineEnd = 3 };

DelimitedTable::DelimiterBytes MakeDelimiterBytes(const wxString& delimiters) {
  DelimitedTable::DelimiterBytes set;
  // Line ends are marked first and never overwritten, so a CR or LF among the delimiters still
  // ends the line.
  set.kind[unsigned{'\n'}] = kLineEnd;
  set.kind[unsigned{'\r'}] = kLineEnd;
  for (const wxUniChar c : delimiters) {
    const unsigned code = c.GetValue();
    if (code < 0x80) {
      if (set.kind[code] != kLineEnd) set.kind[code] = kDelimiter;
      // blankOnly survives only while every delimiter is the plain blank, so a tab or comma beside
      // it turns the run handling off.
      set.blankOnly = set.blankOnly && code == ' ';
      continue;
    }
    set.blankOnly = false;
    const std::string bytes = Utf8Of(code);
    if (bytes.empty() || std::find(set.wide.begin(), set.wide.end(), bytes) != set.wide.end())
      continue;
    set.wide.push_back(bytes);
    set.kind[static_cast<unsigned char>(bytes[0])] = kWideLead;
  }
  // single is the ASCII delimiter when it is the only delimiter of any kind: "," gives ',' while
  // ",;" gives -1.
  int count = 0;
  for (int c = 0; c < 256; ++c)
    if (set.kind[c] == kDelimiter) {
      ++count;
      set.single = c;
    }
  if (count != 1 || !set.wide.empty()) set.single = -1;
  return set;
}

// The length of the delimiter at p, 0 when none begins there.
inline size_t DelimiterAt(const DelimitedTable::DelimiterBytes& set, const char* p,
                          const char* end) {
  const uint8_t kind = set.kind[static_cast<unsigned char>(*p)];
  if (kind == kDelimiter) return 1;
  if (kind != kWideLead) return 0;
  // Wide delimiters sharing a lead byte are tried in order; the first whose bytes all fit before
  // end and match wins.
  for (const std::string& delimiter : set.wide)
    if (static_cast<size_t>(end - p) >= delimiter.size() &&
        std::memcmp(p, delimiter.data(), delimiter.size()) == 0)
      return delimiter.size();
  return 0;
}

// Splits [begin, end) as DelimitedTable::Tokenize describes; token(start,
// stop) receives each token.
template <typename Token>
void Split(const char* begin, const char* end, const DelimitedTable::DelimiterBytes& delimiters,
           Token token) {
  if (begin == end) return;
  // With blanks only, each run of blanks is one break and blanks at either end give no token, so "
  // a  b " gives a and b, and a line of blanks gives none.
  if (delimiters.blankOnly) {
    const char* p = begin;
    for (;;) {
      while (p < end) {
        const size_t length = DelimiterAt(delimiters, p, end);
        if (length == 0) break;
        p += length;
      }
      if (p == end) return;
      const char* start = p;
      while (p < end && DelimiterAt(delimiters, p, end) == 0) ++p;
      token(start, p);
    }
  }
  // Past the last character that is no delimiter only delimiters remain,
  // and they give no further token; the first token is always given.
  if (delimiters.wide.empty()) {
    // textEnd is end moved back over trailing delimiters; once a token would start at or past it
    // the split stops. With a comma, "a,,b" gives a, an empty token and b; "a,b,," gives a and b;
    // ",," gives one empty token.
    const char* textEnd = end;
    while (textEnd > begin &&
           delimiters.kind[static_cast<unsigned char>(textEnd[-1])] == kDelimiter)
      --textEnd;
    const char* start = begin;
    if (delimiters.single >= 0) {
      // One delimiter, the common case: found by the library's search.
      for (;;) {
        const void* found = std::memchr(start, delimiters.single, static_cast<size_t>(end - start));
        if (!found) {
          token(start, end);
          return;
        }
        const char* p = static_cast<const char*>(found);
        token(start, p);
        start = p + 1;
        if (start >= textEnd) return;
      }
    }
    for (const char* p = begin;; ++p) {
      if (p == end) {
        token(start, p);
        return;
      }
      if (delimiters.kind[static_cast<unsigned char>(*p)] != kDelimiter) continue;
      token(start, p);
      start = p + 1;
      if (start >= textEnd) return;
    }
  }
  // With delimiters beyond ASCII the line is walked forward once and the
  // tokens past the last text are taken back.
  struct Found {
    const char* start;
    const char* stop;
  };
  std::vector<Found> found;
  const char* lastText = nullptr;
  const char* start = begin;
  for (const char* p = begin; p < end;) {
    const size_t length = DelimiterAt(delimiters, p, end);
    if (length == 0) {
      lastText = p++;
      continue;
    }
    found.push_back({start, p});
    p += length;
    start = p;
  }
  found.push_back({start, end});
  // A token that starts past the last text byte holds only delimiters; all such are dropped except
  // the first token, so with a wide delimiter X, "aXbXX" gives a and b.
  size_t kept = found.size();
  while (kept > 1 && (!lastText || found[kept - 1].start > lastText)) --kept;
  for (size_t i = 0; i < kept; ++i) token(found[i].start, found[i].stop);
}

void Trim(const char*& begin, const char*& end) {
  while (begin < end && IsWhite(static_cast<unsigned char>(*begin))) ++begin;
  while (end > begin && IsWhite(static_cast<unsigned char>(end[-1]))) --end;
}

// White space a line loses at its ends: all of it but a delimiter other than
// the blank, since a tab between cells, the first one too, marks a cell.
inline bool IsTrimmed(const DelimitedTable::DelimiterBytes& set, char c) {
  // A blank is always trimmed, a tab only when the tab is no delimiter, so with tab delimiters a
  // line that starts with a tab keeps an empty first cell.
  const unsigned char byte = static_cast<unsigned char>(c);
  return IsWhite(byte) && (byte == ' ' || set.kind[byte] != kDelimiter);
}

// The line without the white space it loses at its ends; empty when it holds
// nothing but white space.
void TrimLine(const DelimitedTable::DelimiterBytes& set, const char*& begin, const char*& end) {
  const char* first = begin;
  const char* last = end;
  // The plain trim decides blankness first, so a line of delimiting tabs alone is empty too and
  // Parse gives it no row.
  Trim(first, last);
  if (first == last) {
    begin = end;
    return;
  }
  while (begin < end && IsTrimmed(set, *begin)) ++begin;
  while (end > begin && IsTrimmed(set, end[-1])) --end;
}

uint64_t CellKey(int row, int column) {
  // The row fills the high 32 bits and the column the low 32, so every pair of int values gets its
  // own key.
  return (static_cast<uint64_t>(static_cast<uint32_t>(row)) << 32) | static_cast<uint32_t>(column);
}

}  // namespace

bool DelimitedText::Read(const wxString& path, wxString* error) {
  std::string text;
  bool tooLarge = false;
  const auto fail = [&](const wxString& message) {
    // A failed read leaves no text and zero lines, so the object can still be previewed or parsed
    // as empty.
    Adopt(std::string(), 0);
    if (error) *error = message;
    return false;
  };
  if (!ReadTextFileUtf8(path, text, kMaxFileBytes, &tooLarge)) {
    if (tooLarge)
      return fail(wxString::Format(
          "The file \"%s\" is larger than %zu MB: it is no table that can be imported.", path,
          kMaxFileBytes >> 20));
    return fail(wxString::Format("Cannot read the file \"%s\".", path));
  }
  size_t lines = 0;
  const char* const end = text.data() + text.size();
  // Each line start is counted, so a final line end adds no line: a, LF, b counts 2 with or
  // without a closing LF, and empty text counts 0.
  for (const char* p = text.data(); p < end; p = NextLine(LineEnd(p, end), end)) ++lines;
  Adopt(std::move(text), lines);
  return true;
}

DelimitedText DelimitedText::FromLines(const std::vector<wxString>& lines) {
  std::string text;
  for (const wxString& line : lines) {
    text += Utf8Of(line);
    text += '\n';
  }
  DelimitedText result;
  result.Adopt(std::move(text), lines.size());
  return result;
}

void DelimitedText::Adopt(std::string text, size_t lines) {
  lineCount = lines;
  // The buffer is const and shared, so tables parsed from it hold the same bytes and their stored
  // offsets stay valid.
  bytes = std::make_shared<const std::string>(std::move(text));
}

std::vector<wxString> DelimitedText::GetLines(size_t count) const {
  std::vector<wxString> lines;
  const char* p = bytes->data();
  const char* const end = p + bytes->size();
  while (p < end && lines.size() < count) {
    const char* stop = LineEnd(p, end);
    lines.push_back(wxString::FromUTF8(p, static_cast<size_t>(stop - p)));
    p = NextLine(stop, end);
  }
  return lines;
}

wxString DelimitedText::Preview() const {
  std::string preview;
  const char* p = bytes->data();
  const char* const end = p + bytes->size();
  size_t line = 0;
  // Up to kPreviewLines lines, each labelled Line-N with N counted from 1; a longer line is cut at
  // kPreviewLineBytes.
  for (; p < end && line < kPreviewLines; ++line) {
    const char* stop = LineEnd(p, end);
    preview += "Line-";
    preview += std::to_string(line + 1);
    preview += "\t: ";
    if (static_cast<size_t>(stop - p) <= kPreviewLineBytes) {
      preview.append(p, stop);
    } else {
      // Cut where a character begins.
      const char* cut = p + kPreviewLineBytes;
      while (cut > p && (static_cast<unsigned char>(*cut) & 0xC0) == 0x80) --cut;
      preview.append(p, cut);
      preview += "...";
    }
    preview += '\n';
    p = NextLine(stop, end);
  }
  // lineCount, not the lines walked, gives the rest: with 250 lines and 20 shown the tail reads
  // "... 230 more lines, 250 in all".
  if (lineCount > line)
    preview += "... " + std::to_string(lineCount - line) + " more lines, " +
               std::to_string(lineCount) + " in all\n";
  return wxString::FromUTF8(preview.data(), preview.size());
}

// Delimiters join in the fixed order blank, comma, tab, then the user's own text, each of whose
// characters becomes a delimiter.
wxString DelimitedTable::Delimiters(bool space, bool comma, bool tab, bool others,
                                    const wxString& othersText) {
  wxString delimiters;
  if (space) delimiters += ' ';
  if (comma) delimiters += ',';
  if (tab) delimiters += '\t';
  if (others) delimiters += othersText;
  return delimiters;
}

std::vector<wxString> DelimitedTable::Tokenize(const wxString& line, const wxString& delimiters) {
  // The split works on UTF-8 bytes and each token is decoded back.
  const std::string bytes = Utf8Of(line);
  std::vector<wxString> tokens;
  Split(bytes.data(), bytes.data() + bytes.size(), MakeDelimiterBytes(delimiters),
        [&tokens](const char* start, const char* stop) {
          tokens.push_back(wxString::FromUTF8(start, static_cast<size_t>(stop - start)));
        });
  return tokens;
}

// Values below 1 give 1, the first line.
int DelimitedTable::StartLine(const wxString& text) { return std::max(1, StringToInt(text)); }

DelimitedTable DelimitedTable::Parse(const DelimitedText& text, const wxString& delimiters,
                                     int startLine, bool trimCells) {
  DelimitedTable table;
  table.bytes = text.SharedBytes();
  table.trimCells = trimCells;
  table.delimiters = MakeDelimiterBytes(delimiters);
  const DelimiterBytes& set = table.delimiters;

  const char* const base = table.bytes->data();
  const char* const end = base + table.bytes->size();
  const char* p = base;
  // Lines before startLine are skipped by counting every line end, blank lines too; startLine 1
  // skips none.
  for (int line = 1; line < startLine && p < end; ++line) p = NextLine(LineEnd(p, end), end);
  std::vector<uint32_t>& starts = table.cellStart;
  // Room for cells of four bytes; untouched room costs no memory, and the
  // list is cut to its size at the end.
  starts.reserve(table.bytes->size() / 4);
  while (p < end) {
    const char* stop = LineEnd(p, end);
    const char* first = p;
    const char* last = stop;
    TrimLine(set, first, last);
    // A blank line gives no row, so row numbers can differ from the file's line numbers.
    if (first < last) {
      const size_t before = starts.size();
      Split(first, last, set, [&starts, base](const char* start, const char*) {
        starts.push_back(static_cast<uint32_t>(start - base));
      });
      // columnCount is the widest row; shorter rows simply have fewer cells.
      table.columnCount = std::max(table.columnCount, static_cast<int>(starts.size() - before));
      // The entry pushed is the cell count so far, which marks where the next row's cells begin;
      // GetCellBytes reads a row's cells between its entry and the next.
      table.rowFirstCell.push_back(static_cast<uint32_t>(starts.size()));
    }
    p = NextLine(stop, end);
  }
  starts.shrink_to_fit();
  table.rowFirstCell.shrink_to_fit();
  return table;
}

DelimitedTable DelimitedTable::Parse(const std::vector<wxString>& lines, const wxString& delimiters,
                                     int startLine, bool trimCells) {
  return Parse(DelimitedText::FromLines(lines), delimiters, startLine, trimCells);
}

// Walks from a cell's start to the byte that ends it: a line end, a wide delimiter, or an ASCII
// delimiter. An ASCII delimiter that the line keeps, such as a comma or a delimiting tab, is the
// end at once.
size_t DelimitedTable::CellEnd(size_t start) const {
  const char* const base = bytes->data();
  const char* const end = base + bytes->size();
  const char* p = base + start;
  for (; p < end; ++p) {
    const uint8_t kind = delimiters.kind[static_cast<unsigned char>(*p)];
    if (kind == kText) continue;
    if (kind == kLineEnd) break;
    if (kind == kDelimiter) {
      // A delimiter the line keeps at its end is never trailing white space.
      if (!IsTrimmed(delimiters, *p)) return static_cast<size_t>(p - base);
      break;
    }
    if (DelimiterAt(delimiters, p, end) > 0) break;
  }
  // The line's last cell ends where the trimmed line does: the white space
  // that ends the line is not its own.
  const char* rest = p;
  while (rest < end && !IsLineEnd(*rest) && IsTrimmed(delimiters, *rest)) ++rest;
  // When only trimmable white space follows up to the line's end, the cell gives it back, as
  // TrimLine left it out of the row: with comma delimiters, b followed by two blanks and LF reads
  // as b.
  if (rest == end || IsLineEnd(*rest))
    while (p > base + start && IsTrimmed(delimiters, p[-1])) --p;
  return static_cast<size_t>(p - base);
}

const wxString* DelimitedTable::Edited(int row, int column) const {
  if (edits.empty()) return nullptr;
  const auto found = edits.find(CellKey(row, column));
  return found == edits.end() ? nullptr : &found->second;
}

std::string_view DelimitedTable::GetCellBytes(int row, int column, std::string& scratch) const {
  if (row < 0 || row >= GetRowCount() || column < 0) return std::string_view();
  // An edited cell is converted into scratch, so the returned view lives as long as the caller's
  // scratch; otherwise it points into the shared bytes.
  if (const wxString* edited = edits.empty() ? nullptr : Edited(row, column)) {
    scratch = Utf8Of(*edited);
    return scratch;
  }
  const uint32_t cell = rowFirstCell[row] + static_cast<uint32_t>(column);
  // A column past the row's last cell gives an empty view.
  if (cell >= rowFirstCell[row + 1]) return std::string_view();
  const char* first = bytes->data() + cellStart[cell];
  // Where single delimiters of one byte part the cells, a cell ends just
  // before the next one starts; the line's last cell is looked for.
  const bool singleByteDelimiters = !delimiters.blankOnly && delimiters.wide.empty();
  // With one-byte delimiters the byte before the next cell's start is the delimiter that parted
  // them. Runs of blanks and wide delimiters make that gap wider, so CellEnd is used there and for
  // the row's last cell.
  const char* last = singleByteDelimiters && cell + 1 < rowFirstCell[row + 1]
                         ? bytes->data() + cellStart[cell + 1] - 1
                         : bytes->data() + CellEnd(cellStart[cell]);
  // trimCells trims only text read from the bytes; an edited cell is returned as written.
  if (trimCells) Trim(first, last);
  return std::string_view(first, static_cast<size_t>(last - first));
}

wxString DelimitedTable::GetCell(int row, int column) const {
  if (const wxString* edited = edits.empty() ? nullptr : Edited(row, column)) return *edited;
  std::string scratch;
  const std::string_view cell = GetCellBytes(row, column, scratch);
  return wxString::FromUTF8(cell.data(), cell.size());
}

bool DelimitedTable::IsCellBlank(int row, int column) const {
  double unused = 0;
  bool blank = false;
  ReadCellTypedNumber(row, column, unused, &blank);
  return blank;
}

bool DelimitedTable::IsCellBlankOrNumber(int row, int column) const {
  if (const wxString* edited = edits.empty() ? nullptr : Edited(row, column)) {
    double unused = 0;
    return Trimmed(*edited).empty() || ReadTypedNumber(*edited, unused);
  }
  std::string scratch;
  const std::string_view cell = GetCellBytes(row, column, scratch);
  // Numbers are checked on the raw bytes first; only what fails is tested for white space alone.
  if (IsTypedNumber(cell.data(), cell.size())) return true;
  const char* first = cell.data();
  const char* last = first + cell.size();
  Trim(first, last);
  return first == last;
}

bool DelimitedTable::ReadCellTypedNumber(int row, int column, double& value, bool* blank) const {
  if (const wxString* edited = Edited(row, column)) {
    if (blank) *blank = Trimmed(*edited).empty();
    return ReadTypedNumber(*edited, value);
  }
  std::string scratch;
  const std::string_view cell = GetCellBytes(row, column, scratch);
  if (blank) {
    const char* first = cell.data();
    const char* last = first + cell.size();
    Trim(first, last);
    *blank = first == last;
    // A blank cell returns false without parsing; when blank is not asked for, ReadTypedNumber
    // decides on its own.
    if (*blank) return false;
  }
  return ReadTypedNumber(cell.data(), cell.size(), value);
}

void DelimitedTable::SetCell(int row, int column, const wxString& text) {
  // Out-of-range cells are ignored, but a column past a short row's last cell is accepted, and
  // GetCell returns that edit because edits are read before the row's cells.
  if (row < 0 || row >= GetRowCount() || column < 0 || column >= columnCount) return;
  edits[CellKey(row, column)] = text;
}
