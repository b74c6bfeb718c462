#include "LasLog.h"

#include <wx/ffile.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/time.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <type_traits>

#include "BasicUI.h"
#include "LargeMemory.h"
#include "ObjectName.h"
#include "function.h"

namespace {

wxString CurveKey(const wxString& text) {
  wxString key = text;
  key.Trim(true).Trim(false);
  return key.Upper();
}

const char kMissingSection[] = "Error! Missing log header section. Las File could not be opened.";
const char kLongHeaderLine[] =
    "Error! A header line is longer than 1 MB: this is no LAS file. Las File could not be opened.";
const char kHeaderLineUnwritable[] =
    "Error! A header line is too long to be written back whole: this is no LAS file. Las File "
    "could not be opened.";
const char kOutOfMemory[] =
    "Error! There is not enough memory to read this file. Las File could not be opened.";
const char kTooFewValues[] =
    "Error! The data rows hold far fewer values than the curves need: padding them would take "
    "more memory than the file could ever fill. Las File could not be opened.";

// Real header lines are at most a few hundred characters; a longer one means
// the file is no LAS file, and reading on would hold all of it in memory.
constexpr size_t kMaxHeaderLine = 1 << 20;
// A header line is written back from its fields, never as it was read:
// the mnemonic, unit, value and description with their separators, a
// curve's mnemonic maybe renamed, the depth lines' value the data's number.
// The fields of a line the reader takes are bounded so that the line a save
// writes of them is never longer than the reader takes: the mnemonic has
// room of its own, and a value at least the room of a number.
constexpr size_t kMaxHeaderMnemonic = 1 << 16;
constexpr size_t kValueRoom = 32;
constexpr size_t kSeparatorRoom = 16;
constexpr size_t kMaxHeaderFields = kMaxHeaderLine - kMaxHeaderMnemonic - kSeparatorRoom;
static_assert(kMaxHeaderMnemonic + kMaxHeaderFields + sizeof(". \t \t:\t ") <= kMaxHeaderLine,
              "a header line written from its fields must be read back");
static_assert(kMaxNameBytes <= kMaxHeaderMnemonic, "a curve's name must fit its header line");
// Short rows are padded with the null value for every curve. Beyond this
// many stored values, rows x curves may not exceed the fields the file
// really holds by more than the factor below.
constexpr size_t kPaddingFloor = 1 << 18;
constexpr size_t kPaddingFactor = 100;

size_t Utf8Size(const wxString& text) { return text.utf8_str().length(); }

// Whether the line a save writes of the fields could be longer than the
// reader takes. A character is at most four bytes: most lines need no
// counting.
bool WrittenTooLong(const LasParam& param) {
  const size_t characters = param.unit.length() + param.value.length() + param.description.length();
  if (param.mnemonic.length() * 4 <= kMaxHeaderMnemonic &&
      (characters + kValueRoom) * 4 <= kMaxHeaderFields)
    return false;
  return Utf8Size(param.mnemonic) > kMaxHeaderMnemonic ||
         Utf8Size(param.unit) + std::max(Utf8Size(param.value), kValueRoom) +
                 Utf8Size(param.description) >
             kMaxHeaderFields;
}

// The message names the file: a user reading several files at once (a
// merge, a project) must see which one failed.
void ReportLasError(const LasMessageSink& onError, const wxString& message, const wxString& path) {
  const wxString text = message + "\n" + path;
  if (onError)
    onError(text);
  else
    BasicUI::ShowMessageBox(text);
}

bool IsBlank(wxUniChar c) { return c == ' ' || c == '\t'; }

// The split of ParseLasHeaderLine; a curve line (of the "~C" section) takes
// the word after its period as the unit whatever it is.
LasParam ParseHeaderLine(const wxString& text, bool curveLine);

// The colon that ends a header line's value: the first one after the
// mnemonic's period that a blank follows or that ends the line, so a value
// such as "12:30" stays whole; else the first one after the period. A colon
// before the period is part of the mnemonic ("C c:1101.U V : D"). npos
// when no colon follows the period.
size_t ValueColon(const wxString& line, size_t dot) {
  size_t first = wxString::npos;
  for (size_t i = dot + 1; i < line.length(); ++i) {
    if (line[i] != ':') continue;
    if (i + 1 == line.length() || IsBlank(line[i + 1])) return i;
    if (first == wxString::npos) first = i;
  }
  return first;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the number at the start of [first, last) the way strtod does in the
// "C" locale (sign, digits, "." fraction, exponent; longest prefix), without
// leading white space. Text that does not begin with a number, infinities,
// NaN and values outside the range of a double are refused.
bool ParseLeadingNumber(const char* first, const char* last, double& value, const char*& after) {
  const char* p = first;
  bool plus = false;
  if (p < last && *p == '+') {
    ++p;
    plus = true;
  }
  const char* digits = p;
  if (!plus && digits < last && *digits == '-') ++digits;
  if (digits >= last) return false;
  if (!IsDigit(*digits) && !(*digits == '.' && digits + 1 < last && IsDigit(digits[1])))
    return false;
  const std::from_chars_result result = std::from_chars(p, last, value);
  if (result.ec != std::errc()) return false;
  after = result.ptr;
  return true;
}

// Whether the whole text is one number, such as "-999.25" or "2.0".
bool IsWholeNumber(const wxString& text) {
  const wxScopedCharBuffer utf8 = text.utf8_str();
  const char* first = utf8.data();
  const char* last = first + utf8.length();
  double value = 0;
  const char* after = first;
  return ParseLeadingNumber(first, last, value, after) && after == last;
}

// Header lines whose one word after the period is always their value.
bool IsValueOnlyMnemonic(const wxString& mnemonic) {
  const wxString key = CurveKey(mnemonic);
  return key == "VERS" || key == "WRAP" || key == "NULL";
}

// The well lines whose value stands before the colon in LAS 1.2 too.
bool IsValueBeforeColonInVersionOne(const wxString& mnemonic) {
  const wxString key = CurveKey(mnemonic);
  return key == "STRT" || key == "STOP" || key == "STEP" || key == "NULL";
}

// The leading number of a header value, 0 when there is none.
double HeaderNumber(const wxString& text) {
  const wxScopedCharBuffer utf8 = text.utf8_str();
  const char* p = utf8.data();
  const char* last = p + utf8.length();
  while (p < last && (*p == ' ' || *p == '\t' || *p == '\v' || *p == '\f')) ++p;
  double value = 0;
  const char* after = p;
  return ParseLeadingNumber(p, last, value, after) ? value : 0;
}

// Whether the "~V" lines read so far say the file is LAS 1.x ("VERS. 1.2:").
bool IsVersionOne(const std::vector<LasParam>& params) {
  for (const LasParam& param : params)
    if (param.section == 0 && CurveKey(param.mnemonic) == "VERS") {
      const double version = HeaderNumber(param.value);
      return version >= 1 && version < 2;
    }
  return false;
}

// Same text as "%.14g" and "%15.5lf" in the "C" locale, whatever the
// process locale is.
size_t FormatPlainSlow(char* out, size_t capacity, double value) {
  const std::to_chars_result result =
      std::to_chars(out, out + capacity, value, std::chars_format::general, 14);
  return result.ec == std::errc() ? static_cast<size_t>(result.ptr - out) : 0;
}

// "%.14g" through the shortest round-trip digits: for a normal double they
// are the digits "%.14g" prints whenever there are at most 14 of them; longer
// ones, subnormals and non-finite values take the slow exact rounding.
size_t FormatPlain(char* out, size_t capacity, double value) {
  if ((value != 0 && !std::isnormal(value)) || capacity < 32)
    return FormatPlainSlow(out, capacity, value);
  char text[40];
  const std::to_chars_result result =
      std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
  if (result.ec != std::errc()) return FormatPlainSlow(out, capacity, value);
  const char* p = text;
  const char* last = result.ptr;
  const bool negative = *p == '-';
  if (negative) ++p;
  char digits[20];
  int count = 0;
  for (; p < last && *p != 'e'; ++p)
    if (*p != '.') digits[count++] = *p;
  if (count > 14 || p >= last) return FormatPlainSlow(out, capacity, value);
  int exponent = 0;
  std::from_chars(p + (p[1] == '+' ? 2 : 1), last, exponent);
  if (exponent < -4 || exponent >= 14) {
    std::memcpy(out, text, last - text);
    return static_cast<size_t>(last - text);
  }
  char* o = out;
  if (negative) *o++ = '-';
  if (exponent >= 0) {
    for (int i = 0; i <= exponent; ++i) *o++ = i < count ? digits[i] : '0';
    if (count > exponent + 1) {
      *o++ = '.';
      for (int i = exponent + 1; i < count; ++i) *o++ = digits[i];
    }
  } else {
    *o++ = '0';
    *o++ = '.';
    for (int i = -1; i > exponent; --i) *o++ = '0';
    for (int i = 0; i < count; ++i) *o++ = digits[i];
  }
  return static_cast<size_t>(o - out);
}

size_t FormatFixed(char* out, size_t capacity, double value) {
  char digits[400];
  const std::to_chars_result result =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 5);
  if (result.ec != std::errc()) return 0;
  const size_t length = static_cast<size_t>(result.ptr - digits);
  const size_t pad = length < 15 ? 15 - length : 0;
  if (pad + length > capacity) return 0;
  std::memset(out, ' ', pad);
  std::memcpy(out + pad, digits, length);
  return pad + length;
}

wxString PlainNumberText(double value, int precision = 14) {
  char buffer[64];
  const std::to_chars_result result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
  return wxString::FromAscii(buffer, result.ec == std::errc() ? result.ptr - buffer : 0);
}

// The value a plain file's text of it ("%.14g") reads back as.
double PlainWritten(double value) {
  char text[64];
  const size_t length = FormatPlain(text, sizeof text, value);
  double back = value;
  if (length == 0 || std::from_chars(text, text + length, back).ec != std::errc()) return value;
  return back;
}

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }
bool IsInlineSpace(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

// The number a data field [first, last) holds: the whole field must be one
// number, where a comma between two digits stands for the decimal point
// ("123,42" is 123.42). Anything else ("12xyz", "-1.#IND0000", "1,234.5")
// is no number, never its leading digits.
bool ParseDataField(const char* first, const char* last, double& value) {
  // A field is read trimmed: a tab before a blank or at the line's end is
  // not part of it.
  while (last > first && IsInlineSpace(last[-1])) --last;
  const char* after = first;
  if (ParseLeadingNumber(first, last, value, after) && after == last) return true;
  // Only a field that stopped at a comma between digits is looked at again,
  // so ordinary fields never leave the fast path.
  if (after == first || after >= last || *after != ',' || !IsDigit(after[-1]) ||
      after + 1 >= last || !IsDigit(after[1]))
    return false;
  char text[64];
  const size_t length = static_cast<size_t>(last - first);
  if (length >= sizeof text) return false;
  std::memcpy(text, first, length);
  text[after - first] = '.';
  const char* end = text + length;
  const char* parsed = text;
  return ParseLeadingNumber(text, end, value, parsed) && parsed == end;
}

const char* SkipLine(const char* p, const char* last) {
  while (p < last && !IsLineEnd(*p)) ++p;
  return p;
}

// What a header of the text [first, last) may take while it is parsed: its
// characters, wide, in the decoded text, the lines, the parameters and the
// header text kept; per line two strings, a parameter and a curve, and the
// heap blocks of their strings.
uint64_t ParsedHeaderBytes(const char* first, const char* last) {
  const uint64_t lines = 1 + static_cast<uint64_t>(std::count(first, last, '\n')) +
                         static_cast<uint64_t>(std::count(first, last, '\r'));
  constexpr uint64_t kHeapBlocksPerLine = 10;
  constexpr uint64_t kHeapBlock = 32;
  return 5 * sizeof(wchar_t) * static_cast<uint64_t>(last - first) +
         lines * (2 * sizeof(wxString) + sizeof(LasParam) + sizeof(LasCurve) +
                  kHeapBlocksPerLine * kHeapBlock);
}

// Appends data rows to the curves straight from the bytes of the data
// section, fed in blocks of whole lines: no string per field, no line objects.
class DataReader {
 public:
  DataReader(std::vector<LasCurve>& curves, double nullValue, bool wrapped, size_t expectedBytes,
             std::vector<LasTextCells>* textCells, const LasLog::MemoryGrant* grant)
      : curves_(curves),
        nullValue_(nullValue),
        wrapped_(wrapped),
        expectedBytes_(expectedBytes),
        textCells_(textCells),
        grant_(grant),
        row_(wrapped ? curves.size() : 0) {}

  // False once the rows would need far more values than the file holds, or
  // room for them was refused (NoRoom).
  bool Feed(const char* begin, const char* last) {
    feedBegin_ = begin;
    if (wrapped_)
      FeedWrapped(begin, last);
    else
      FeedUnwrapped(begin, last);
    fedBytes_ += static_cast<size_t>(last - begin);
    return !tooSparse_ && !noRoom_;
  }
  bool NoRoom() const { return noRoom_; }

  // Hands over the curves whose cells held text, in curve order.
  void TellTextCells() {
    if (!textCells_) return;
    for (LasTextCells& cells : textOf_)
      if (cells.count > 0) textCells_->push_back(std::move(cells));
  }

  // The rows that held fewer values than there are curves.
  void TellShortRows(LasReadAccount& account) const {
    account.shortRows = shortRows_;
    account.firstShortRow = firstShortRow_;
    account.firstShortRowValues = firstShortRowValues_;
  }

 private:
  void FeedUnwrapped(const char* p, const char* last) {
    const size_t columns = curves_.size();
    while (p < last && !tooSparse_) {
      if (!StartRow(p, last)) continue;
      if (!EnsureRoom()) return;
      size_t column = 0;
      for (;;) {
        ++fields_;
        if (column < columns)
          Append(column, ReadField(p, last, true, column));
        else
          while (p < last && *p != ' ' && *p != '\t' && !IsLineEnd(*p)) ++p;
        ++column;
        while (p < last && IsInlineSpace(*p)) ++p;
        if (p >= last || IsLineEnd(*p)) break;
      }
      // A short row has no value for the rest: mark them missing.
      if (column < columns) ShortRow(column);
      for (; column < columns; ++column) Append(column, nullValue_);
      stored_ += columns;
      if (stored_ > kPaddingFloor && stored_ / kPaddingFactor > fields_) tooSparse_ = true;
      RowDone(p);
    }
  }

  // Fields are separated by blanks only (a tab stays inside its field) and
  // gathered across lines into rows; an incomplete row at the end is dropped.
  void FeedWrapped(const char* p, const char* last) {
    const size_t columns = curves_.size();
    while (p < last) {
      if (!StartRow(p, last)) continue;
      for (;;) {
        row_[filled_] = ReadField(p, last, false, filled_);
        if (++filled_ == columns) {
          if (!EnsureRoom()) return;
          for (size_t column = 0; column < columns; ++column) Append(column, row_[column]);
          filled_ = 0;
          // Text in a row dropped at the end is not told of.
          for (const auto& cell : rowText_)
            NoteText(cell.first, cell.second.data(), cell.second.data() + cell.second.size());
          rowText_.clear();
          RowDone(p);
        }
        while (p < last && IsInlineSpace(*p)) ++p;
        if (p >= last || IsLineEnd(*p)) break;
      }
    }
  }

  // The value of the field at p, the null value when it is no number; p
  // moves to the end of the field. A tab ends a field only in unwrapped rows.
  double ReadField(const char*& p, const char* last, bool tabSeparates, size_t column) {
    double value;
    const char* after = p;
    // Nearly every field is a plain number followed by its separator: one
    // pass over its characters.
    if (ParseLeadingNumber(p, last, value, after) &&
        (after == last || *after == ' ' || IsLineEnd(*after) || (tabSeparates && *after == '\t'))) {
      p = after;
      return value;
    }
    const char* field = p;
    while (p < last && *p != ' ' && !(tabSeparates && *p == '\t') && !IsLineEnd(*p)) ++p;
    if (ParseDataField(field, p, value)) return value;
    if (textCells_) TextField(column, field, p);
    return nullValue_;
  }

  // Counts a row of the given number of values, fewer than the curves. Out
  // of line, as TextField.
  [[gnu::noinline]] void ShortRow(size_t values) {
    if (shortRows_++ > 0) return;
    firstShortRow_ = rows_ + 1;
    firstShortRowValues_ = values;
  }

  // A field [first, last) of the column that holds text. Out of line: the
  // loop over the numbers stays small.
  [[gnu::noinline]] void TextField(size_t column, const char* first, const char* last) {
    // Its text is kept for the first such cell of a column only.
    if (!wrapped_)
      NoteText(column, first, last);
    else if (textOf_.empty() || textOf_[column].count == 0)
      rowText_.emplace_back(column, std::string(first, last));
    else
      rowText_.emplace_back(column, std::string());
  }

  // Counts a cell of the column that holds the text [first, last); the first
  // one's text and row are kept.
  void NoteText(size_t column, const char* first, const char* last) {
    if (textOf_.empty()) textOf_.resize(curves_.size());
    LasTextCells& cells = textOf_[column];
    if (cells.count++ > 0) return;
    cells.curve = static_cast<int>(column);
    cells.row = rows_ + 1;
    // A short piece is enough to find it by, cut between two characters.
    while (last > first && IsInlineSpace(last[-1])) --last;
    const char* end = last - first > 40 ? first + 40 : last;
    // A character of UTF-8 is at most four bytes.
    for (int back = 0;
         back < 3 && end > first && end < last && (static_cast<unsigned char>(*end) & 0xC0) == 0x80;
         ++back)
      --end;
    // Shown in a message: control characters become "?", and bytes that are
    // no UTF-8 are read as ISO 8859-1, whatever marks they hold.
    std::string shown(first, end);
    for (char& c : shown)
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    cells.first = wxString::FromUTF8(shown.data(), shown.size());
    if (cells.first.empty()) cells.first = wxString(shown.data(), wxConvISO8859_1, shown.size());
    if (end < last) cells.first += "...";
  }

  // Moves to the first field of the next line that holds data; false after
  // skipping a blank line or a "#" comment.
  static bool StartRow(const char*& p, const char* last) {
    while (p < last && IsInlineSpace(*p)) ++p;
    if (p >= last) return false;
    if (IsLineEnd(*p)) {
      ++p;
      return false;
    }
    if (*p == '#') {
      p = SkipLine(p, last);
      return false;
    }
    return true;
  }

  void Append(size_t column, double value) {
    LasCurve& curve = curves_[column];
    curve.samples.push_back(value);
    if (value == nullValue_) return;
    if (value < curve.min) curve.min = value;
    if (value > curve.max) curve.max = value;
  }

  // After a few rows, reserve room for the rest from their average length.
  void RowDone(const char* p) {
    if (++rows_ == 64) ReserveForTheRest(p);
  }

  void ReserveForTheRest(const char* p) {
    const size_t done = fedBytes_ + static_cast<size_t>(p - feedBegin_);
    if (done == 0) return;
    const double bytesPerRow = static_cast<double>(done) / rows_;
    size_t expected = static_cast<size_t>(expectedBytes_ / bytesPerRow * 1.05) + 16;
    // Room for the rest is taken only as far as the text could fill it (a
    // value takes at least two bytes of it) and from memory there is (half
    // of it, or what the grant gives); beyond that the samples grow as they
    // are read.
    const uint64_t perRow = sizeof(double) * std::max<size_t>(curves_.size(), 1);
    uint64_t affordable = uint64_t(expectedBytes_) * 4;
    if (!grant_) affordable = std::min<uint64_t>(affordable, AvailableMemory() / 2);
    if (expected > affordable / perRow) expected = static_cast<size_t>(affordable / perRow);
    if (expected <= rows_) return;
    // A grant that refuses the guess may still give room row by row.
    if (grant_) {
      if (expected > roomRows_) Reserve(expected, false);
      return;
    }
    for (LasCurve& curve : curves_) ReserveLarge(curve.samples, expected);
  }

  // With a grant the samples grow only into room it gave: before a row is
  // stored every curve has room for it. False (NoRoom) when the grant
  // refused it.
  bool EnsureRoom() {
    if (!grant_ || rows_ < roomRows_) return true;
    return Reserve(std::max<size_t>(64, rows_ + rows_ / 2), true);
  }

  // Room for rows rows in every curve, asked of the grant curve by curve:
  // a curve's new room is asked for before it is taken and its old room
  // given back once the samples moved, so the grant counts both while they
  // are. A refusal that is final (the next row has no room) stops the
  // reading.
  bool Reserve(size_t rows, bool final) {
    // Past this many rows a curve's room is more than any memory.
    constexpr size_t kMostRows = (size_t(1) << 60) / sizeof(double);
    if (rows > kMostRows) {
      if (final) noRoom_ = true;
      return false;
    }
    for (LasCurve& curve : curves_) {
      if (curve.samples.capacity() >= rows) continue;
      const int64_t old = static_cast<int64_t>(curve.samples.capacity() * sizeof(double));
      if (!(*grant_)(static_cast<int64_t>(rows * sizeof(double)))) {
        if (final) noRoom_ = true;
        return false;
      }
      ReserveLarge(curve.samples, rows);
      (*grant_)(-old);
    }
    roomRows_ = rows;
    return true;
  }

  std::vector<LasCurve>& curves_;
  double nullValue_;
  bool wrapped_;
  size_t expectedBytes_;
  std::vector<LasTextCells>* textCells_;
  const LasLog::MemoryGrant* grant_;
  // The rows every curve has room for, as the grant gave it.
  size_t roomRows_ = 0;
  bool noRoom_ = false;
  // The text cells of each column, once one has any.
  std::vector<LasTextCells> textOf_;
  // The text cells of the wrapped row being gathered.
  std::vector<std::pair<size_t, std::string>> rowText_;
  std::vector<double> row_;
  size_t filled_ = 0;
  size_t rows_ = 0;
  size_t shortRows_ = 0;
  size_t firstShortRow_ = 0;
  size_t firstShortRowValues_ = 0;
  size_t fields_ = 0;
  size_t stored_ = 0;
  bool tooSparse_ = false;
  size_t fedBytes_ = 0;
  const char* feedBegin_ = nullptr;
};

// The file's bytes, read on demand in blocks; a file in a wide encoding is
// decoded whole into UTF-8 first.
class ByteSource {
 public:
  // Blocks from next instead of a file; length is the size the source
  // states it holds.
  bool OpenStream(const LasLog::ByteBlocks& next, size_t length) {
    next_ = &next;
    length_ = length;
    return ReadMore(bytes_);
  }

  bool Open(const wxString& path) {
    {
      // The reader's own message names the file; the toolkit's would come twice.
      wxLogNull quiet;
      if (!file_.Open(path)) return false;
    }
    const wxFileOffset length = file_.Length();
    length_ = length > 0 ? static_cast<size_t>(length) : 0;
    return ReadMore(bytes_);
  }

  // Appends the next block to the text; false at the end of the file.
  bool ReadMore(std::string& text) {
    if (atEnd_) return false;
    const size_t old = text.size();
    if (next_) {
      if (!(*next_)(text) || text.size() == old) atEnd_ = true;
      read_ += text.size() - old;
      return text.size() > old;
    }
    // A small file takes a small block; one past its stated rest shows the
    // end, and a file that grows or states no length is read on.
    const size_t rest = length_ > read_ ? length_ - read_ : 0;
    const size_t block = std::min(kBlock, std::max<size_t>(rest + 1, 1 << 12));
    text.resize(old + block);
    const ssize_t got = file_.Read(&text[old], block);
    text.resize(old + (got > 0 ? static_cast<size_t>(got) : 0));
    if (got > 0) read_ += static_cast<size_t>(got);
    if (got <= 0) atEnd_ = true;
    return got > 0;
  }

  // Takes the whole file as UTF-8 when it starts with a wide byte-order mark.
  bool DecodeWide(const wxString& path) {
    if (!StartsWith("\xFF\xFE") && !StartsWith("\xFE\xFF") && !StartsWith("\x00\x00\xFE\xFF", 4))
      return true;
    wxString text;
    if (next_) {
      while (ReadMore(bytes_)) {
      }
      DecodeFileBytes(bytes_, text);
    } else if (!ReadTextFile(path, text)) {
      return false;
    }
    bytes_ = EncodeText(text);
    length_ = bytes_.size();
    atEnd_ = true;
    return true;
  }

  bool StartsWith(const char* prefix, size_t length = 2) const {
    return bytes_.size() >= length && std::memcmp(bytes_.data(), prefix, length) == 0;
  }

  std::string& Bytes() { return bytes_; }
  size_t Length() const { return length_; }

 private:
  static constexpr size_t kBlock = 1 << 18;
  const LasLog::ByteBlocks* next_ = nullptr;
  wxFile file_;
  std::string bytes_;
  size_t length_ = 0;
  size_t read_ = 0;
  bool atEnd_ = false;
};

// Output through one buffer that is flushed in large blocks.
class ByteWriter {
 public:
  explicit ByteWriter(const LasLog::ByteSink& sink)
      : sink_(sink), buffer_(new char[kBlock + kSlack]) {}

  void Text(const wxString& text) {
    const std::string utf8 = EncodeText(text);
    Bytes(utf8.data(), utf8.size());
  }
  void Line(const wxString& text) {
    Text(text);
    Bytes("\r\n", 2);
  }
  void Bytes(const char* data, size_t length) {
    while (length > 0) {
      const size_t part = std::min(length, kBlock + kSlack - used_);
      std::memcpy(buffer_.get() + used_, data, part);
      used_ += part;
      data += part;
      length -= part;
      if (used_ >= kBlock) Flush();
    }
  }
  // Room for one formatted number and its separator, written in place.
  char* Room() { return buffer_.get() + used_; }
  static constexpr size_t RoomSize() { return kSlack; }
  void Advance(size_t length) {
    used_ += length;
    if (used_ >= kBlock) Flush();
  }
  bool Flush() {
    if (used_ > 0 && ok_ && !sink_(buffer_.get(), used_)) ok_ = false;
    used_ = 0;
    return ok_;
  }

 private:
  static constexpr size_t kBlock = 1 << 16;
  static constexpr size_t kSlack = 1024;
  const LasLog::ByteSink& sink_;
  std::unique_ptr<char[]> buffer_;
  size_t used_ = 0;
  bool ok_ = true;
};

wxString HeaderLine(const wxString& mnemonic, const wxString& unit, const wxString& value,
                    const wxString& description) {
  return mnemonic + "." + unit + " \t" + value + " \t:\t " + description;
}

bool SameFields(const LasParam& a, const LasParam& b) {
  return a.mnemonic == b.mnemonic && a.unit == b.unit && a.value == b.value &&
         a.description == b.description;
}

// The fields as the reader takes them back from the line the writer makes
// of them. Fields it would split otherwise (a value holding ": ", a unit
// ending with a colon, blanks at the ends) settle after a step or two.
LasParam AsWritten(LasParam param, bool curveLine) {
  for (int step = 0; step < 8; ++step) {
    const LasParam back = ParseHeaderLine(
        HeaderLine(param.mnemonic, param.unit, param.value, param.description), curveLine);
    if (SameFields(back, param)) break;
    param.mnemonic = back.mnemonic;
    param.unit = back.unit;
    param.value = back.value;
    param.description = back.description;
  }
  return param;
}

// The line as the reader will take it back, so every later save of the log
// writes the same bytes.
wxString HeaderLine(const LasParam& param, bool curveLine = false) {
  const LasParam line = AsWritten(param, curveLine);
  return HeaderLine(line.mnemonic, line.unit, line.value, line.description);
}

}  // namespace

