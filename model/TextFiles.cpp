#include "TextFiles.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/file.h>
#include <wx/filename.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string>

#include "BasicUI.h"
#include "HelperInternals.h"
#include "Numbers.h"
#include "TextHelpers.h"

using internals::DecodeLatin1;
using internals::DecodeUtf8;
using internals::EncodeUtf8;
using internals::ReplaceFileContents;
using internals::Utf8Sequence;
using internals::WideAppender;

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
  wxString message = what + " \"" + path_ + "\"";
  if (error != 0) message += ": " + wxString(std::strerror(error));
  failure_ = wxString::Format("%s.", message);
  if (!quiet_) BasicUI::ShowError(failure_);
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

FileSetReplacement::~FileSetReplacement() = default;

bool FileSetReplacement::Add(const wxString& target, const char* data, size_t size) {
  ReplaceOptions options;
  options.quiet = true;
  options.backup = TemporarySibling(target);
  auto replacement = std::make_unique<FileReplacement>(target, options);
  if (!replacement->IsOk()) {
    failure_ = replacement->FailureText();
    return false;
  }
  // Written straight to the descriptor: the toolkit's own write would tell
  // the user of a full disk in its words, naming no file.
  const int fd = replacement->File().fd();
  for (size_t done = 0; done < size;) {
    const ssize_t wrote = ::write(fd, data + done, size - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      replacement->ReportWriteFailure(wrote < 0 ? errno : ENOSPC);
      failure_ = replacement->FailureText();
      return false;
    }
    done += static_cast<size_t>(wrote);
  }
  files_.push_back({target, std::move(replacement)});
  return true;
}

void FileSetReplacement::Remove(const wxString& target) { files_.push_back({target, nullptr}); }

std::vector<wxString> FileSetReplacement::Targets() const {
  std::vector<wxString> targets;
  for (const File& file : files_) targets.push_back(file.target);
  return targets;
}

bool FileSetReplacement::Commit() {
  // A rename cannot put a file in a folder's place: found before any file
  // is replaced, so the set is not left half new.
  for (const File& file : files_) {
    struct stat info;
    if (::lstat(Native(file.target).c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
      failure_ = wxString::Format("Cannot replace \"%s\": it is a folder.", file.target);
      return false;
    }
  }
  struct Done {
    wxString target;
    wxString backup;  // empty when there was no file
  };
  std::vector<Done> done;
  bool ok = true;
  for (File& file : files_) {
    struct stat info;
    const bool hadFile = ::lstat(Native(file.target).c_str(), &info) == 0 && S_ISREG(info.st_mode);
    if (file.replacement) {
      // The replacement keeps the old file under its backup name.
      if (file.replacement->Commit() != ReplaceStatus::Replaced) {
        failure_ = file.replacement->FailureText();
        // The old file may keep a second name, or have moved there.
        const std::string backup = Native(file.replacement->BackupPath());
        struct stat kept;
        if (hadFile && ::lstat(backup.c_str(), &kept) == 0) {
          if (::lstat(Native(file.target).c_str(), &kept) == 0)
            ::unlink(backup.c_str());
          else
            ::rename(backup.c_str(), Native(file.target).c_str());
        }
        ok = false;
        break;
      }
      done.push_back({file.target, hadFile ? file.replacement->BackupPath() : wxString()});
      continue;
    }
    if (!hadFile) continue;
    const wxString backup = TemporarySibling(file.target);
    const std::string target = Native(file.target);
    // A second name keeps the old file; without hard links it moves there.
    const bool linked = ::link(target.c_str(), Native(backup).c_str()) == 0;
    if (!linked && ::rename(target.c_str(), Native(backup).c_str()) != 0) {
      failure_ =
          wxString::Format("Cannot remove the file \"%s\": %s.", file.target, std::strerror(errno));
      ok = false;
      break;
    }
    if (linked && ::unlink(target.c_str()) != 0) {
      failure_ =
          wxString::Format("Cannot remove the file \"%s\": %s.", file.target, std::strerror(errno));
      ::unlink(Native(backup).c_str());
      ok = false;
      break;
    }
    done.push_back({file.target, backup});
  }
  for (auto it = done.rbegin(); it != done.rend(); ++it) {
    const std::string target = Native(it->target);
    const std::string backup = Native(it->backup);
    if (!ok) {
      const bool putBack = it->backup.empty() ? ::unlink(target.c_str()) == 0
                                              : ::rename(backup.c_str(), target.c_str()) == 0;
      if (!putBack) {
        failure_ += wxString::Format(" Cannot put back the previous file \"%s\": %s.", it->target,
                                     std::strerror(errno));
        continue;
      }
    }
    // A rename onto another name of the same file leaves both names.
    if (!it->backup.empty()) ::unlink(backup.c_str());
  }
  files_.clear();
  return ok;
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

namespace internals {

bool ReplaceFileContents(const wxString& path, const char* data, size_t size,
                         const ReplaceOptions& options) {
  return ReplaceFile(
             path, [&](wxFile& file) { return file.Write(data, size) == size; }, options) ==
         ReplaceStatus::Replaced;
}

}  // namespace internals

namespace {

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

}  // namespace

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
