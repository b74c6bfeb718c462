#include "function.h"

#include <errno.h>
#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stream.h>
#include <wx/utils.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Numbers are always written with "." whatever locale the toolkit or the
// user selected; a thread-local switch keeps printf-style formats usable.
class CLocaleScope {
 public:
  CLocaleScope() {
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    if (cLocale) m_previous = uselocale(cLocale);
  }
  ~CLocaleScope() {
    if (m_previous) uselocale(m_previous);
  }
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  locale_t m_previous = static_cast<locale_t>(0);
};

bool IsCSpace(wxUniChar c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

namespace {

bool IsInUseError(int error) { return error == EBUSY || error == ETXTBSY; }

ReplaceStatus StatusOf(int error) {
  return IsInUseError(error) ? ReplaceStatus::TargetInUse : ReplaceStatus::Failed;
}

std::string Native(const wxString& path) { return std::string(path.fn_str()); }

}  // namespace

wxString TemporarySibling(const wxString& path) {
  static unsigned counter = 0;
  wxString candidate;
  do {
    candidate = wxString::Format("%s.~%ld-%u", path, static_cast<long>(getpid()), counter++);
  } while (wxFileName::Exists(candidate, wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW));
  return candidate;
}

FileReplacement::FileReplacement(const wxString& path, const ReplaceOptions& options)
    : path_(path), backup_(options.backup), quiet_(options.quiet), file_(new wxFile) {
  temporary_ = options.temporary.empty() ? TemporarySibling(path) : options.temporary;
  // A leftover at a fixed name goes; a link there is removed, not followed.
  if (!options.temporary.empty()) ::unlink(Native(temporary_).c_str());
  // Created afresh (never an existing file or the target of a link).
  const int fd = ::open(Native(temporary_).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    createError_ = errno;
    Fail("Cannot write the file", createError_);
    return;
  }
  file_->Attach(fd);
  created_ = true;
}

ReplaceStatus FileReplacement::Fail(const wxString& what, int error) const {
  if (!quiet_) {
    wxString message = what + " \"" + path_ + "\"";
    if (error != 0) message += ": " + wxString(std::strerror(error));
    wxLogError("%s.", message);
  }
  return StatusOf(error);
}

void FileReplacement::ReportWriteFailure(int error) const { Fail("Cannot write the file", error); }

FileReplacement::~FileReplacement() {
  if (file_->IsOpened()) file_->Close();
  if (created_ && !committed_) ::unlink(Native(temporary_).c_str());
}

ReplaceStatus FileReplacement::Commit() {
  if (!created_) return StatusOf(createError_);
  if (committed_) return ReplaceStatus::Replaced;
  // The content reaches the disk before it takes the target's name, so a
  // crash leaves the old file or the new one, never an empty one. A writer
  // that closed the file itself (or wrote at the path) is synced by name.
  bool synced;
  if (file_->IsOpened()) {
    synced = ::fsync(file_->fd()) == 0;
    synced = file_->Close() && synced;
  } else {
    const int fd = ::open(Native(temporary_).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
  }
  if (!synced) {
    Fail("Cannot write the file", errno);
    return ReplaceStatus::Failed;
  }

  const std::string target = Native(path_);
  const std::string temporary = Native(temporary_);
  bool movedAway = false;
  if (!backup_.empty()) {
    struct stat info;
    if (::lstat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
      const std::string backup = Native(backup_);
      if (::unlink(backup.c_str()) != 0 && errno != ENOENT)
        return Fail("Cannot keep the previous file as \"" + backup_ + "\" to replace", errno);
      // The old file gets the backup name as a second name, so the target's
      // name never goes missing; without hard links it moves there.
      if (::link(target.c_str(), backup.c_str()) != 0) {
        if (::rename(target.c_str(), backup.c_str()) != 0)
          return Fail("Cannot keep the previous file as \"" + backup_ + "\" to replace", errno);
        movedAway = true;
      }
    }
  }
  // The toolkit's rename falls back to a copy, which can leave half a file.
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    const int error = errno;
    if (movedAway) ::rename(Native(backup_).c_str(), target.c_str());
    return Fail("Cannot replace the file", error);
  }
  committed_ = true;
  return ReplaceStatus::Replaced;
}

ReplaceStatus ReplaceFile(const wxString& path, const std::function<bool(wxFile& file)>& write,
                          const ReplaceOptions& options) {
  FileReplacement replacement(path, options);
  if (!replacement.IsOk()) return replacement.Commit();
  if (!write(replacement.File())) {
    replacement.ReportWriteFailure();
    return ReplaceStatus::Failed;
  }
  return replacement.Commit();
}

namespace {

// Writes the bytes to a new file beside the target and renames it over the
// target, so a failed write never leaves the target half-written.
bool ReplaceFileContents(const wxString& path, const char* data, size_t size,
                         const ReplaceOptions& options = ReplaceOptions()) {
  return ReplaceFile(
             path, [&](wxFile& file) { return file.Write(data, size) == size; }, options) ==
         ReplaceStatus::Replaced;
}

bool ReadFileBytes(const wxString& path, std::string& bytes) {
  FILE* file = std::fopen(path.fn_str(), "rb");
  if (!file) return false;
  std::unique_ptr<FILE, int (*)(FILE*)> closer(file, std::fclose);
  struct stat info;
  if (fstat(fileno(file), &info) != 0 || S_ISDIR(info.st_mode)) return false;
  bytes.clear();
  if (S_ISREG(info.st_mode) && info.st_size > 0) bytes.reserve(static_cast<size_t>(info.st_size));
  char buffer[1 << 16];
  for (;;) {
    const size_t got = std::fread(buffer, 1, sizeof buffer, file);
    bytes.append(buffer, got);
    if (got < sizeof buffer) return !std::ferror(file);
  }
}

bool StartsWith(const std::string& bytes, const char* prefix, size_t length) {
  return bytes.size() >= length && std::memcmp(bytes.data(), prefix, length) == 0;
}

// Hand-written conversions: the generic converters take several passes and
// are far slower on the multi-megabyte files the program reads and writes.
class WideAppender {
 public:
  explicit WideAppender(wxString& text) : text_(text) {}
  ~WideAppender() { Flush(); }
  void Add(wchar_t c) {
    if (used_ == kSize) Flush();
    chunk_[used_++] = c;
  }
  void Flush() {
    text_.append(chunk_, used_);
    used_ = 0;
  }

 private:
  static constexpr size_t kSize = 1 << 14;
  wxString& text_;
  wchar_t chunk_[kSize];
  size_t used_ = 0;
};

bool DecodeUtf8(const std::string& bytes, size_t skip, wxString& text) {
  text.clear();
  text.reserve(bytes.size() - skip);
  WideAppender out(text);
  const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data()) + skip;
  const unsigned char* const end =
      reinterpret_cast<const unsigned char*>(bytes.data()) + bytes.size();
  while (p < end) {
    const unsigned lead = *p;
    if (lead < 0x80) {
      out.Add(static_cast<wchar_t>(lead));
      ++p;
      continue;
    }
    size_t extra;
    unsigned code;
    unsigned minimum;
    if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1, code = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      extra = 2, code = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      extra = 3, code = lead & 0x07, minimum = 0x10000;
    } else {
      return false;
    }
    if (static_cast<size_t>(end - p) <= extra) return false;
    for (size_t i = 1; i <= extra; ++i) {
      if ((p[i] & 0xC0) != 0x80) return false;
      code = (code << 6) | (p[i] & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    out.Add(static_cast<wchar_t>(code));
    p += extra + 1;
  }
  return true;
}

// UTF-16 and UTF-32 in either byte order; an incomplete unit at the very end
// (a file cut short) is dropped. False for text that does not decode: a lone
// surrogate or a code beyond U+10FFFF. Such text must never reach the
// toolkit's conversions, which assert on it.
bool DecodeWide(const std::string& bytes, size_t skip, size_t unit, bool bigEndian,
                wxString& text) {
  text.clear();
  const size_t whole = (bytes.size() - skip) / unit * unit;
  text.reserve(whole / unit);
  WideAppender out(text);
  const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data()) + skip;
  const unsigned char* const end = p + whole;
  auto next = [&]() {
    uint32_t value = 0;
    for (size_t i = 0; i < unit; ++i) {
      const uint32_t byte = p[bigEndian ? i : unit - 1 - i];
      value = (value << 8) | byte;
    }
    p += unit;
    return value;
  };
  while (p < end) {
    uint32_t code = next();
    if (unit == 2 && code >= 0xD800 && code <= 0xDBFF) {
      if (p >= end) return false;
      const uint32_t low = next();
      if (low < 0xDC00 || low > 0xDFFF) return false;
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    } else if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
      return false;
    }
    out.Add(static_cast<wchar_t>(code));
  }
  return true;
}