LasLog::LasLog() : id(NewID()) {}

LasLog::LasLog(LasLog&& other) noexcept
    : loaded(other.loaded),
      curves(std::move(other.curves)),
      params(std::move(other.params)),
      nullValue(other.nullValue),
      wrap(other.wrap),
      id(other.id) {
  sourcePath.swap(other.sourcePath);
  name.swap(other.name);
  headerText.swap(other.headerText);
  otherText.swap(other.otherText);
}

LasLog& LasLog::operator=(LasLog&& other) noexcept {
  loaded = other.loaded;
  sourcePath.swap(other.sourcePath);
  name.swap(other.name);
  curves.swap(other.curves);
  params.swap(other.params);
  headerText.swap(other.headerText);
  otherText.swap(other.otherText);
  nullValue = other.nullValue;
  wrap = other.wrap;
  id = other.id;
  return *this;
}

static_assert(std::is_nothrow_move_constructible<LasLog>::value &&
                  std::is_nothrow_move_assignable<LasLog>::value,
              "a growing list of logs must move them");

void LasLog::AddCurve(const wxString& mnemonic) { curves.emplace_back(mnemonic); }

int LasLog::FindCurve(const wxString& mnemonic) const {
  const wxString key = CurveKey(mnemonic);
  for (size_t i = 0; i < curves.size(); ++i)
    if (CurveKey(curves[i].mnemonic) == key) return static_cast<int>(i);
  return -1;
}

