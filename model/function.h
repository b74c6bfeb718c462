// Free helpers shared by every part of the program: ids, number and text
// conversions, text files, the program log, zip archives and runtime paths.
#pragma once

#include <wx/arrstr.h>
#include <wx/image.h>
#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class wxFile;
class wxLog;

// Object ids: 1000, 1001, ... never repeated within one run.
int NewID();

double StringToDouble(const wxString& text);
// The leading decimal integer after white space (blank, tab, CR, LF, VT, FF)
// and a sign; 0 when no digit follows, clamped to the limits of int.
int StringToInt(const wxString& text);
// A number typed by the user: one finite number (a sign, digits, a decimal
// point, an exponent) between blanks, optionally followed by one unit word
// ("12.5 m", "7in"). A thousands separator, a decimal comma, a second number
// or any other text make it no number: false, with value untouched.
bool ReadTypedNumber(const wxString& text, double& value);
// The same from UTF-8 bytes, so a table's cells need not become strings.
bool ReadTypedNumber(const char* data, size_t length, double& value);
// Whether ReadTypedNumber takes the UTF-8 bytes for a number.
bool IsTypedNumber(const char* data, size_t length);
// The refusal of a typed text that is no number, naming the field.
wxString NotANumberMessage(const wxString& field, const wxString& text);
// Tells how many rows of an imported table were left out, and why.
wxString LeftOutRowsMessage(int count, const wxString& why);
wxString FormatDouble(const wxString& format, double value);
wxString DoubleToString(double value);
wxString IntToString(long value);
wxString BoolToString(bool value);
// "true", "yes" or "1" in any letter case; anything else is false.
bool StringToBool(const wxString& text);

// Replaces each separator character of a name by a look-alike ("|" by U+00A6,
// "," by U+201A, "=" by U+A78A, ";" by U+037E, any other, tab included, by a
// blank), so a name written into a split-on-separator file reads back whole.
wxString ReplaceSeparators(const wxString& text, const wxString& separators);

// The value at x on the line through (x0, y0) and (x1, y1), x0 <= x <= x1:
// never outside the two values, and finite whenever they are, however large
// (no difference of keys or values may overflow). Equal keys give y0.
double InterpolateBetween(double x, double x0, double x1, double y0, double y1);

wxString RandomColourString();
// A random colour, in the same form, that stands out on white: its contrast
// with white is at least 3 to 1.
wxString ContrastingColourString();
// A white picture of 100 by 100 pixels.
wxImage CreateBlankBitmap();

// False when the file could not be written; the old file then stays whole.
bool WriteTextFile(const wxString& text, const wxString& path);
// Writes the text in UTF-8 as it stands, no line end added (an empty text
// gives an empty file), replacing the file in one step as WriteTextFile does.
void WriteTextFileAsIs(const wxString& text, const wxString& path);
// A free file name beside path, so a file written there can be renamed over
// path in one step (same file system).
wxString TemporarySibling(const wxString& path);
// Removes the files a writer killed before it finished left beside path
// under TemporarySibling's names: only names of exactly that form, only
// regular files, and never one whose process still runs. The count removed.
int RemoveStaleTemporarySiblings(const wxString& path);

// How replacing a file ended. TargetInUse: the system refused to replace the
// target because something holds it (EBUSY, ETXTBSY).
enum class ReplaceStatus { Replaced, Failed, TargetInUse };

struct ReplaceOptions {
  // Fixed name of the new file beside the target; a free name when empty. A
  // file or link left there is removed first, never written through.
  wxString temporary;
  // When not empty, the replaced file stays under this name too.
  wxString backup;
  // A failure is reported by the caller alone; otherwise the replacement
  // tells the user through the toolkit's log, naming the target file.
  bool quiet = false;
};

// The one way every writer replaces a file: the new file is created beside
// the target, written, flushed to disk and renamed over the target in one
// step, so a failed or cut-off write leaves the old file whole. A file that
// cannot be created, written or put in the target's place is reported as an
// error of the toolkit's log naming the target, unless options.quiet. Write into
// File() (or at TemporaryPath() for writers that only take a path), then
// Commit(); without a successful Commit the new file is removed again.
// Several replacements can be written first and committed together.
class FileReplacement {
 public:
  explicit FileReplacement(const wxString& path, const ReplaceOptions& options = ReplaceOptions());
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // False when the new file could not be created.
  bool IsOk() const { return created_; }
  wxFile& File() { return *file_; }
  const wxString& TemporaryPath() const { return temporary_; }
  const wxString& TargetPath() const { return path_; }
  ReplaceStatus Commit();
  // Reports that the target could not be written (see quiet).
  void ReportWriteFailure(int error = 0) const;

 private:
  ReplaceStatus Fail(const wxString& what, int error) const;

  wxString path_;
  wxString temporary_;
  wxString backup_;
  bool quiet_ = false;
  std::unique_ptr<wxFile> file_;
  bool created_ = false;
  bool committed_ = false;
  int createError_ = 0;
};

