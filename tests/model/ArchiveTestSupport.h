// Helpers shared by the project archive tests.
#pragma once

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Project.h"
#include "ProjectArchive.h"
#include "ProjectContents.h"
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
// "/" is a folder entry. The zip stream strips a leading "/" or "./", so such
// names go in with a stand-in and are patched.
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
      } else if (stored.compare(0, 2, "./") == 0) {
        stored[0] = '_';
        stored[1] = '_';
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

using Entries = std::vector<std::pair<std::string, std::string>>;

// The entries of an archive in its order: names as stored, data unpacked; a
// folder entry keeps its "/" and no data.
inline Entries ZipEntries(const wxString& archive) {
  Entries entries;
  wxFFileInputStream file(archive);
  wxZipInputStream zip(file);
  std::unique_ptr<wxZipEntry> entry;
  while (entry.reset(zip.GetNextEntry()), entry) {
    std::string name = Utf8(entry->GetInternalName());
    if (entry->IsDir()) {
      if (name.empty() || name.back() != '/') name += '/';
      entries.emplace_back(name, "");
      continue;
    }
    std::string data;
    char buffer[1 << 16];
    while (zip.Read(buffer, sizeof buffer).LastRead() > 0) data.append(buffer, zip.LastRead());
    entries.emplace_back(name, data);
  }
  return entries;
}

// The entries with a folder entry before the first file of each folder, as
// a desktop tool packs a folder tree.
inline Entries WithFolderEntries(const Entries& entries) {
  Entries packed;
  std::set<std::string> folders;
  for (const auto& entry : entries) {
    for (size_t slash = entry.first.find('/'); slash != std::string::npos;
         slash = entry.first.find('/', slash + 1)) {
      const std::string folder = entry.first.substr(0, slash + 1);
      if (folders.insert(folder).second) packed.emplace_back(folder, "");
    }
    packed.push_back(entry);
  }
  return packed;
}

// The entries with the files every save writes that they lack added, empty:
// each well's log and package indexes (the wells of "Well/well.ini"), the
// template index, the well-tops table, the zones' styles and setting.ini.
inline Entries WithProjectFiles(Entries entries) {
  auto has = [&entries](const std::string& name) {
    for (const auto& entry : entries)
      if (entry.first == name) return true;
    return false;
  };
  auto add = [&](const std::string& name, const std::string& data) {
    if (!has(name)) entries.emplace_back(name, data);
  };
  std::string wells;
  for (const auto& entry : entries)
    if (entry.first == "Well/well.ini") wells = entry.second;
  for (size_t start = 0; start < wells.size();) {
    size_t end = wells.find_first_of("\r\n", start);
    if (end == std::string::npos) end = wells.size();
    const std::string id = wells.substr(start, std::min(wells.find('|', start), end) - start);
    if (end > start && !id.empty() && id.find_first_not_of("0123456789") == std::string::npos) {
      add("Well/" + id + "/asci.ini", "\r\n");
      add("Well/" + id + "/comp.ini", "\r\n");
    }
    start = end + 1;
  }
  add("TEMPLATE/template.ini", "\r\n");
  add("ZONES/zones.zone", "#WELLTOPS\r\n");
  add("ZONES/zones.ini", "\r\n");
  add("setting.ini", "\r\n");
  return entries;
}

// The entries with the named one's data replaced, or the entry added.
inline Entries With(Entries entries, const std::string& name, const std::string& data) {
  for (auto& entry : entries)
    if (entry.first == name) {
      entry.second = data;
      return entries;
    }
  entries.emplace_back(name, data);
  return entries;
}

inline Entries Without(Entries entries, const std::string& name) {
  Entries kept;
  for (auto& entry : entries)
    if (entry.first != name) kept.push_back(entry);
  return kept;
}

// One entry of RawZip: its bytes, and the sizes its headers state when they
// are to lie (0 states the true one). zip64 states both sizes in ZIP64
// fields, as an archive past 4 GB does.
struct RawEntry {
  std::string name;
  std::string data;
  uint64_t statedSize = 0;
  uint64_t statedCompressedSize = 0;
  bool zip64 = false;
};

// A deflated zip written byte by byte, with whatever sizes its entries state.
inline std::string RawZip(const std::vector<RawEntry>& entries) {
  auto put = [](std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  std::string archive, directory;
  for (const RawEntry& entry : entries) {
    std::string packed(compressBound(static_cast<uLong>(entry.data.size())) + 64, '\0');
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(entry.data.data()));
    stream.avail_in = static_cast<uInt>(entry.data.size());
    stream.next_out = reinterpret_cast<Bytef*>(&packed[0]);
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    const uint32_t crc =
        static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(entry.data.data()),
                                    static_cast<uInt>(entry.data.size())));
    const uint64_t size = entry.statedSize ? entry.statedSize : entry.data.size();
    const uint64_t compressed =
        entry.statedCompressedSize ? entry.statedCompressedSize : packed.size();
    std::string extra;
    if (entry.zip64) {
      put(extra, 1, 2);
      put(extra, 16, 2);
      put(extra, size, 8);
      put(extra, compressed, 8);
    }
    const uint64_t offset = archive.size();
    auto header = [&](std::string& out, bool central) {
      put(out, central ? 0x02014b50 : 0x04034b50, 4);
      if (central) put(out, 45, 2);
      put(out, entry.zip64 ? 45 : 20, 2);
      put(out, 0, 2);  // flags
      put(out, 8, 2);  // deflate
      put(out, 0, 4);  // time and date
      put(out, crc, 4);
      put(out, entry.zip64 ? 0xFFFFFFFFu : compressed, 4);
      put(out, entry.zip64 ? 0xFFFFFFFFu : size, 4);
      put(out, entry.name.size(), 2);
      put(out, extra.size(), 2);
      if (central) {
        put(out, 0, 2);  // comment
        put(out, 0, 2);  // disk
        put(out, 0, 2);  // internal attributes
        put(out, 0, 4);  // external attributes
        put(out, offset, 4);
      }
      out += entry.name;
      out += extra;
    };
    header(archive, false);
    archive += packed;
    header(directory, true);
  }
  const uint64_t directoryOffset = archive.size();
  archive += directory;
  put(archive, 0x06054b50, 4);
  put(archive, 0, 4);
  put(archive, entries.size(), 2);
  put(archive, entries.size(), 2);
  put(archive, directory.size(), 4);
  put(archive, directoryOffset, 4);
  put(archive, 0, 2);
  return archive;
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

// Saves the project as "field.pro++" and opens it again into contents, the
// packages' tools looked up in toolSource; a reader's complaint fails too.
inline ::testing::AssertionResult SaveAndReopen(const Project& project, const Project& toolSource,
                                                ProjectContents& contents) {
  NullProgressSink progress;
  wxString error;
  if (!SaveProjectArchive(project, "field.pro++", progress, &error))
    return ::testing::AssertionFailure() << "save: " << error;
  wxString reason;
  std::vector<wxString> complaints;
  if (!ReadProjectArchive(
          "field.pro++", toolSource, contents, progress,
          [&complaints](const wxString& message) { complaints.push_back(message); }, &reason))
    return ::testing::AssertionFailure() << "open: " << reason;
  if (!complaints.empty()) return ::testing::AssertionFailure() << "complaint: " << complaints[0];
  return ::testing::AssertionSuccess();
}

}  // namespace archivetest