int LasLog::FindParam(const wxString& mnemonic) const {
  const wxString key = mnemonic.Upper();
  for (size_t i = 0; i < params.size(); ++i)
    if (params[i].mnemonic.Upper() == key) return static_cast<int>(i);
  return -1;
}

int LasLog::GetSampleCount(int curve) const {
  if (curve < 0 || curve >= static_cast<int>(curves.size())) return 0;
  return static_cast<int>(curves[curve].samples.size());
}

std::vector<double> LasLog::GetCurveData(int curve) const {
  if (curve < 0 || curve >= static_cast<int>(curves.size())) return {};
  return curves[curve].samples;
}

std::vector<double> LasLog::GetCurveDataByName(const wxString& mnemonic) const {
  return GetCurveData(FindCurve(mnemonic));
}

std::vector<double> LasLog::GetCurveDataRange(int curve, int firstRow, int endRow) const {
  if (curve < 0 || curve >= static_cast<int>(curves.size())) return {};
  const std::vector<double>& samples = curves[curve].samples;
  // Callers check the range; clamping keeps a wrong one from reading past the end.
  const int count = static_cast<int>(samples.size());
  firstRow = std::max(0, std::min(firstRow, count));
  endRow = std::max(firstRow, std::min(endRow, count));
  return std::vector<double>(samples.begin() + firstRow, samples.begin() + endRow);
}

