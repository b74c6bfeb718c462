#pragma once
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <wx/colour.h>
#include <wx/log.h>
#include <wx/string.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BasicUI.h"

namespace testsupport {
// A fixture file below tests/data/.
wxString TestDataPath(const wxString& name);
// A file below the source runtime/ folder (tests run in a copy of it).
wxString RuntimeSourcePath(const wxString& name);

// The file's exact bytes; empty when it cannot be read.
std::string ReadBytes(const wxString& path);
// Replaces the file by exactly these bytes; a file that cannot be opened
// fails the test, since what follows would test the wrong input.
void WriteBytes(const wxString& path, const std::string& bytes);
// The same, making the folders of the path first.
void WriteBytesMakingFolders(const wxString& path, const std::string& bytes);

std::string Utf8(const wxString& text);

// What a write does to a file: a replacement gives it another inode, a
// write in place another date.
struct FileState {
  uint64_t inode = 0;
  int64_t modified = 0;  // nanoseconds
  bool operator==(const FileState& other) const {
    return inode == other.inode && modified == other.modified;
  }
};
// The regular files of a folder (not of the folders below it) by name.
std::map<std::string, FileState> FolderFiles(const wxString& folder);
// The names of the files that came, went, or were replaced or written.
std::set<std::string> ChangedFiles(const std::map<std::string, FileState>& before,
                                   const std::map<std::string, FileState>& after);

// The messages of the program log (stravik++.log in the working folder),
// without their time stamps, in order; none when there is no log.
std::vector<std::string> ProgramLogMessages();
// Removes the program log, so a test reads only its own messages.
void ClearProgramLog();

// Lets the process write files of at most `bytes` bytes while it lives, as
// a full disk would: writes beyond fail instead of raising a signal.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  sighandler_t oldHandler_;
};

// The contrast of a colour with white, from 1 (white) to 21 (black), by the
// relative luminance of sRGB: 3 is the least for a line to be seen.
inline double ContrastWithWhite(const wxColour& colour) {
  auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const double luminance = 0.2126 * linear(colour.Red()) + 0.7152 * linear(colour.Green()) +
                           0.0722 * linear(colour.Blue());
  return 1.05 / (luminance + 0.05);
}

// While it lives, the errors shown to the user (through the user services
// or the toolkit's log) are kept here instead of being shown or failing the
// test; the previous log target and services return after. Everything else
// goes on to the services installed before.
class ErrorLog : public wxLog {
 public:
  ErrorLog() : previousLog_(wxLog::SetActiveTarget(this)) {}
  ~ErrorLog() override { wxLog::SetActiveTarget(previousLog_); }
  ErrorLog(const ErrorLog&) = delete;
  ErrorLog& operator=(const ErrorLog&) = delete;
  std::vector<std::string> errors;

  // Exactly this one error; none at all when text is null.
  void ExpectOne(const char* text) const {
    if (!text) {
      EXPECT_TRUE(errors.empty()) << errors.front();
      return;
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], text);
  }
  // Exactly one error, starting with start (one that ends with a path or a
  // system's reason); none at all when start is null.
  void ExpectOneStarting(const char* start) const {
    if (!start) {
      EXPECT_TRUE(errors.empty()) << errors.front();
      return;
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind(start, 0), 0u) << errors[0];
  }

 protected:
  void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override {
    if (level <= wxLOG_Error) errors.push_back(std::string(message.utf8_str()));
  }

 private:
  wxLog* previousLog_;
  BasicUI::ErrorsRedirected redirected_{
      [this](const wxString& message) { errors.push_back(std::string(message.utf8_str())); }};
};
}  // namespace testsupport
