/*
 * Implements the byte and folder helpers of the test support, and reads or clears the program log.
 * FolderFiles takes a snapshot of a folder's regular files by inode and modification time, and
 * ChangedFiles compares a snapshot taken before an action with one taken after it, so a test sees
 * which files a save created, removed, replaced or wrote in place. The program log is found by a
 * relative name, so these calls act on whatever the current working folder is.
 */
#include "TestSupport.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <fstream>
#include <iterator>

#include "function.h"

namespace testsupport {

// Standard streams rather than wxFFile: a missing file must not log an error
// into a test that collects them.
std::string ReadBytes(const wxString& path) {
  std::ifstream in(path.fn_str(), std::ios::binary);
  // The range constructor reads to the end of the stream; a stream that failed to open gives an
  // empty string at once.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::map<std::string, FileState> FolderFiles(const wxString& folder) {
  std::map<std::string, FileState> files;
  DIR* dir = ::opendir(folder.fn_str());
  if (!dir) return files;
  while (const dirent* entry = ::readdir(dir)) {
    struct stat info;
    const std::string path = std::string(folder.fn_str()) + "/" + entry->d_name;
    // lstat does not follow a symbolic link, so links are skipped just like folders, "." and "..".
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    // Seconds and nanoseconds are joined into one count: 5 s and 20 ns give 5000000020, so two
    // writes in the same second still differ.
    files[entry->d_name] = {
        static_cast<uint64_t>(info.st_ino),
        static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
  }
  ::closedir(dir);
  return files;
}

std::set<std::string> ChangedFiles(const std::map<std::string, FileState>& before,
                                   const std::map<std::string, FileState>& after) {
  std::set<std::string> changed;
  for (const auto& [name, state] : before) {
    const auto now = after.find(name);
    // A name gone from after, or one whose inode or time differs, counts as changed; the loop
    // below adds names found only in after.
    if (now == after.end() || !(now->second == state)) changed.insert(name);
  }
  for (const auto& [name, state] : after)
    if (before.count(name) == 0) changed.insert(name);
  return changed;
}

void WriteBytes(const wxString& path, const std::string& bytes) {
  std::ofstream out(path.fn_str(), std::ios::binary);
  // ASSERT_TRUE only returns from WriteBytes, and nothing is written; the caller goes on.
  ASSERT_TRUE(out.is_open()) << "cannot write " << path;
  out << bytes;
}

void WriteBytesMakingFolders(const wxString& path, const std::string& bytes) {
  const wxString parent = wxFileName(path).GetPath();
  if (!parent.empty()) wxFileName::Mkdir(parent, 0777, wxPATH_MKDIR_FULL);
  WriteBytes(path, bytes);
}

std::string Utf8(const wxString& text) { return std::string(text.utf8_str()); }

std::vector<std::string> ProgramLogMessages() {
  std::vector<std::string> messages;
  wxString text;
  if (!ReadTextFile("stravik++.log", text)) return messages;
  // Only the text after each line's first tab is kept; a line with no tab gives an empty message.
  for (const wxString& line : SplitLines(text)) messages.push_back(Utf8(line.AfterFirst('\t')));
  return messages;
}

void ClearProgramLog() {
  if (wxFileExists("stravik++.log")) wxRemoveFile("stravik++.log");
}

}  // namespace testsupport