double LasLog::GetCurveMax(const wxString& mnemonic) const {
  const int curve = FindCurve(mnemonic);
  return curve < 0 ? 0 : curves[curve].max;
}

double LasLog::GetCurveMin(const wxString& mnemonic) const {
  const int curve = FindCurve(mnemonic);
  return curve < 0 ? 0 : curves[curve].min;
}

wxString LasLog::GetCurveName(int curve) const {
  if (curve < 0 || curve >= static_cast<int>(curves.size())) return wxString();
  return curves[curve].mnemonic;
}

wxArrayString LasLog::GetCurveNames() const {
  wxArrayString names;
  names.reserve(curves.size());
  for (const LasCurve& curve : curves) names.Add(curve.mnemonic);
  return names;
}

void LasLog::RenameCurve(int curve, const wxString& mnemonic) {
  if (curve < 0 || curve >= static_cast<int>(curves.size())) return;
  curves[curve].mnemonic = mnemonic;
}

void LasLog::Clear() {
  curves.clear();
  params.clear();
}

void LasLog::UpdateMinMax() {
  for (size_t i = 0; i < curves.size(); ++i) UpdateCurveMinMax(static_cast<int>(i));
}

void LasLog::UpdateCurveMinMax(int curve) {
  if (curve < 0 || curve >= static_cast<int>(curves.size())) return;
  LasCurve& target = curves[curve];
  // Locals, which the samples cannot alias, stay in registers.
  double max = -1e10;
  double min = 1e10;
  const double null = nullValue;
  for (double sample : target.samples) {
    if (sample == null) continue;
    if (sample < min) min = sample;
    if (sample > max) max = sample;
  }
  target.max = max;
  target.min = min;
}

