#include "function.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <locale.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "BasicUI.h"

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

namespace {

// The pid of a name TemporarySibling gave beside a file named base
// (base + ".~<pid>-<n>"), 0 for any other name.
long SiblingPid(const std::string& name, const std::string& base) {
  if (name.size() <= base.size() + 2 || name.compare(0, base.size(), base) != 0 ||
      name.compare(base.size(), 2, ".~") != 0)
    return 0;
  const char* p = name.c_str() + base.size() + 2;
  const char* last = name.c_str() + name.size();
  long pid = 0;
  const std::from_chars_result pidEnd = std::from_chars(p, last, pid);
  if (pidEnd.ec != std::errc() || pidEnd.ptr == p ||
      !std::isdigit(static_cast<unsigned char>(*p)) || pidEnd.ptr >= last || *pidEnd.ptr != '-' ||
      pid <= 0 || pid > INT_MAX)
    return 0;
  const char* count = pidEnd.ptr + 1;
  if (count >= last) return 0;
  for (const char* c = count; c < last; ++c)
    if (!std::isdigit(static_cast<unsigned char>(*c))) return 0;
  return pid;
}

bool IsProcessAlive(long pid) {
  if (pid == static_cast<long>(getpid())) return true;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

}  // namespace

int RemoveStaleTemporarySiblings(const wxString& path) {
  const std::string native = Native(path);
  const size_t slash = native.rfind('/');
  const std::string folder =
      slash == std::string::npos ? "." : (slash == 0 ? "/" : native.substr(0, slash));
  const std::string base = slash == std::string::npos ? native : native.substr(slash + 1);
  if (base.empty()) return 0;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return 0;
  int removed = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    const long pid = SiblingPid(name, base);
    // A writer that still runs, here or in another process, keeps its file.
    if (pid == 0 || IsProcessAlive(pid)) continue;
    const std::string full = folder + "/" + name;
    struct stat info;
    if (::lstat(full.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (::unlink(full.c_str()) == 0) ++removed;
  }
  ::closedir(dir);
  return removed;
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
    BasicUI::ShowError(wxString::Format("%s.", message));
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

// Reads at most limit bytes; tooLarge tells a file that holds more.
bool ReadFileBytes(const wxString& path, std::string& bytes,
                   size_t limit = std::numeric_limits<size_t>::max(), bool* tooLarge = nullptr) {
  if (tooLarge) *tooLarge = false;
  bytes.clear();
  FILE* file = std::fopen(path.fn_str(), "rb");
  if (!file) return false;
  std::unique_ptr<FILE, int (*)(FILE*)> closer(file, std::fclose);
  struct stat info;
  if (fstat(fileno(file), &info) != 0 || S_ISDIR(info.st_mode)) return false;
  const uint64_t stated = S_ISREG(info.st_mode) && info.st_size > 0 ? info.st_size : 0;
  const auto refuse = [&] {
    bytes = std::string();
    if (tooLarge) *tooLarge = true;
    return false;
  };
  if (stated > limit) return refuse();
  // Read straight into the text; one byte past the stated size shows the
  // end, and a file that grows or states no size is held to the limit too.
  const size_t most = limit == std::numeric_limits<size_t>::max() ? limit : limit + 1;
  bytes.resize(std::min<uint64_t>(stated + 1, most));
  size_t used = 0;
  for (;;) {
    if (used == bytes.size()) {
      if (used >= most) return refuse();
      bytes.resize(used + std::min(most - used, std::max<size_t>(used, 1 << 16)));
    }
    const size_t got = std::fread(&bytes[used], 1, bytes.size() - used, file);
    used += got;
    if (got == 0) break;
  }
  if (used > limit) return refuse();
  bytes.resize(used);
  return !std::ferror(file);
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

// The length of the UTF-8 sequence starting at p, 0 when it is not one the
// program accepts: overlong forms, surrogates and codes above U+10FFFF are
// refused, since no wide string holding them can be written back.
size_t Utf8Sequence(const unsigned char* p, const unsigned char* end, unsigned& code) {
  const unsigned lead = *p;
  if (lead < 0x80) {
    code = lead;
    return 1;
  }
  size_t extra;
  unsigned minimum;
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1, code = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2, code = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3, code = lead & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  if (static_cast<size_t>(end - p) <= extra) return 0;
  for (size_t i = 1; i <= extra; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 0;
    code = (code << 6) | (p[i] & 0x3F);
  }
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return extra + 1;
}

bool IsValidUtf8(const char* data, size_t length) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(data);
  const unsigned char* const end = p + length;
  unsigned code;
  while (p < end) {
    // Plain ASCII, the common case, eight bytes at a time.
    if (end - p >= 8) {
      uint64_t word;
      std::memcpy(&word, p, 8);
      if ((word & 0x8080808080808080ull) == 0) {
        p += 8;
        continue;
      }
    }
    if (*p < 0x80) {
      ++p;
      continue;
    }
    const size_t length = Utf8Sequence(p, end, code);
    if (length == 0) return false;
    p += length;
  }
  return true;
}

bool DecodeUtf8(const char* data, size_t length, wxString& text) {
  text.clear();
  text.reserve(length);
  WideAppender out(text);
  const unsigned char* p = reinterpret_cast<const unsigned char*>(data);
  const unsigned char* const end = p + length;
  unsigned code;
  while (p < end) {
    const size_t sequence = Utf8Sequence(p, end, code);
    if (sequence == 0) return false;
    out.Add(static_cast<wchar_t>(code));
    p += sequence;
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

void DecodeLatin1(const char* data, size_t length, wxString& text) {
  text.clear();
  text.reserve(length);
  WideAppender out(text);
  for (size_t i = 0; i < length; ++i)
    out.Add(static_cast<wchar_t>(static_cast<unsigned char>(data[i])));
}

// ISO 8859-1 bytes as UTF-8.
std::string Latin1ToUtf8(const char* data, size_t length) {
  std::string utf8;
  utf8.reserve(length + length / 8);
  for (size_t i = 0; i < length; ++i) {
    const unsigned char c = static_cast<unsigned char>(data[i]);
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else {
      utf8 += static_cast<char>(0xC0 | (c >> 6));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return utf8;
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

// The tests of a typed number, on code points.

// Bytes that are no UTF-8 the program reads (a stray or cut-off sequence, an
// overlong form, a surrogate): one code that nothing in a number takes, so
// raw bytes read no more loosely than their decoded text.
constexpr unsigned kNotUtf8 = 0xFFFFFFFF;

bool IsSpaceCode(unsigned c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool IsDigitCode(unsigned c) { return c - '0' < 10u; }

// Letters and the marks units are written with ("ft", "m", "in", 7", 10%,
// "°"): never a digit, a sign, a separator or a point.
bool IsUnitCode(unsigned c) {
  if (c == kNotUtf8) return false;
  if (c >= 0x80) return !wxIsspace(wxUniChar(c)) && c != 0xA0 && c != 0x202F;
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '"' || c == '\'' || c == '%' ||
         c == '/';
}

// The code points of a text, one at a time, from a string or from UTF-8
// bytes.
class TextCursor {
 public:
  TextCursor(wxString::const_iterator at, wxString::const_iterator end) : at_(at), end_(end) {}
  bool AtEnd() const { return at_ == end_; }
  unsigned Get() const { return static_cast<unsigned>((*at_).GetValue()); }
  void Next() { ++at_; }

 private:
  wxString::const_iterator at_;
  wxString::const_iterator end_;
};

class Utf8Cursor {
 public:
  Utf8Cursor(const char* at, const char* end) : at_(at), end_(end) {}
  bool AtEnd() const { return at_ >= end_; }
  unsigned Get() const {
    const unsigned char lead = static_cast<unsigned char>(*at_);
    if (lead < 0x80) return lead;
    unsigned code = 0;
    return Sequence(code) > 0 ? code : kNotUtf8;
  }
  void Next() {
    if (static_cast<unsigned char>(*at_) < 0x80) {
      ++at_;
      return;
    }
    unsigned code = 0;
    at_ += std::max<size_t>(1, Sequence(code));
  }

 private:
  size_t Sequence(unsigned& code) const {
    return Utf8Sequence(reinterpret_cast<const unsigned char*>(at_),
                        reinterpret_cast<const unsigned char*>(end_), code);
  }

  const char* at_;
  const char* end_;
};

template <typename Cursor>
bool ReadTypedNumberAt(Cursor at, double* value) {
  const Cursor start = at;
  while (!at.AtEnd() && IsSpaceCode(at.Get())) at.Next();
  // The number's characters, all of them ASCII.
  std::string narrow;
  // Only a number whose value is asked for keeps its characters.
  const bool keep = value != nullptr;
  const auto take = [&narrow, keep](Cursor& from) {
    if (keep) narrow += static_cast<char>(from.Get());
    from.Next();
  };
  if (!at.AtEnd() && (at.Get() == '+' || at.Get() == '-')) take(at);
  size_t digits = 0;
  bool zeros = true;
  while (!at.AtEnd() && IsDigitCode(at.Get())) {
    zeros = zeros && at.Get() == '0';
    take(at);
    ++digits;
  }
  // "0xFF" is a number in hexadecimal, which a typed number never is, not 0
  // followed by a unit word.
  if (digits > 0 && zeros && !at.AtEnd() && (at.Get() == 'x' || at.Get() == 'X')) return false;
  // Below 10 to the power of 300 a number is finite whatever its digits.
  long magnitude = static_cast<long>(digits);
  if (!at.AtEnd() && at.Get() == '.') {
    take(at);
    while (!at.AtEnd() && IsDigitCode(at.Get())) take(at), ++digits;
  }
  if (digits == 0) return false;
  if (!at.AtEnd() && (at.Get() == 'e' || at.Get() == 'E')) {
    Cursor exponent = at;
    const size_t mantissa = narrow.size();
    take(exponent);
    bool negative = false;
    if (!exponent.AtEnd() && (exponent.Get() == '+' || exponent.Get() == '-')) {
      negative = exponent.Get() == '-';
      take(exponent);
    }
    if (!exponent.AtEnd() && IsDigitCode(exponent.Get())) {
      long power = 0;
      while (!exponent.AtEnd() && IsDigitCode(exponent.Get())) {
        power = std::min(100000L, power * 10 + static_cast<long>(exponent.Get() - '0'));
        take(exponent);
      }
      magnitude += negative ? -power : power;
      at = exponent;
    } else {
      narrow.resize(mantissa);
    }
  }
  // After the number: at most one unit word, and nothing else.
  while (!at.AtEnd() && IsSpaceCode(at.Get())) at.Next();
  if (!at.AtEnd() && IsUnitCode(at.Get())) {
    while (!at.AtEnd() && IsUnitCode(at.Get())) at.Next();
    while (!at.AtEnd() && IsSpaceCode(at.Get())) at.Next();
  }
  if (!at.AtEnd()) return false;
  if (!value) {
    // Only a number that may lie beyond the range is read to tell.
    double unused = 0;
    return magnitude < 300 || ReadTypedNumberAt(start, &unused);
  }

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
  if (value) *value = number;
  return true;
}

}  // namespace

bool ReadTypedNumber(const wxString& text, double& value) {
  return ReadTypedNumberAt(TextCursor(text.begin(), text.end()), &value);
}

bool ReadTypedNumber(const char* data, size_t length, double& value) {
  return ReadTypedNumberAt(Utf8Cursor(data, data + length), &value);
}

bool IsTypedNumber(const char* data, size_t length) {
  // Most cells are plain decimals ("1234.56"): those pass without the
  // general reading, which takes every other text.
  const char* p = data;
  const char* const end = data + length;
  while (p < end && IsSpaceCode(static_cast<unsigned char>(*p))) ++p;
  if (p < end && (*p == '+' || *p == '-')) ++p;
  size_t digits = 0;
  while (p < end && IsDigitCode(static_cast<unsigned char>(*p))) ++p, ++digits;
  const bool small = digits < 300;
  if (p < end && *p == '.') {
    ++p;
    while (p < end && IsDigitCode(static_cast<unsigned char>(*p))) ++p, ++digits;
  }
  while (p < end && IsSpaceCode(static_cast<unsigned char>(*p))) ++p;
  if (p == end && digits > 0 && small) return true;
  return ReadTypedNumberAt(Utf8Cursor(data, end), nullptr);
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

namespace {

wxString HoldsAtMost(const wxString& holder, size_t limit, const wxString& things) {
  return holder + " holds at most " + IntToString(static_cast<long>(limit)) + " " + things;
}

}  // namespace

wxString ListFullMessage(const wxString& holder, size_t limit, const wxString& things) {
  return HoldsAtMost(holder, limit, things) + ": delete one before adding another.";
}

wxString ImportPastLimitMessage(const wxString& holder, size_t limit, const wxString& things,
                                size_t wanted) {
  return HoldsAtMost(holder, limit, things) + "; this table would make them " +
         IntToString(static_cast<long>(wanted)) + ". Nothing was imported.";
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

double InterpolateBetween(double x, double x0, double x1, double y0, double y1) {
  if (!(x0 < x1) || !(x > x0) || y0 == y1) return y0;
  if (!(x < x1)) return y1;
  const double span = x1 - x0;
  // Halves keep the span of keys near the limit of a double finite.
  const double t =
      std::isfinite(span) ? (x - x0) / span : (x * 0.5 - x0 * 0.5) / (x1 * 0.5 - x0 * 0.5);
  const double rise = y1 - y0;
  // Where the rise overflows the values have opposite signs, and the
  // weighted sum of the two cannot.
  const double y = std::isfinite(rise) ? y0 + t * rise : y0 * (1 - t) + y1 * t;
  return std::clamp(y, std::min(y0, y1), std::max(y0, y1));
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

wxImage CreateBlankImage() {
  wxImage image(100, 100, false);
  image.SetRGB(wxRect(0, 0, 100, 100), 255, 255, 255);
  return image;
}

std::string TextFileBytes(const wxString& text) {
  std::string bytes = EncodeUtf8(text, 2);
  bytes += "\r\n";
  return bytes;
}

bool WriteTextFile(const wxString& text, const wxString& path) {
  const std::string bytes = TextFileBytes(text);
  return ReplaceFileContents(path, bytes.data(), bytes.size());
}

bool WriteTextBytes(std::string utf8, const wxString& path) {
  utf8 += "\r\n";
  return ReplaceFileContents(path, utf8.data(), utf8.size());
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

ProgramLogScope::ProgramLogScope()
    : previous_(wxLog::SetActiveTarget(new ProgramLogTarget)),
      errors_(std::make_unique<BasicUI::ErrorsRedirected>(WriteLog)) {}

ProgramLogScope::~ProgramLogScope() {
  errors_.reset();
  delete wxLog::SetActiveTarget(previous_);
}

class LogErrorCollector::Target : public wxLog {
 public:
  wxString errors;
  wxLog* previous = nullptr;

  void Keep(const wxString& message) {
    if (!errors.empty()) errors += "\n";
    errors += message;
  }

 protected:
  void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override {
    // Anything less than an error goes where it went before.
    if (level > wxLOG_Error) {
      if (previous) previous->LogTextAtLevel(level, message);
      return;
    }
    Keep(message);
  }
};

LogErrorCollector::LogErrorCollector()
    : target_(new Target),
      previous_(wxLog::SetActiveTarget(target_)),
      errors_(std::make_unique<BasicUI::ErrorsRedirected>(
          [target = target_](const wxString& message) { target->Keep(message); })) {
  target_->previous = previous_;
}

LogErrorCollector::~LogErrorCollector() {
  errors_.reset();
  delete wxLog::SetActiveTarget(previous_);
}

wxString LogErrorCollector::Errors() const { return target_->errors; }

namespace {

// How a file's bytes are text: the byte-order mark (UTF-32, UTF-8 or UTF-16
// in either order) and its length.
struct TextEncoding {
  size_t bom = 0;
  size_t unit = 1;  // 2 or 4 for the wide encodings
  bool bigEndian = false;
};

TextEncoding DetectEncoding(const std::string& bytes) {
  if (StartsWith(bytes, "\xFF\xFE\0\0", 4)) return {4, 4, false};
  if (StartsWith(bytes, "\0\0\xFE\xFF", 4)) return {4, 4, true};
  if (StartsWith(bytes, "\xEF\xBB\xBF", 3)) return {3, 1, false};
  if (StartsWith(bytes, "\xFF\xFE", 2)) return {2, 2, false};
  if (StartsWith(bytes, "\xFE\xFF", 2)) return {2, 2, true};
  return {};
}

// The bytes after the mark as text in the detected encoding; ISO 8859-1
// where they do not decode.
void DecodeFileText(const std::string& bytes, const TextEncoding& encoding, wxString& text) {
  const char* data = bytes.data() + encoding.bom;
  const size_t length = bytes.size() - encoding.bom;
  const bool decoded =
      encoding.unit == 1 ? DecodeUtf8(data, length, text)
                         : DecodeWide(bytes, encoding.bom, encoding.unit, encoding.bigEndian, text);
  if (!decoded) DecodeLatin1(data, length, text);
}

bool IsLineEndByte(char c) { return c == '\n' || c == '\r'; }

// The 1-based number of the first line longer than maxLine bytes, 0 when
// there is none.
size_t FirstLongLine(const std::string& text, size_t maxLine) {
  size_t line = 1;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && !IsLineEndByte(text[i])) continue;
    if (i - start > maxLine) return line;
    if (i < text.size() && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
    ++line;
  }
  return 0;
}

}  // namespace

wxString DecodeText(const char* data, size_t length) {
  wxString text;
  if (!DecodeUtf8(data, length, text)) DecodeLatin1(data, length, text);
  return text;
}

std::string EncodeText(const wxString& text) { return EncodeUtf8(text, 0); }

bool ReadTextFile(const wxString& path, wxString& text) {
  // A file larger than memory is as unreadable as a missing one: its reader
  // says so, and the program goes on.
  try {
    std::string bytes;
    if (ReadFileBytes(path, bytes)) {
      DecodeFileText(bytes, DetectEncoding(bytes), text);
      return true;
    }
  } catch (const std::bad_alloc&) {
  }
  text = wxString();
  return false;
}

void DecodeFileBytes(const std::string& bytes, wxString& text) {
  DecodeFileText(bytes, DetectEncoding(bytes), text);
}

namespace {

// The file's bytes, in any encoding ReadTextFile reads, turned into UTF-8 in
// place; valid UTF-8 is kept as it stands, with no second copy.
void FileBytesToUtf8(std::string& bytes) {
  const TextEncoding encoding = DetectEncoding(bytes);
  if (encoding.unit == 1 && IsValidUtf8(bytes.data() + encoding.bom, bytes.size() - encoding.bom)) {
    bytes.erase(0, encoding.bom);
  } else if (encoding.unit == 1) {
    bytes = Latin1ToUtf8(bytes.data() + encoding.bom, bytes.size() - encoding.bom);
  } else {
    wxString text;
    DecodeFileText(bytes, encoding, text);
    bytes = EncodeUtf8(text, 0);
  }
}

}  // namespace

bool ReadTextFileUtf8(const wxString& path, std::string& utf8, size_t maxBytes, bool* tooLarge) {
  try {
    if (ReadFileBytes(path, utf8, maxBytes, tooLarge)) {
      FileBytesToUtf8(utf8);
      return true;
    }
  } catch (const std::bad_alloc&) {
  }
  utf8 = std::string();
  return false;
}

namespace {

// The file's bytes turned into UTF-8 in place and checked for a line longer
// than maxLine; name stands for the file in the message.
TextRead CheckedUtf8(std::string& utf8, const wxString& name, size_t maxLine) {
  try {
    FileBytesToUtf8(utf8);
  } catch (const std::bad_alloc&) {
    utf8 = std::string();
    return TextRead::Unreadable;
  }
  const size_t longLine = FirstLongLine(utf8, maxLine);
  if (longLine == 0) return TextRead::Read;
  BasicUI::ShowError(wxString::Format(
      "Can not read '%s': line %s is longer than %s bytes, more than any file of the "
      "program holds.",
      name, IntToString(static_cast<long>(longLine)), IntToString(static_cast<long>(maxLine))));
  utf8.clear();
  return TextRead::LineTooLong;
}

TextRead VisitLines(std::string& utf8, const wxString& name,
                    const std::function<bool(const wxString&)>& visit, size_t maxLine,
                    LongLines longLines) {
  const bool skip = longLines == LongLines::Skip;
  const TextRead read = CheckedUtf8(utf8, name, skip ? static_cast<size_t>(-1) : maxLine);
  if (read != TextRead::Read) return read;
  size_t skipped = 0;
  // False once visit asks to stop.
  auto take = [&](size_t start, size_t end) {
    if (end - start > maxLine) {
      ++skipped;
      return true;
    }
    return visit(DecodeText(utf8.data() + start, end - start));
  };
  size_t start = 0;
  const size_t length = utf8.size();
  bool more = true;
  for (size_t i = 0; i < length && more; ++i) {
    if (!IsLineEndByte(utf8[i])) continue;
    more = take(start, i);
    if (utf8[i] == '\r' && i + 1 < length && utf8[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (more && start < length) take(start, length);
  if (skipped > 0)
    BasicUI::ShowError(wxString::Format(
        "Left out of '%s': %s line(s) longer than %s bytes, more than any file of the "
        "program holds.",
        name, IntToString(static_cast<long>(skipped)), IntToString(static_cast<long>(maxLine))));
  return read;
}

}  // namespace

TextRead ReadTextUtf8(const wxString& path, std::string& utf8, size_t maxLine) {
  utf8.clear();
  try {
    if (!ReadFileBytes(path, utf8)) return TextRead::Unreadable;
  } catch (const std::bad_alloc&) {
    utf8 = std::string();
    return TextRead::Unreadable;
  }
  return CheckedUtf8(utf8, path, maxLine);
}

TextRead ReadTextLines(const wxString& path, const std::function<bool(const wxString&)>& visit,
                       size_t maxLine, LongLines longLines) {
  std::string utf8;
  try {
    if (!ReadFileBytes(path, utf8)) return TextRead::Unreadable;
  } catch (const std::bad_alloc&) {
    return TextRead::Unreadable;
  }
  return VisitLines(utf8, path, visit, maxLine, longLines);
}

TextRead ReadTextLinesOf(std::string bytes, const wxString& name,
                         const std::function<bool(const wxString&)>& visit, size_t maxLine,
                         LongLines longLines) {
  return VisitLines(bytes, name, visit, maxLine, longLines);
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

std::vector<wxString> SplitFields(const wxString& text, wxUniChar separator, size_t maxFields) {
  std::vector<wxString> fields;
  if (maxFields == 0) return fields;
  // Each field is cut out whole: a well-tops line holds tens of thousands.
  const wxStringCharType* data = text.wx_str();
  const size_t length = text.length();
  const auto mark = static_cast<wxStringCharType>(separator.GetValue());
  size_t start = 0;
  for (size_t i = 0; i < length; ++i) {
    if (data[i] != mark) continue;
    fields.emplace_back(data + start, i - start);
    start = i + 1;
    if (fields.size() == maxFields) return fields;
  }
  if (start < length) fields.emplace_back(data + start, length - start);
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
