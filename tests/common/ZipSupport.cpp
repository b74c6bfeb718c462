#include "ZipSupport.h"

#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "BasicUI.h"
#include "WorkerPool.h"
#include "ZipArchiveWriter.h"
#include "ZipDirectory.h"
#include "ZipFiles.h"

namespace testsupport {

bool ZipFolder(const wxString& archivePath, const wxString& folder) {
  WorkerPool pool;
  ZipArchiveWriter zip(archivePath, pool);
  wxArrayString files;
  wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
  for (const wxString& path : files) {
    wxString name = path;
    if (name.StartsWith(folder)) name.erase(0, folder.length());
    if (!zip.AddFile(name, path)) break;
  }
  // A partial archive never replaces the file that was there.
  return zip.Finish();
}

namespace {

constexpr size_t kCopyBufferSize = 1 << 20;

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
  ZipDirectory directory;
  directory.Read(archivePath);
  for (const ZipDirectory::Entry& entry : directory.GetEntries())
    names[static_cast<wxFileOffset>(entry.localHeaderOffset)] = {entry.name, entry.size};
  return names;
}

}  // namespace

bool ExtractZipFiles(const wxString& archivePath, const wxString& folder) {
  std::unique_ptr<wxFFileInputStream> file;
  {
    wxLogNull quiet;
    file.reset(new wxFFileInputStream(archivePath, "rb"));
  }
  if (!file->IsOk()) {
    BasicUI::ShowError(wxString::Format("Can not open file '%s'.", archivePath));
    return false;
  }
  std::setvbuf(file->GetFile()->fp(), nullptr, _IOFBF, kCopyBufferSize);
  const std::map<wxFileOffset, StoredEntry> storedEntries = StoredEntries(archivePath);
  // The sizes the archive states must fit on the disk before anything is
  // unpacked; each entry is held to its stated size while it is written.
  uint64_t statedTotal = 0;
  for (const auto& stored : storedEntries) statedTotal += stored.second.size;
  if (!FitsOnDisk(archivePath, folder, statedTotal)) return false;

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
      BasicUI::ShowError(wxString::Format("Refused zip entry '%s': it names a place outside '%s'.",
                                          shown, folder));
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
    if (ZipEntryOutOfProportion(statedSize, compressedSize)) {
      BasicUI::ShowError(wxString::Format(bombMessage, entry->GetName()));
      allUnpacked = false;
      continue;
    }
    if (!zip.OpenEntry(*entry) || !zip.CanRead()) {
      BasicUI::ShowError(wxString::Format("Can not read zip entry '%s'.", entry->GetName()));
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
      BasicUI::ShowError(wxString::Format("Can not create file '%s'.", target));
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
      if (beyondStated || ZipEntryOutOfProportion(written, compressedSize)) {
        output.Close();
        wxRemoveFile(target);
        if (beyondStated)
          BasicUI::ShowError(wxString::Format("Can not read zip entry '%s'.", entry->GetName()));
        else
          BasicUI::ShowError(wxString::Format(bombMessage, entry->GetName()));
        return false;
      }
      if (output.Write(buffer.get(), got) != got) {
        BasicUI::ShowError(wxString::Format("Can not create file '%s'.", target));
        return false;
      }
    }
    output.Close();
    // A damaged entry (bad checksum, cut short) must not pass as unpacked.
    if (zip.GetLastError() != wxSTREAM_NO_ERROR && zip.GetLastError() != wxSTREAM_EOF) {
      BasicUI::ShowError(wxString::Format("Can not read zip entry '%s'.", entry->GetName()));
      return false;
    }
  }
  return allUnpacked;
}

}  // namespace testsupport