double LasLog::Interpolate(int keyCurve, int valueCurve, double x) const {
  if (keyCurve < 0 || valueCurve < 0 || keyCurve >= static_cast<int>(curves.size()) ||
      valueCurve >= static_cast<int>(curves.size()))
    return 0;
  const std::vector<double>& keys = curves[keyCurve].samples;
  const std::vector<double>& values = curves[valueCurve].samples;
  const size_t count = std::min(keys.size(), values.size());
  for (size_t i = 1; i < count; ++i) {
    double a = keys[i - 1], b = keys[i];
    double va = values[i - 1], vb = values[i];
    if (a > b) {
      std::swap(a, b);
      std::swap(va, vb);
    }
    // Equal keys bracket only x itself: the first value of the pair.
    if (a <= x && x <= b) return InterpolateBetween(x, a, b, va, vb);
  }
  return 0;
}

void LasLog::AddRandomCurve(int count, const wxString& mnemonic, double min, double max) {
  AddRandomCurve(count, mnemonic, min, max,
                 static_cast<unsigned>(wxGetLocalTimeMillis().GetValue()));
}

void LasLog::AddRandomCurve(int count, const wxString& mnemonic, double min, double max,
                            unsigned seed) {
  srand(seed);
  AddCurve(mnemonic);
  LasCurve& curve = curves.back();
  if (count > 0) curve.samples.reserve(count);
  for (int i = 0; i < count; ++i) {
    const int r = rand() % 100;
    curve.samples.push_back((r + 1) / 100.0 * (max - min) + min);
  }
  UpdateCurveMinMax(static_cast<int>(curves.size()) - 1);
}

LasLog ReverseLasLog(LasLog log) {
  LasLog reversed;
  reversed.curves.reserve(log.curves.size());
  for (LasCurve& source : log.curves) {
    reversed.AddCurve(source.mnemonic);
    reversed.curves.back().samples.assign(source.samples.rbegin(), source.samples.rend());
  }
  reversed.loaded = true;
  return reversed;
}

bool LasLog::Load(const wxString& path, const LasMessageSink& onError, LasReadAccount* account) {
  return LoadFrom(path, nullptr, 0, onError, nullptr, account, nullptr, false);
}

bool LasLog::Load(const wxString& path, const ByteBlocks& next, size_t length,
                  const LasMessageSink& onError, bool* outOfMemory, const MemoryGrant& grant) {
  return LoadFrom(path, &next, length, onError, outOfMemory, nullptr, grant ? &grant : nullptr,
                  false);
}

