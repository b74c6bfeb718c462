// Reading and writing the program's text files: the one file replacement
// every writer goes through, the one text decoder, and the line readers
// with their bounds.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class wxFile;

// The bytes WriteTextFile writes: the text in UTF-8 and a final CR LF.
std::string TextFileBytes(const wxString& text);
// False when the file could not be written; the old file then stays whole.
bool WriteTextFile(const wxString& text, const wxString& path);
// The same for a text already in UTF-8.
bool WriteTextBytes(std::string utf8, const wxString& path);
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
  // shows the user an error naming the target file.
  bool quiet = false;
};

// The one way every writer replaces a file: the new file is created beside
// the target, written, flushed to disk and renamed over the target in one
// step, so a failed or cut-off write leaves the old file whole. A file that
// cannot be created, written or put in the target's place is reported as an
// error shown to the user naming the target, unless options.quiet. Write
// into File(), then Commit(); without a successful Commit the new file is
// removed again.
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
  const wxString& TargetPath() const { return path_; }
  ReplaceStatus Commit();
  // Reports that the target could not be written (see quiet).
  void ReportWriteFailure(int error = 0) const;
  // The last failure as the user would be told it, naming the target and
  // the system's reason; empty while none happened.
  const wxString& FailureText() const { return failure_; }
  const wxString& BackupPath() const { return backup_; }

 private:
  ReplaceStatus Fail(const wxString& what, int error) const;

  mutable wxString failure_;
  wxString path_;
  wxString temporary_;
  wxString backup_;
  bool quiet_ = false;
  std::unique_ptr<wxFile> file_;
  bool created_ = false;
  bool committed_ = false;
  int createError_ = 0;
};

// Several files replaced as one: each new file is written beside its target
// first (Add), and Commit puts them in place in the order added, the target
// of a Remove taken away among them. Each replaced or removed file keeps its
// old content under a second name (FileReplacement's backup) until the last
// is done, so a failure part way puts every one of them back. Nothing is
// shown to the user: FailureText names the file and the reason.
class FileSetReplacement {
 public:
  FileSetReplacement() = default;
  ~FileSetReplacement();
  FileSetReplacement(const FileSetReplacement&) = delete;
  FileSetReplacement& operator=(const FileSetReplacement&) = delete;

  // The bytes as the new content of target; false when they could not be
  // written whole.
  bool Add(const wxString& target, const char* data, size_t size);
  // Target goes with the others (nothing happens where there is no file).
  void Remove(const wxString& target);
  // The targets, in the order they are put in place.
  std::vector<wxString> Targets() const;
  bool Empty() const { return files_.empty(); }
  // False, every target as it was, when any could not be put in place.
  bool Commit();
  const wxString& FailureText() const { return failure_; }

 private:
  struct File {
    wxString target;
    std::unique_ptr<FileReplacement> replacement;  // none: removed
  };
  std::vector<File> files_;
  wxString failure_;
};

// One file replaced at once: write fills the new file and returns false when
// it failed.
ReplaceStatus ReplaceFile(const wxString& path, const std::function<bool(wxFile& file)>& write,
                          const ReplaceOptions& options = ReplaceOptions());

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
// Takes one line of a text file; false stops the reading.
using TextLineVisitor = std::function<bool(const wxString&)>;

// The file's text as ReadTextFile decodes it, in UTF-8. A file with a line
// longer than maxLine bytes is refused (LineTooLong) with an error shown to
// the user naming the file and the line.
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
// The same over a file's bytes already in memory (an archive's entry); name
// stands for the file in the messages.
TextRead ReadTextLinesOf(std::string bytes, const wxString& name,
                         const std::function<bool(const wxString&)>& visit,
                         size_t maxLine = kMaxTextLine, LongLines longLines = LongLines::Refuse);
