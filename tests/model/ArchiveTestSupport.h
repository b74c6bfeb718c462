// Helpers shared by the project archive tests.
#pragma once

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "RecordingProgress.h"
#include "TestSupport.h"

namespace archivetest {

using testsupport::ReadBytes;
using testsupport::RecordingProgress;
using testsupport::Utf8;
using testsupport::WriteBytes;
using testsupport::WriteBytesMakingFolders;

inline std::set<std::string> EntryNames(const wxString& archive) {
  std::set<std::string> names;
  wxFFileInputStream file(archive);
  wxZipInputStream zip(file);
  std::unique_ptr<wxZipEntry> entry;
  while (entry.reset(zip.GetNextEntry()), entry) names.insert(Utf8(entry->GetInternalName()));
  return names;
}

// Every file and folder below a folder, as paths relative to it.
inline std::set<std::string> TreeBelow(const wxString& folder) {
  std::set<std::string> found;
  wxDir dir(folder);
  if (!dir.IsOpened()) return found;
  wxString name;
  for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
       more; more = dir.GetNext(&name)) {
    found.insert(Utf8(name));
    if (wxDirExists(folder + "/" + name))
      for (const std::string& below : TreeBelow(folder + "/" + name))
        found.insert(Utf8(name) + "/" + below);
  }
  return found;
}

inline bool UnzipAccepts(const wxString& archive) {
  const std::string command = "unzip -tqq '" + std::string(archive.fn_str()) + "' >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

// Writes a zip whose entries carry exactly the given names; a name ending in
// "/" is a folder entry. The zip stream strips a leading "/", so such names go
// in with a stand-in and are patched.
inline void WriteZip(const wxString& path,
                     const std::vector<std::pair<std::string, std::string>>& entries) {
  std::vector<std::pair<std::string, std::string>> patches;
  {
    wxFFileOutputStream file(path, "wb");
    wxZipOutputStream zip(file);
    for (const auto& [name, data] : entries) {
      std::string stored = name;
      if (!stored.empty() && stored[0] == '/') {
        stored[0] = '_';
        patches.emplace_back(stored, name);
      }
      if (!stored.empty() && stored.back() == '/') {
        zip.PutNextDirEntry(wxString::FromUTF8(stored.c_str()));
        continue;
      }
      zip.PutNextEntry(wxString::FromUTF8(stored.c_str()));
      zip.Write(data.data(), data.size());
    }
  }
  std::string bytes = ReadBytes(path);
  for (const auto& [from, to] : patches)
    for (size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + 1))
      bytes.replace(at, from.size(), to);
  WriteBytes(path, bytes);
}

// Points the system's temporary folder at a folder of the test's own while
// it lives, so the test sees every scratch folder made there.
class ScopedTempDir {
 public:
  explicit ScopedTempDir(const wxString& folder) : path(wxFileName::GetCwd() + "/" + folder) {
    wxFileName::Mkdir(path, 0700, wxPATH_MKDIR_FULL);
    const char* old = std::getenv("TMPDIR");
    hadOld = old != nullptr;
    if (old) oldValue = old;
    setenv("TMPDIR", path.fn_str(), 1);
  }
  ~ScopedTempDir() {
    if (hadOld)
      setenv("TMPDIR", oldValue.c_str(), 1);
    else
      unsetenv("TMPDIR");
  }
  ScopedTempDir(const ScopedTempDir&) = delete;
  ScopedTempDir& operator=(const ScopedTempDir&) = delete;

  wxString path;

 private:
  bool hadOld = false;
  std::string oldValue;
};

}  // namespace archivetest