bool LasLog::Import(const wxString& path, const LasMessageSink& onError, LasReadAccount* account,
                    uint64_t memoryLimit) {
  MemoryBudget budget;
  budget.SetLimit(memoryLimit);
  bool overLimit = false;
  const MemoryGrant grant = [&budget, &overLimit](int64_t bytes) {
    if (budget.Grant(bytes)) return true;
    overLimit = true;
    return false;
  };
  bool outOfMemory = false;
  const bool read = LoadFrom(path, nullptr, 0, onError, &outOfMemory, account, &grant, true);
  if (outOfMemory)
    ReportLasError(
        onError,
        overLimit
            ? "Error! The log would take more than the " +
                  wxString::Format("%llu", static_cast<unsigned long long>(budget.Limit() >> 20)) +
                  " MB of memory free for it. Las File could not be opened."
            : wxString(kOutOfMemory),
        path);
  return read;
}

bool LasLog::LoadFrom(const wxString& path, const ByteBlocks* next, size_t length,
                      const LasMessageSink& onError, bool* outOfMemory, LasReadAccount* account,
                      const MemoryGrant* grant, bool boundNames) {
  if (outOfMemory) *outOfMemory = false;
  if (account) *account = LasReadAccount();
  // A file larger than memory ends its own reading, not the program; so
  // does memory the grant refused.
  bool refused = false;
  try {
    const bool read = Read(path, next, length, onError, account, grant, boundNames, refused);
    if (!refused) return read;
  } catch (const std::bad_alloc&) {
  }
  if (account) *account = LasReadAccount();
  curves = std::vector<LasCurve>();
  params = std::vector<LasParam>();
  headerText = wxString();
  loaded = false;
  if (outOfMemory)
    *outOfMemory = true;
  else
    ReportLasError(onError, kOutOfMemory, path);
  return false;
}

bool LasLog::Read(const wxString& path, const ByteBlocks* next, size_t length,
                  const LasMessageSink& onError, LasReadAccount* account, const MemoryGrant* grant,
                  bool boundNames, bool& refused) {
  BasicUI::BusyCursor busy;

  Clear();
  otherText.clear();
  sourcePath = path;
  name = wxFileName(path).GetName();
  wrap = false;

  ByteSource source;
  const bool opened = next ? source.OpenStream(*next, length) : source.Open(path);
  if (!opened || !source.DecodeWide(path)) {
    ReportLasError(onError, kMissingSection, path);
    return false;
  }
  std::string& bytes = source.Bytes();
  const size_t start = source.StartsWith("\xEF\xBB\xBF", 3) ? 3 : 0;

  // The first line starting "~A" ends the header; only header bytes become
  // text. A line is looked at once its end (or the end of the file) is read.
  size_t dataLine = std::string::npos;
  size_t dataBegin = 0;
  size_t scan = start;
  // How far an unfinished line has been searched for its end already, so a
  // long line is not searched again with every block.
  size_t searched = start;
  bool longLine = false;
  for (bool more = true; dataLine == std::string::npos && !longLine;) {
    const char* base = bytes.data();
    const char* last = base + bytes.size();
    const char* p = base + scan;
    while (p < last) {
      const char* lineStart = p;
      const char* lineEnd = SkipLine(std::max(p, base + searched), last);
      if (static_cast<size_t>(lineEnd - lineStart) > kMaxHeaderLine) {
        longLine = true;
        break;
      }
      if (lineEnd == last && more) {
        searched = bytes.size();
        break;
      }
      while (p < lineEnd && IsInlineSpace(*p)) ++p;
      const bool isData = lineEnd - p >= 2 && p[0] == '~' && (p[1] == 'a' || p[1] == 'A');
      p = lineEnd;
      if (p < last) p += (*p == '\r' && p + 1 < last && p[1] == '\n') ? 2 : 1;
      scan = static_cast<size_t>(p - base);
      if (isData) {
        dataLine = static_cast<size_t>(lineStart - base);
        dataBegin = scan;
        break;
      }
    }
    if (dataLine != std::string::npos || longLine || !more) break;
    more = source.ReadMore(bytes);
  }
  if (longLine) {
    ReportLasError(onError, kLongHeaderLine, path);
    return false;
  }
  if (dataLine == std::string::npos) {
    ReportLasError(onError, kMissingSection, path);
    return false;
  }

  if (grant && !(*grant)(static_cast<int64_t>(
                   ParsedHeaderBytes(bytes.data() + start, bytes.data() + dataLine)))) {
    refused = true;
    return false;
  }
  const wxArrayString rawLines = SplitLines(DecodeText(bytes.data() + start, dataLine - start));
  std::vector<wxString> lines;
  lines.reserve(rawLines.size());
  for (const wxString& raw : rawLines) lines.push_back(wxString(raw).Trim(true).Trim(false));

  const char keys[] = {'v', 'w', 'c', 'p', 'o'};
  int sectionLine[5] = {-1, -1, -1, -1, -1};
  for (size_t i = 0; i < lines.size(); ++i) {
    const wxString& line = lines[i];
    if (line.length() < 2 || line[0] != '~') continue;
    const wxUniChar key = wxTolower(line[1]);
    for (int section = 0; section < 5; ++section)
      if (key == keys[section]) sectionLine[section] = static_cast<int>(i);
  }
  if (sectionLine[0] < 0 || sectionLine[1] < 0 || sectionLine[2] < 0) {
    ReportLasError(onError, kMissingSection, path);
    return false;
  }

  bool versionOne = false;
  for (int section = 0; section < 5; ++section) {
    if (sectionLine[section] < 0) continue;
    if (section == 1) versionOne = IsVersionOne(params);
    for (size_t i = sectionLine[section] + 1; i < lines.size(); ++i) {
      const wxString& line = lines[i];
      if (!line.empty() && line[0] == '~') break;
      if (!(section == 2 ? IsLasCurveLine(line) : IsLasHeaderLine(line))) continue;
      LasParam param = ParseHeaderLine(line, section == 2);
      param.section = section;
      // LAS 1.2 puts a well line's information after the colon and its
      // description before it; held (and written) in 2.0 order, so a 2.0
      // reader of an export finds the well's name, company and the rest.
      if (section == 1 && versionOne && !IsValueBeforeColonInVersionOne(param.mnemonic))
        std::swap(param.value, param.description);
      // Held as a save writes it, so what depends on it (the start line
      // takes the index curve's unit) is the same after a save and an open.
      param = AsWritten(param, section == 2);
      // The "~O" lines are written back as they were read.
      if (section < 4 && WrittenTooLong(param)) {
        Clear();
        ReportLasError(onError, kHeaderLineUnwritable, path);
        return false;
      }
      // A curve's name that enters the project is bound as every name is:
      // past it, the curve could never be renamed, plotted or named in a
      // template. A log earlier versions saved keeps the name it has.
      if (section == 2 && boundNames) {
        const wxString tooLong = NameLengthRefusal("Curve name", param.mnemonic);
        if (!tooLong.empty()) {
          Clear();
          ReportLasError(onError, "Error! " + tooLong + " Las File could not be opened.", path);
          return false;
        }
      }
      params.push_back(param);
      if (section == 2) {
        // The curve keeps its own unit, value and description, so they go
        // with it through a rename, a delete, a cut or a merge.
        AddCurve(param.mnemonic);
        curves.back().unit = param.unit;
        curves.back().value = param.value;
        curves.back().description = param.description;
      }
    }
  }

  // The "~O" section is free text (a note on bad depths, say): kept whole,
  // without the blank lines at its ends.
  if (sectionLine[4] >= 0) {
    size_t first = sectionLine[4] + 1;
    size_t end = first;
    while (end < lines.size() && !(!lines[end].empty() && lines[end][0] == '~')) ++end;
    while (first < end && lines[first].empty()) ++first;
    while (end > first && lines[end - 1].empty()) --end;
    for (size_t i = first; i < end; ++i) {
      otherText += lines[i];
      otherText += '\n';
    }
  }

  headerText.clear();
  for (const wxString& line : lines) {
    headerText += line;
    headerText += '\n';
  }

  int found = FindParam("NULL");
  if (found >= 0) nullValue = HeaderNumber(params[found].value);
  found = FindParam("WRAP");
  if (found >= 0) wrap = params[found].value == "YES";
  found = FindParam("WELL");
  if (found >= 0) name = params[found].value;

  // Without curves there is nothing to gather rows into.
  if (!curves.empty()) {
    const size_t expected =
        std::max(source.Length(), bytes.size()) - std::min(dataBegin, source.Length());
    DataReader reader(curves, nullValue, wrap, expected, account ? &account->textCells : nullptr,
                      grant);
    // Whole lines go to the reader; a partial last line waits for the next block.
    bytes.erase(0, dataBegin);
    size_t searched = 0;
    for (bool more = true;;) {
      size_t cut = bytes.size();
      if (more) {
        cut = 0;
        for (size_t i = bytes.size(); i > searched; --i)
          if (IsLineEnd(bytes[i - 1])) {
            cut = i;
            break;
          }
      }
      if (cut > 0) {
        if (!reader.Feed(bytes.data(), bytes.data() + cut)) {
          Clear();
          if (reader.NoRoom()) {
            refused = true;
            return false;
          }
          ReportLasError(onError, kTooFewValues, path);
          return false;
        }
        bytes.erase(0, cut);
      }
      if (!more) break;
      // The carried part holds no line end: search only what is read next.
      searched = bytes.size();
      more = source.ReadMore(bytes);
    }
    reader.TellTextCells();
    if (account) {
      reader.TellShortRows(*account);
      // The statistics were kept while reading: a curve without a value
      // other than the null value has its maximum below its minimum.
      const LasCurve& depth = curves[0];
      account->noDepths = !depth.samples.empty() && !(depth.max >= depth.min);
    }
  }

  loaded = true;
  return true;
}