void DecodeLatin1(const std::string& bytes, size_t skip, wxString& text) {
  text.clear();
  text.reserve(bytes.size() - skip);
  WideAppender out(text);
  for (size_t i = skip; i < bytes.size(); ++i)
    out.Add(static_cast<wchar_t>(static_cast<unsigned char>(bytes[i])));
}

unsigned EncodableCode(wxStringCharType c) {
  const unsigned code = static_cast<unsigned>(c);
  // Characters that UTF-8 cannot hold (lone surrogates) become U+FFFD.
  return code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ? 0xFFFD : code;
}

std::string EncodeUtf8(const wxString& text, size_t spare) {
  const wxStringCharType* data = text.wx_str();
  const size_t length = text.length();
  size_t size = 0;
  for (size_t i = 0; i < length; ++i) {
    const unsigned code = EncodableCode(data[i]);
    size += code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
  }
  std::string bytes;
  bytes.reserve(size + spare);
  bytes.resize(size);
  char* out = &bytes[0];
  for (size_t i = 0; i < length; ++i) {
    const unsigned code = EncodableCode(data[i]);
    if (code < 0x80) {
      *out++ = static_cast<char>(code);
      continue;
    }
    if (code < 0x800) {
      *out++ = static_cast<char>(0xC0 | (code >> 6));
    } else if (code < 0x10000) {
      *out++ = static_cast<char>(0xE0 | (code >> 12));
      *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    } else {
      *out++ = static_cast<char>(0xF0 | (code >> 18));
      *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    }
    *out++ = static_cast<char>(0x80 | (code & 0x3F));
  }
  return bytes;
}