// One file replaced at once: write fills the new file and returns false when
// it failed.
ReplaceStatus ReplaceFile(const wxString& path, const std::function<bool(wxFile& file)>& write,
                          const ReplaceOptions& options = ReplaceOptions());
void WriteLog(const wxString& message);

// While one lives, the toolkit's log lines (errors, warnings, messages) go to
// the program log instead of message boxes; the previous target returns after.
class ProgramLogScope {
 public:
  ProgramLogScope();
  ~ProgramLogScope();
  ProgramLogScope(const ProgramLogScope&) = delete;
  ProgramLogScope& operator=(const ProgramLogScope&) = delete;

 private:
  wxLog* previous_;
};

// While one lives, the errors of the toolkit's log (the replace helper's
// among them) are kept instead of shown, so a command that fails tells the
// user once, naming them in its own message; the previous target returns
// after.
class LogErrorCollector {
 public:
  LogErrorCollector();
  ~LogErrorCollector();
  LogErrorCollector(const LogErrorCollector&) = delete;
  LogErrorCollector& operator=(const LogErrorCollector&) = delete;

  // The errors kept so far, one a line; empty for none.
  wxString Errors() const;

 private:
  class Target;
  Target* target_;
  wxLog* previous_;
};

// False when any file could not be packed or the archive not be written
// whole; the packing still goes on with what it can do.
bool ZipFolder(const wxString& archivePath, const wxString& folder);
bool ExtractZipFiles(const wxString& archivePath, const wxString& folder);
// Whether an archive's entry name stays below the folder it is unpacked
// into: not absolute, and no ".." climbing above its start.
bool IsSafeEntryName(const wxString& name);
// Whether bytes unpacked from the archive below folder fit on its disk; when
// not, the toolkit's log says so.
bool FitsOnDisk(const wxString& archivePath, const wxString& folder, uint64_t bytes);
// Whether an entry unpacks to more than a thousand times its packed size,
// past a few megabytes: an entry built to fill the disk.
bool ZipEntryOutOfProportion(uint64_t size, uint64_t compressedSize);

// The one decoder of text from files: UTF-8 when the bytes are valid UTF-8
// (no overlong forms, surrogates or codes above U+10FFFF, which no writer
// could encode back), else ISO 8859-1.
wxString DecodeText(const char* data, size_t length);
// The text as UTF-8; a character UTF-8 cannot hold (a lone surrogate, a code
// above U+10FFFF) becomes U+FFFD, so no field is ever written empty.
std::string EncodeText(const wxString& text);

// Reads a whole text file: byte-order mark when present, else UTF-8, else
// ISO 8859-1. False when the file cannot be read.
bool ReadTextFile(const wxString& path, wxString& text);
// The text of a file's bytes, decoded as ReadTextFile decodes them.
void DecodeFileBytes(const std::string& bytes, wxString& text);
// The same text as UTF-8 bytes, decoded by the same rules. False when the
// file cannot be read or holds more than maxBytes bytes (tooLarge then set).
bool ReadTextFileUtf8(const wxString& path, std::string& utf8, size_t maxBytes,
                      bool* tooLarge = nullptr);

// No text file of the program has lines anywhere near this long; a longer
// one is no such file, and reading on would hold all of it in memory.
constexpr size_t kMaxTextLine = 1 << 20;

enum class TextRead { Read, Unreadable, LineTooLong };

// The file's text as ReadTextFile decodes it, in UTF-8. A file with a line
// longer than maxLine bytes is refused (LineTooLong) with an error in the
// toolkit's log naming the file and the line.
TextRead ReadTextUtf8(const wxString& path, std::string& utf8, size_t maxLine = kMaxTextLine);
// What a line reader does with a line longer than its bound: refuses the
// whole file, or leaves the line out (reporting how many it left out) where
// one bad line must not cost the rest of the file.
enum class LongLines { Refuse, Skip };

// The same, handing each line (split as SplitLines splits) to visit in
// order, without holding the whole file as wide text; visit returns false to
// stop. No line is visited in a refused file.
TextRead ReadTextLines(const wxString& path, const std::function<bool(const wxString&)>& visit,
                       size_t maxLine = kMaxTextLine, LongLines longLines = LongLines::Refuse);
// Splits at LF, CRLF and CR; no trailing empty line for a final line end.
wxArrayString SplitLines(const wxString& text);
// Splits at every separator; empty fields count, a separator at the very end
// adds none.
// At most maxFields fields are taken; the text after them is not split.
std::vector<wxString> SplitFields(const wxString& text, wxUniChar separator,
                                  size_t maxFields = static_cast<size_t>(-1));
// Without white space at either end.
wxString Trimmed(wxString text);

// Finds a runtime file below the working folder whatever the letter case of
// each folder and file name ("Data/x" finds "data/x"); returns the path as
// given when nothing matches, so callers report the name they asked for.
wxString RuntimePath(const wxString& relative);

// The path with the extension (".png") added when its file name lacks it, in
// any letter case; an empty path stays empty.
wxString WithExtension(const wxString& path, const wxString& extension);