bool LasLog::Save(bool formatted, const wxString& path, ReplaceStatus* status) const {
  // A failed save never costs the file that was there.
  const ReplaceStatus result = ReplaceFile(path, [&](wxFile& file) {
    return Write(formatted,
                 [&file](const char* data, size_t size) { return file.Write(data, size) == size; });
  });
  if (status) *status = result;
  return result == ReplaceStatus::Replaced;
}

bool LasLog::Write(bool formatted, const ByteSink& sink) const {
  ByteWriter out(sink);

  auto isKey = [](const LasParam& param, const char* key) {
    return CurveKey(param.mnemonic) == key;
  };
  auto findIn = [this, &isKey](int section, const char* key) -> const LasParam* {
    for (const LasParam& param : params)
      if (param.section == section && isKey(param, key)) return &param;
    return nullptr;
  };
  auto description = [](const LasParam* param) { return param ? param->description : wxString(); };

  // The file is always LAS 2.0, one line per depth step: the source's
  // description stays only where it describes those values.
  auto describing = [&description](const LasParam* param, bool sameValue, const char* standard) {
    const wxString own = description(param);
    return sameValue && !own.empty() ? own : wxString(standard);
  };
  const LasParam* version = findIn(0, "VERS");
  const LasParam* wrapLine = findIn(0, "WRAP");
  out.Line("~Version Information");
  out.Line("VERS. 2.0: " + describing(version, version && HeaderNumber(version->value) == 2,
                                      "CWLS LOG ASCII STANDARD -VERSION 2.0"));
  out.Line("WRAP. NO: " + describing(wrapLine, wrapLine && wrapLine->value.IsSameAs("NO", false),
                                     "ONE LINE PER DEPTH STEP"));
  for (const LasParam& param : params)
    if (param.section == 0 && !isKey(param, "VERS") && !isKey(param, "WRAP"))
      out.Line(HeaderLine(param));

  // Start, stop and step come from the data so that strict readers accept
  // the file; the step is 0 unless every step is the same. They are taken
  // from the depths as a plain file holds them, to 14 digits: those are
  // what the next save starts from, so every save writes the same.
  const size_t rows = curves.empty() ? 0 : curves[0].samples.size();
  double startDepth = 0, stopDepth = 0, step = 0;
  if (rows > 0) {
    const std::vector<double>& index = curves[0].samples;
    const auto held = [formatted](double depth) { return formatted ? depth : PlainWritten(depth); };
    startDepth = held(index.front());
    stopDepth = held(index.back());
    if (rows > 1) {
      // A depth held to 14 digits is off by up to 5e-14 of its size, so a
      // step between depths of 10^7 varies by some 10^-6 however regular
      // the log: each step may differ from the first by a millionth of it
      // and by that noise, taken twice over.
      constexpr double kHeldPrecision = 1e-13;
      double previous = held(index[1]);
      const double first = previous - startDepth;
      const double firstNoise = kHeldPrecision * (std::abs(startDepth) + std::abs(previous));
      bool constant = first != 0;
      for (size_t r = 2; constant && r < rows; ++r) {
        const double depth = held(index[r]);
        const double tolerance = std::abs(first) * 1e-6 + firstNoise +
                                 kHeldPrecision * (std::abs(depth) + std::abs(previous));
        constant = std::abs((depth - previous) - first) <= tolerance;
        previous = depth;
      }
      if (constant) step = (stopDepth - startDepth) / static_cast<double>(rows - 1);
    }
  }
  out.Line("~Well Information");
  const char* rangeKeys[] = {"STRT", "STOP", "STEP"};
  const double rangeValues[] = {startDepth, stopDepth, step};
  for (int k = 0; k < 3; ++k) {
    const LasParam* old = findIn(1, rangeKeys[k]);
    const wxString unit = old ? old->unit : (curves.empty() ? wxString() : curves[0].unit);
    // The step is a quotient of depths: ten digits keep 0.1524 from showing
    // its rounding noise.
    const wxString text = PlainNumberText(rangeValues[k], k == 2 ? 10 : 14);
    LasParam line;
    line.mnemonic = rangeKeys[k];
    line.unit = unit;
    line.value = text;
    line.description = description(old);
    out.Line(HeaderLine(line));
  }
  out.Line("NULL. " + PlainNumberText(nullValue) + ": " + description(findIn(1, "NULL")));
  for (const LasParam& param : params)
    if (param.section == 1 && !isKey(param, "STRT") && !isKey(param, "STOP") &&
        !isKey(param, "STEP") && !isKey(param, "NULL"))
      out.Line(HeaderLine(param));

  // Each curve line is the curve's own: the "~C" lines read with the file
  // are not paired with curves by name, which a rename or a delete changes.
  out.Line("~Curve Information");
  for (const LasCurve& curve : curves) {
    LasParam line;
    line.mnemonic = curve.mnemonic;
    line.unit = curve.unit;
    line.value = curve.value;
    line.description = curve.description;
    out.Line(HeaderLine(line, true));
  }

  bool hasParameters = false;
  for (const LasParam& param : params) hasParameters |= param.section == 3;
  if (hasParameters) {
    out.Line("~Parameter Information");
    for (const LasParam& param : params)
      if (param.section == 3) out.Line(HeaderLine(param));
  }
  out.Line("~Other information");
  // The section is free text, written as it was read.
  if (!otherText.empty()) {
    const wxArrayString lines = wxSplit(otherText, '\n', '\0');
    // Each line ends with LF: the piece after the last one is empty.
    const size_t count = otherText.EndsWith("\n") ? lines.size() - 1 : lines.size();
    for (size_t i = 0; i < count; ++i) out.Line(lines[i]);
  }
  out.Line("~A");

  for (size_t r = 0; r < rows; ++r) {
    for (const LasCurve& curve : curves) {
      const double value = r < curve.samples.size() ? curve.samples[r] : nullValue;
      char* room = out.Room();
      const size_t capacity = ByteWriter::RoomSize() - 1;
      const size_t length =
          formatted ? FormatFixed(room, capacity, value) : FormatPlain(room, capacity, value);
      room[length] = '\t';
      out.Advance(length + 1);
    }
    out.Bytes("\r\n", 2);
  }
  return out.Flush();
}