constexpr size_t kCopyBufferSize = 1 << 20;

}  // namespace

int NewID() {
  // The sequence 1000, 1001, ... never restarts within a run; a counter
  // gives the same results as scanning every id handed out.
  static int handedOut = 0;
  return 1000 + handedOut++;
}

double StringToDouble(const wxString& text) {
  // Only characters that can belong to a number ("1e5", "-inf", "nan(1)") are
  // copied; the first other one ends the number anyway.
  std::string narrow;
  auto it = text.begin();
  while (it != text.end() && IsCSpace(*it)) ++it;
  for (; it != text.end(); ++it) {
    const wxUniChar c = *it;
    if (!c.IsAscii() ||
        !(wxIsalnum(c) || c == '+' || c == '-' || c == '.' || c == '_' || c == '(' || c == ')'))
      break;
    narrow += static_cast<char>(c.GetValue());
  }
  const char* begin = narrow.c_str();
  const char* end = begin + narrow.size();
  if (begin != end && *begin == '+') {
    ++begin;
    if (begin != end && *begin == '-') return 0.0;
  }
  double value = 0.0;
  const auto result = std::from_chars(begin, end, value, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    // Overflow and underflow follow the runtime's rules (HUGE_VAL, or 0 and denormals).
    CLocaleScope cLocale;
    return std::strtod(narrow.c_str(), nullptr);
  }
  if (result.ec != std::errc()) return 0.0;
  return value;
}