bool IsLasHeaderLine(const wxString& text) {
  const wxString line = wxString(text).Trim(true).Trim(false);
  if (line.empty() || line[0] == '#') return false;
  const size_t dot = line.find('.');
  if (dot == wxString::npos || line.find(':') == wxString::npos) return false;
  const size_t colon = ValueColon(line, dot);
  const bool mnemonicEmpty = wxString(line.substr(0, dot)).Trim(true).Trim(false).empty();
  const bool descriptionEmpty =
      colon == wxString::npos || wxString(line.substr(colon + 1)).Trim(true).Trim(false).empty();
  const wxString middle =
      colon == wxString::npos ? line.substr(dot + 1) : line.substr(dot + 1, colon - dot - 1);
  const bool middleEmpty =
      middle.empty() || (!IsBlank(middle[0]) && wxString(middle).Trim(true).Trim(false).empty());
  return !(mnemonicEmpty && middleEmpty && descriptionEmpty);
}

LasParam ParseLasHeaderLine(const wxString& text) { return ParseHeaderLine(text, false); }

namespace {

LasParam ParseHeaderLine(const wxString& text, bool curveLine) {
  const wxString line = wxString(text).Trim(true).Trim(false);
  LasParam param;
  const size_t dot = line.find('.');
  const size_t colon = dot == wxString::npos ? line.find(':') : ValueColon(line, dot);
  param.mnemonic = wxString(line.substr(0, dot)).Trim(true).Trim(false);
  if (colon != wxString::npos)
    param.description = wxString(line.substr(colon + 1)).Trim(true).Trim(false);
  if (dot == wxString::npos) return param;
  const wxString middle =
      colon != wxString::npos ? line.substr(dot + 1, colon - dot - 1) : line.substr(dot + 1);
  if (middle.empty()) return param;
  if (IsBlank(middle[0])) {
    param.value = wxString(middle).Trim(true).Trim(false);
    return param;
  }
  // The unit runs from the period to the first blank, as LAS 2.0 has it, so
  // "DEPT.M  : depth" keeps M as its unit. A lone word that is a number, or
  // the word of a line whose value is never a unit, is the value instead:
  // "NULL.-999.25:" and "WRAP.YES:" are written that way by some programs.
  size_t blank = 0;
  while (blank < middle.length() && !IsBlank(middle[blank])) ++blank;
  const wxString word = middle.substr(0, blank);
  const wxString rest = wxString(middle.substr(blank)).Trim(true).Trim(false);
  // A curve line's word after the period is always its unit: a curve named
  // NULL or measured in "1" keeps it.
  if (!curveLine && rest.empty() && (IsWholeNumber(word) || IsValueOnlyMnemonic(param.mnemonic))) {
    param.value = word;
    return param;
  }
  param.unit = word;
  param.value = rest;
  return param;
}

}  // namespace

bool IsLasCurveLine(const wxString& text) {
  if (IsLasHeaderLine(text)) return true;
  // A curve line may lack its colon ("TEST .cps"): dropping it would shift
  // every later curve onto the wrong column.
  const wxString line = wxString(text).Trim(true).Trim(false);
  if (line.empty() || line[0] == '#' || line[0] == '~') return false;
  const size_t dot = line.find('.');
  return dot != wxString::npos && !wxString(line.substr(0, dot)).Trim(true).Trim(false).empty();
}

wxString MnemonicProblem(const wxString& name) {
  if (Trimmed(name).empty()) return "Empty column name is not allowed! Please set a column name.";
  // Before the characters: the refusals below quote the whole name.
  const wxString tooLong = NameLengthRefusal("Column name", name);
  if (!tooLong.empty()) return tooLong;
  const wxString refused = "Column name \"" + name + "\" cannot be used: ";
  if (Trimmed(name) != name) return refused + "it begins or ends with a blank.";
  if (name[0] == '#') return refused + "a LAS file reads a line beginning with \"#\" as a comment.";
  if (name[0] == '~') return refused + "a LAS file reads a line beginning with \"~\" as a section.";
  for (const wxUniChar c : name) {
    const wxUint32 code = c.GetValue();
    if (c == '.') return refused + "in a LAS file the name ends at its first period (\".\").";
    if (c == ':') return refused + "in a LAS file the colon (\":\") begins the description.";
    // A LAS 2.0 mnemonic holds no white space: other readers end it there.
    if (c == ' ') return refused + "a name in a LAS file cannot hold a blank (\" \").";
    if (c == '\t') return refused + "a name in a LAS file cannot hold a tab.";
    if (IsControlCharacter(code))
      return "A column name cannot hold a line break or another control character.";
  }
  // A character without a UTF-8 form (a lone surrogate) would be lost.
  const wxScopedCharBuffer utf8 = name.utf8_str();
  if (wxString::FromUTF8(utf8.data(), utf8.length()) != name)
    return refused + "it holds a character that a file cannot store.";
  return wxString();
}