int StringToInt(const wxString& text) {
  auto it = text.begin();
  while (it != text.end() && IsCSpace(*it)) ++it;
  bool negative = false;
  if (it != text.end() && (*it == '+' || *it == '-')) {
    negative = *it == '-';
    ++it;
  }
  // One past INT_MAX is enough to saturate either way.
  constexpr long long kLimit = static_cast<long long>(INT_MAX) + 1;
  long long value = 0;
  for (; it != text.end() && *it >= '0' && *it <= '9'; ++it)
    value = std::min(kLimit, value * 10 + (static_cast<int>((*it).GetValue()) - '0'));
  if (negative) value = -value;
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

namespace {

bool IsAsciiDigit(wxUniChar c) { return c >= '0' && c <= '9'; }

// Letters and the marks units are written with ("ft", "m", "in", 7", 10%,
// "°"): never a digit, a sign, a separator or a point.
bool IsUnitCharacter(wxUniChar c) {
  if (!c.IsAscii()) return !wxIsspace(c) && c != 0xA0 && c != 0x202F;
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '"' || c == '\'' || c == '%' ||
         c == '/';
}

}  // namespace

bool ReadTypedNumber(const wxString& text, double& value) {
  const size_t length = text.length();
  size_t i = 0;
  while (i < length && IsCSpace(text[i])) ++i;
  const size_t start = i;
  if (i < length && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < length && IsAsciiDigit(text[i])) ++i, ++digits;
  if (i < length && text[i] == '.') {
    ++i;
    while (i < length && IsAsciiDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < length && (text[i] == 'e' || text[i] == 'E')) {
    size_t e = i + 1;
    if (e < length && (text[e] == '+' || text[e] == '-')) ++e;
    if (e < length && IsAsciiDigit(text[e])) {
      while (e < length && IsAsciiDigit(text[e])) ++e;
      i = e;
    }
  }
  const size_t end = i;
  // After the number: at most one unit word, and nothing else.
  while (i < length && IsCSpace(text[i])) ++i;
  if (i < length && IsUnitCharacter(text[i])) {
    while (i < length && IsUnitCharacter(text[i])) ++i;
    while (i < length && IsCSpace(text[i])) ++i;
  }
  if (i != length) return false;

  std::string narrow;
  for (size_t k = start; k < end; ++k) narrow += static_cast<char>(text[k].GetValue());
  const char* first = narrow.c_str();
  if (*first == '+') ++first;
  double number = 0;
  const auto result =
      std::from_chars(first, narrow.c_str() + narrow.size(), number, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    // Too small comes out as 0 or a denormal, too large as infinity.
    CLocaleScope cLocale;
    number = std::strtod(narrow.c_str(), nullptr);
  } else if (result.ec != std::errc()) {
    return false;
  }
  if (!std::isfinite(number)) return false;
  value = number;
  return true;
}

wxString NotANumberMessage(const wxString& field, const wxString& text) {
  return "\"" + Trimmed(text) + "\" is not a number for " + field +
         ". Type one number, such as 1784.5, with \".\" as the decimal point and no "
         "thousands separator.";
}

wxString LeftOutRowsMessage(int count, const wxString& why) {
  return IntToString(count) + (count == 1 ? " row of the table was" : " rows of the table were") +
         " left out: " + why;
}

wxString FormatDouble(const wxString& format, double value) {
  CLocaleScope cLocale;
  const wxScopedCharBuffer narrowFormat = format.utf8_str();
  char buffer[512];
  const int length = std::snprintf(buffer, sizeof buffer, narrowFormat.data(), value);
  if (length < 0) return wxString();
  if (static_cast<size_t>(length) < sizeof buffer)
    return wxString::FromUTF8(buffer, static_cast<size_t>(length));
  std::vector<char> large(static_cast<size_t>(length) + 1);
  std::snprintf(large.data(), large.size(), narrowFormat.data(), value);
  return wxString::FromUTF8(large.data(), static_cast<size_t>(length));
}

wxString DoubleToString(double value) {
  // to_chars with a precision is printf "%.14g" in the "C" locale.
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 14);
  return wxString::FromAscii(buffer, static_cast<size_t>(result.ptr - buffer));
}

wxString IntToString(long value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return wxString::FromAscii(buffer, static_cast<size_t>(result.ptr - buffer));
}

wxString BoolToString(bool value) { return value ? wxString("TRUE") : wxString("FALSE"); }

bool StringToBool(const wxString& text) {
  const wxString trimmed = wxString(text).Trim(true).Trim(false);
  return trimmed.CmpNoCase("true") == 0 || trimmed.CmpNoCase("yes") == 0 || trimmed == "1";
}

wxString ReplaceSeparators(const wxString& text, const wxString& separators) {
  wxString result;
  result.reserve(text.length());
  for (const wxUniChar c : text) {
    if (separators.Find(c) == wxNOT_FOUND) {
      result += c;
      continue;
    }
    switch (c.GetValue()) {
      case '|':
        result += wxUniChar(0x00A6);
        break;
      case ',':
        result += wxUniChar(0x201A);
        break;
      case '=':
        result += wxUniChar(0xA78A);
        break;
      case ';':
        result += wxUniChar(0x037E);
        break;
      default:
        result += ' ';
        break;
    }
  }
  return result;
}

wxString RandomColourString() {
  const int red = rand() % 255;
  const int green = rand() % 255;
  const int blue = rand() % 255;
  return "rgb(" + IntToString(red) + "," + IntToString(green) + "," + IntToString(blue) + ")";
}

namespace {

// The relative luminance of an sRGB colour, 0 for black to 1 for white.
double Luminance(int red, int green, int blue) {
  auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

}  // namespace

wxString ContrastingColourString() {
  // Drawn as RandomColourString draws; a colour too light to see on white
  // (contrast below 3 to 1) is drawn again.
  for (;;) {
    const int red = rand() % 255;
    const int green = rand() % 255;
    const int blue = rand() % 255;
    if ((1.05) / (Luminance(red, green, blue) + 0.05) >= 3.0)
      return "rgb(" + IntToString(red) + "," + IntToString(green) + "," + IntToString(blue) + ")";
  }
}

wxImage CreateBlankBitmap() {
  wxImage image(100, 100, false);
  image.SetRGB(wxRect(0, 0, 100, 100), 255, 255, 255);
  return image;
}

bool WriteTextFile(const wxString& text, const wxString& path) {
  std::string bytes = EncodeUtf8(text, 2);
  bytes += "\r\n";
  return ReplaceFileContents(path, bytes.data(), bytes.size());
}

void WriteTextFileAsIs(const wxString& text, const wxString& path) {
  const std::string bytes = EncodeUtf8(text, 0);
  ReplaceFileContents(path, bytes.data(), bytes.size());
}

void WriteLog(const wxString& message) {
  const wxString path = "stravik++.log";
  wxString text;
  if (!ReadTextFile(path, text)) text.clear();
  // An old last line without an ending would otherwise run into the new one.
  if (!text.empty() && text.Last() != '\n' && text.Last() != '\r') text += "\r\n";
  const wxDateTime now = wxDateTime::Now();
  text += now.Format("%Y-%m-%d") + " " + now.Format("%H:%M:%S") + "\t" + message + "\r\n";
  const std::string bytes = EncodeUtf8(text, 0);
  // The program log is where the toolkit's log may be going: it never
  // reports into itself.
  ReplaceOptions options;
  options.quiet = true;
  ReplaceFileContents(path, bytes.data(), bytes.size(), options);
}

namespace {

class ProgramLogTarget : public wxLog {
 protected:
  void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override {
    if (level <= wxLOG_Message) WriteLog(message);
  }
};

}  // namespace

ProgramLogScope::ProgramLogScope() : previous_(wxLog::SetActiveTarget(new ProgramLogTarget)) {}

ProgramLogScope::~ProgramLogScope() { delete wxLog::SetActiveTarget(previous_); }

class LogErrorCollector::Target : public wxLog {
 public:
  wxString errors;
  wxLog* previous = nullptr;

 protected:
  void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override {
    // Anything less than an error goes where it went before.
    if (level > wxLOG_Error) {
      if (previous) previous->LogTextAtLevel(level, message);
      return;
    }
    if (!errors.empty()) errors += "\n";
    errors += message;
  }
};

LogErrorCollector::LogErrorCollector()
    : target_(new Target), previous_(wxLog::SetActiveTarget(target_)) {
  target_->previous = previous_;
}

LogErrorCollector::~LogErrorCollector() { delete wxLog::SetActiveTarget(previous_); }

wxString LogErrorCollector::Errors() const { return target_->errors; }

bool ZipFolder(const wxString& archivePath, const wxString& folder) {
  FileReplacement replacement(archivePath);
  if (!replacement.IsOk()) return false;
  wxFileOutputStream file(replacement.File());
  wxBufferedOutputStream buffered(file, kCopyBufferSize);

  wxArrayString files;
  wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);

  bool complete = true;
  std::unique_ptr<char[]> buffer(new char[kCopyBufferSize]);
  {
    wxZipOutputStream zip(buffered);
    for (const wxString& path : files) {
      wxString name = path;
      if (name.StartsWith(folder)) name.erase(0, folder.length());
      wxFile input;
      if (!input.Open(path)) {
        complete = false;
        continue;
      }
      if (!zip.PutNextEntry(name, wxDateTime::Now())) {
        complete = false;
        break;
      }
      for (;;) {
        const ssize_t got = input.Read(buffer.get(), kCopyBufferSize);
        if (got < 0) complete = false;
        if (got <= 0) break;
        zip.Write(buffer.get(), static_cast<size_t>(got));
      }
      if (!zip.IsOk()) {
        complete = false;
        break;
      }
    }
    if (!zip.Close()) complete = false;
  }
  if (!buffered.Close() || !buffered.IsOk() || !file.IsOk()) complete = false;
  // A partial archive never replaces the file that was there.
  return complete && replacement.Commit() == ReplaceStatus::Replaced;
}

namespace {

uint32_t ReadLittle(const unsigned char* p, int bytes) {
  uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | p[i];
  return value;
}

// An entry as the archive's central directory stores it.
struct StoredEntry {
  // Exactly as stored: the zip stream drops a leading "/" when it reads a
  // name, which would hide an absolute name.
  std::string name;
  uint64_t size = 0;
};

// The central directory's entries, keyed by the offset of each entry's local
// header.
std::map<wxFileOffset, StoredEntry> StoredEntries(const wxString& archivePath) {
  std::map<wxFileOffset, StoredEntry> names;
  FILE* file = std::fopen(archivePath.fn_str(), "rb");
  if (!file) return names;
  std::unique_ptr<FILE, int (*)(FILE*)> closer(file, std::fclose);
  if (std::fseek(file, 0, SEEK_END) != 0) return names;
  const long size = std::ftell(file);
  const long tailSize = std::min<long>(size, 65535 + 22);
  if (tailSize < 22 || std::fseek(file, size - tailSize, SEEK_SET) != 0) return names;
  std::vector<unsigned char> tail(static_cast<size_t>(tailSize));
  if (std::fread(tail.data(), 1, tail.size(), file) != tail.size()) return names;
  long end = tailSize - 22;
  while (end >= 0 && std::memcmp(&tail[static_cast<size_t>(end)], "PK\x05\x06", 4) != 0) --end;
  if (end < 0) return names;
  const unsigned char* record = &tail[static_cast<size_t>(end)];
  const uint32_t directorySize = ReadLittle(record + 12, 4);
  const uint32_t directoryOffset = ReadLittle(record + 16, 4);
  if (directoryOffset == 0xFFFFFFFFu ||
      static_cast<long>(directoryOffset) + static_cast<long>(directorySize) > size)
    return names;
  std::vector<unsigned char> directory(directorySize);
  if (std::fseek(file, static_cast<long>(directoryOffset), SEEK_SET) != 0 ||
      std::fread(directory.data(), 1, directory.size(), file) != directory.size())
    return names;
  size_t at = 0;
  while (at + 46 <= directory.size() && std::memcmp(&directory[at], "PK\x01\x02", 4) == 0) {
    const unsigned char* header = &directory[at];
    const size_t nameLength = ReadLittle(header + 28, 2);
    const size_t extraLength = ReadLittle(header + 30, 2);
    const size_t commentLength = ReadLittle(header + 32, 2);
    const uint32_t size = ReadLittle(header + 24, 4);
    const uint32_t localOffset = ReadLittle(header + 42, 4);
    if (at + 46 + nameLength > directory.size()) break;
    if (localOffset != 0xFFFFFFFFu)
      names[localOffset] = {std::string(reinterpret_cast<const char*>(header + 46), nameLength),
                            size};
    at += 46 + nameLength + extraLength + commentLength;
  }
  return names;
}

// An entry may only name a place below the folder it is unpacked into.
bool IsSafeEntryName(const wxString& name) {
  if (name.empty() || name[0] == '/') return false;
  int depth = 0;
  for (const wxString& part : wxSplit(name, '/', 0)) {
    if (part == "..")
      --depth;
    else if (!part.empty() && part != ".")
      ++depth;
    if (depth < 0) return false;
  }
  return true;
}

// Deflate packs a long run of one byte about a thousand to one; an entry that
// unpacks to more than that, past a few megabytes, is built to fill the disk.
constexpr uint64_t kBombRatio = 1000;
constexpr uint64_t kBombFloor = 8 << 20;

bool OutOfProportion(uint64_t size, uint64_t compressedSize) {
  return size > kBombFloor && size / kBombRatio > compressedSize;
}

}  // namespace

bool ExtractZipFiles(const wxString& archivePath, const wxString& folder) {
  std::unique_ptr<wxFFileInputStream> file;
  {
    wxLogNull quiet;
    file.reset(new wxFFileInputStream(archivePath, "rb"));
  }
  if (!file->IsOk()) {
    wxLogError("Can not open file '%s'.", archivePath);
    return false;
  }
  std::setvbuf(file->GetFile()->fp(), nullptr, _IOFBF, kCopyBufferSize);
  const std::map<wxFileOffset, StoredEntry> storedEntries = StoredEntries(archivePath);
  // The sizes the archive states must fit on the disk before anything is
  // unpacked; each entry is held to its stated size while it is written.
  uint64_t statedTotal = 0;
  for (const auto& stored : storedEntries) statedTotal += stored.second.size;
  // The folder may not exist yet: its nearest existing parent tells.
  wxString existing = folder;
  while (!existing.empty() && !wxDirExists(existing)) existing = wxPathOnly(existing);
  if (existing.empty()) existing = ".";
  wxDiskspaceSize_t freeSpace = 0;
  bool knowsSpace;
  {
    wxLogNull quiet;
    knowsSpace = wxGetDiskSpace(existing, nullptr, &freeSpace);
  }
  if (knowsSpace && wxLongLong(static_cast<wxLongLong_t>(statedTotal)) > freeSpace) {
    wxLogError("Can not unpack '%s': it needs %s bytes, more than the free space of '%s'.",
               archivePath, wxString::Format("%llu", static_cast<unsigned long long>(statedTotal)),
               folder);
    return false;
  }

  wxZipInputStream zip(*file);
  std::unique_ptr<char[]> buffer(new char[kCopyBufferSize]);
  bool allUnpacked = true;
  std::unique_ptr<wxZipEntry> entry;
  while (entry.reset(zip.GetNextEntry()), entry) {
    bool safe = IsSafeEntryName(entry->GetInternalName());
    const auto stored = storedEntries.find(entry->GetOffset());
    if (stored != storedEntries.end() && !stored->second.name.empty() &&
        stored->second.name[0] == '/')
      safe = false;
    if (!safe) {
      // Refused entries are skipped so the rest of the archive still unpacks.
      const wxString shown = stored != storedEntries.end()
                                 ? wxString(stored->second.name.c_str(), wxConvLocal)
                                 : entry->GetInternalName();
      wxLogError("Refused zip entry '%s': it names a place outside '%s'.", shown, folder);
      allUnpacked = false;
      continue;
    }
    const wxString target = folder + "/" + entry->GetName();
    if (entry->IsDir()) {
      wxFileName::Mkdir(target, 0777, wxPATH_MKDIR_FULL);
      continue;
    }
    const uint64_t compressedSize =
        entry->GetCompressedSize() > 0 ? static_cast<uint64_t>(entry->GetCompressedSize()) : 0;
    const bool sizeKnown = entry->GetSize() >= 0;
    const uint64_t statedSize = sizeKnown ? static_cast<uint64_t>(entry->GetSize()) : 0;
    const wxString bombMessage =
        "Refused zip entry '%s': it unpacks to more than a thousand times its packed size.";
    if (OutOfProportion(statedSize, compressedSize)) {
      wxLogError(bombMessage, entry->GetName());
      allUnpacked = false;
      continue;
    }
    if (!zip.OpenEntry(*entry) || !zip.CanRead()) {
      wxLogError("Can not read zip entry '%s'.", entry->GetName());
      return false;
    }
    wxFile output;
    bool created;
    {
      // A folder that cannot be made shows up as the file that cannot be created.
      wxLogNull quiet;
      const wxString parent = wxFileName(target).GetPath();
      if (!parent.empty() && !wxFileName::DirExists(parent))
        wxFileName::Mkdir(parent, 0777, wxPATH_MKDIR_FULL);
      created = output.Create(target, true);
    }
    if (!created) {
      wxLogError("Can not create file '%s'.", target);
      return false;
    }
    uint64_t written = 0;
    while (!zip.Eof()) {
      {
        // A damaged entry is reported below in our own words.
        wxLogNull quiet;
        zip.Read(buffer.get(), kCopyBufferSize);
      }
      const size_t got = zip.LastRead();
      if (got == 0) break;
      written += got;
      // Data beyond the stated size, or out of proportion, is not written on.
      const bool beyondStated = sizeKnown && written > statedSize;
      if (beyondStated || OutOfProportion(written, compressedSize)) {
        output.Close();
        wxRemoveFile(target);
        if (beyondStated)
          wxLogError("Can not read zip entry '%s'.", entry->GetName());
        else
          wxLogError(bombMessage, entry->GetName());
        return false;
      }
      if (output.Write(buffer.get(), got) != got) {
        wxLogError("Can not create file '%s'.", target);
        return false;
      }
    }
    output.Close();
    // A damaged entry (bad checksum, cut short) must not pass as unpacked.
    if (zip.GetLastError() != wxSTREAM_NO_ERROR && zip.GetLastError() != wxSTREAM_EOF) {
      wxLogError("Can not read zip entry '%s'.", entry->GetName());
      return false;
    }
  }
  return allUnpacked;
}

bool ReadTextFile(const wxString& path, wxString& text) {
  std::string bytes;
  if (!ReadFileBytes(path, bytes)) {
    text.clear();
    return false;
  }
  bool decoded = false;
  size_t bomLength = 0;
  if (StartsWith(bytes, "\xFF\xFE\0\0", 4)) {
    bomLength = 4;
    decoded = DecodeWide(bytes, 4, 4, false, text);
  } else if (StartsWith(bytes, "\0\0\xFE\xFF", 4)) {
    bomLength = 4;
    decoded = DecodeWide(bytes, 4, 4, true, text);
  } else if (StartsWith(bytes, "\xEF\xBB\xBF", 3)) {
    bomLength = 3;
    decoded = DecodeUtf8(bytes, 3, text);
  } else if (StartsWith(bytes, "\xFF\xFE", 2)) {
    bomLength = 2;
    decoded = DecodeWide(bytes, 2, 2, false, text);
  } else if (StartsWith(bytes, "\xFE\xFF", 2)) {
    bomLength = 2;
    decoded = DecodeWide(bytes, 2, 2, true, text);
  } else {
    decoded = DecodeUtf8(bytes, 0, text);
  }
  if (!decoded) DecodeLatin1(bytes, bomLength, text);
  return true;
}

wxArrayString SplitLines(const wxString& text) {
  wxArrayString lines;
  const wxStringCharType* data = text.wx_str();
  const size_t length = text.length();
  size_t start = 0;
  for (size_t i = 0; i < length; ++i) {
    const wxStringCharType c = data[i];
    if (c != '\n' && c != '\r') continue;
    lines.Add(wxString(data + start, i - start));
    if (c == '\r' && i + 1 < length && data[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < length) lines.Add(wxString(data + start, length - start));
  return lines;
}

std::vector<wxString> SplitFields(const wxString& text, wxUniChar separator) {
  std::vector<wxString> fields;
  wxString field;
  for (const wxUniChar c : text) {
    if (c == separator) {
      fields.push_back(field);
      field.clear();
    } else {
      field += c;
    }
  }
  if (!field.empty()) fields.push_back(field);
  return fields;
}

wxString Trimmed(wxString text) { return text.Trim(true).Trim(false); }

wxString RuntimePath(const wxString& relative) {
  if (relative.StartsWith("/")) return relative;
  const wxArrayString parts = wxSplit(relative, '/', 0);
  wxString resolved;
  wxString base = ".";
  for (size_t i = 0; i < parts.size(); ++i) {
    const wxString& part = parts[i];
    if (part.empty()) continue;
    const wxString exact = base + "/" + part;
    wxString found;
    if (wxFileName::Exists(exact)) {
      found = part;
    } else {
      wxDir dir(base);
      if (!dir.IsOpened()) return relative;
      wxString name;
      for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
           more; more = dir.GetNext(&name)) {
        if (name.CmpNoCase(part) == 0) {
          found = name;
          break;
        }
      }
      if (found.empty()) return relative;
    }
    base += "/" + found;
    resolved += (resolved.empty() ? "" : "/") + found;
  }
  return resolved.empty() ? relative : resolved;
}

wxString WithExtension(const wxString& path, const wxString& extension) {
  if (path.empty() || path.Right(extension.length()).Lower() == extension.Lower()) return path;
  return path + extension;
}
