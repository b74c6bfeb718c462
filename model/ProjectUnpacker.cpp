#include "ProjectUnpacker.h"

#include <fcntl.h>
#include <unistd.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <future>
#include <new>

#include "LargeMemory.h"
#include "WorkerPool.h"
#include "ZipFiles.h"
#include "function.h"

namespace {

// Held: read from memory (the indexes and the completion files, two or three
// per well); Small: unpacked into the folder for readers that take a path;
// Log: read by the LAS reader on a worker.
enum class Kind { None, Held, Small, Log };

const char kWellTops[] = "ZONES/zones.zone";

bool IsDigits(const std::string& text) {
  if (text.empty() || text.size() > 9) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// The parts of an entry's name between its "/".
std::vector<std::string> PartsOf(const std::string& name) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t slash = name.find('/', start);
    parts.push_back(name.substr(start, slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return parts;
}

char LowerLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether text is word in any letter case; word is in lower case.
bool IsWord(const std::string& text, const char* word) {
  const size_t size = std::strlen(word);
  if (text.size() != size) return false;
  for (size_t i = 0; i < size; ++i)
    if (LowerLetter(text[i]) != word[i]) return false;
  return true;
}

// Whether text ends with tail in any letter case; tail is in lower case.
bool EndsWithWord(const std::string& text, const char* tail) {
  const size_t size = std::strlen(tail);
  return text.size() >= size && IsWord(text.substr(text.size() - size), tail);
}

// Whether file is a number and the extension in any letter case
// ("1055.LAS"); id then gets the number.
bool IsNumberedFile(const std::string& file, const char* extension, std::string& id) {
  const size_t size = std::strlen(extension);
  if (file.size() <= size || !EndsWithWord(file, extension)) return false;
  id = file.substr(0, file.size() - size);
  return IsDigits(id);
}

// What the project reader opens, by the archive's layout: "Well/well.ini",
// "Well/{id}/asci.ini", "Well/{id}/comp.ini", "Well/{id}/ASCI/{id}.las",
// "Well/{id}/COMP/{id}.comp", "TEMPLATE/template.ini",
// "TEMPLATE/{id}.template", "ZONES/zones.zone", "ZONES/zones.ini" and
// "setting.ini", ids being plain decimal numbers. The fixed parts match in
// any letter case, as a copy through a case-blind disk writes them; layout
// then gets the name in the layout's own case.
Kind LayoutKindOf(const std::string& name, std::string& layout) {
  const std::vector<std::string> parts = PartsOf(name);
  std::string id;
  switch (parts.size()) {
    case 1:
      if (!IsWord(parts[0], "setting.ini")) return Kind::None;
      layout = "setting.ini";
      return Kind::Small;
    case 2:
      if (IsWord(parts[0], "well")) {
        if (!IsWord(parts[1], "well.ini")) return Kind::None;
        layout = "Well/well.ini";
        return Kind::Held;
      }
      if (IsWord(parts[0], "template")) {
        if (IsWord(parts[1], "template.ini")) {
          layout = "TEMPLATE/template.ini";
          return Kind::Held;
        }
        if (!IsNumberedFile(parts[1], ".template", id)) return Kind::None;
        layout = "TEMPLATE/" + id + ".template";
        return Kind::Small;
      }
      if (IsWord(parts[0], "zones")) {
        if (IsWord(parts[1], "zones.zone")) {
          layout = kWellTops;
          return Kind::Held;
        }
        if (!IsWord(parts[1], "zones.ini")) return Kind::None;
        layout = "ZONES/zones.ini";
        return Kind::Small;
      }
      return Kind::None;
    case 3:
      if (!IsWord(parts[0], "well") || !IsDigits(parts[1])) return Kind::None;
      if (IsWord(parts[2], "asci.ini"))
        layout = "Well/" + parts[1] + "/asci.ini";
      else if (IsWord(parts[2], "comp.ini"))
        layout = "Well/" + parts[1] + "/comp.ini";
      else
        return Kind::None;
      return Kind::Held;
    case 4:
      if (!IsWord(parts[0], "well") || !IsDigits(parts[1])) return Kind::None;
      if (IsWord(parts[2], "asci") && IsNumberedFile(parts[3], ".las", id)) {
        layout = "Well/" + parts[1] + "/ASCI/" + id + ".las";
        return Kind::Log;
      }
      if (IsWord(parts[2], "comp") && IsNumberedFile(parts[3], ".comp", id)) {
        layout = "Well/" + parts[1] + "/COMP/" + id + ".comp";
        return Kind::Held;
      }
      return Kind::None;
    default:
      return Kind::None;
  }
}

// How the open's message names an entry; a damaged name with its bytes
// escaped.
wxString Shown(const std::string& name, bool utf8 = false) {
  wxString text;
  ZipEntryNameText(name, utf8, text);
  return text;
}

wxString Shown(const ZipDirectory::Entry& entry) { return Shown(entry.name, entry.HasUtf8Name()); }

// What desktops and editors leave beside a user's files: a part that
// begins with "." (".DS_Store", a Mac's "._x", a ".x.swp"), a Mac's
// "__MACOSX" folder, Windows' "Thumbs.db" and "desktop.ini", and backups
// ("x.bak", "x~", "x.swp"). Windows names them in any letter case.
bool IsClutter(const std::string& name) {
  const std::vector<std::string> parts = PartsOf(name);
  if (parts.front() == "__MACOSX") return true;
  for (const std::string& part : parts)
    if (part.size() > 1 && part[0] == '.' && part != "..") return true;
  const std::string& file = parts.back();
  return IsWord(file, "thumbs.db") || IsWord(file, "desktop.ini") || EndsWithWord(file, ".bak") ||
         EndsWithWord(file, ".swp") || EndsWithWord(file, "~");
}

// The clutter's name with its marks taken away: "__MACOSX/" before it, a
// part's leading ".", and a backup's ending, as often as they repeat
// ("Well/.1030/asci.ini", ".setting.ini.swp" and "setting.ini.bak~" all
// become the file of the project they were made from or hide).
std::string UnmarkedOf(const std::string& name) {
  std::vector<std::string> parts = PartsOf(name);
  if (parts.size() > 1 && parts.front() == "__MACOSX") parts.erase(parts.begin());
  for (std::string& part : parts)
    if (part.size() > 1 && part[0] == '.' && part != "..") part.erase(0, 1);
  std::string& file = parts.back();
  for (bool marked = true; marked;) {
    marked = false;
    for (const char* mark : {"~", ".bak", ".swp"})
      if (EndsWithWord(file, mark)) {
        file.resize(file.size() - std::strlen(mark));
        marked = true;
      }
  }
  std::string unmarked;
  for (const std::string& part : parts) unmarked += (unmarked.empty() ? "" : "/") + part;
  return unmarked;
}

// The files of one kind in one folder, which one index lists: the logs or
// packages of a well, the templates, the wells' log or package indexes.
std::string GroupOf(const std::string& name, Kind kind) {
  const size_t slash = name.rfind('/');
  if (kind == Kind::Log) return name.substr(0, slash);
  if (name.compare(0, 9, "TEMPLATE/") == 0)
    return name == "TEMPLATE/template.ini" ? "" : name.substr(0, slash);
  if (name.compare(0, 5, "Well/") != 0) return "";
  const std::string file = name.substr(slash + 1);
  if (file == "asci.ini" || file == "comp.ini") return file;
  if (file != "well.ini") return name.substr(0, slash);
  return "";
}

wxString Count(uint64_t value) {
  return wxString::Format("%llu", static_cast<unsigned long long>(value));
}

// The name with its "." parts, empty parts and ".." parts (with the part each
// climbs back over) taken out: what another zip tool unpacks the entry as.
// The name must stay below its folder (IsSafeEntryName).
std::string PlainForm(const std::string& name) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t slash = name.find('/', start);
    const std::string part = name.substr(start, slash - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  std::string plain;
  for (const std::string& part : parts) plain += (plain.empty() ? "" : "/") + part;
  if (!plain.empty() && !name.empty() && name.back() == '/') plain += '/';
  return plain;
}

wxString EntryText(const ZipDirectory::Entry& entry) {
  return "the archive's entry '" + Shown(entry) + "'";
}

// Why an entry's data could not be had, for the open's message.
wxString DamagedText(const ZipDirectory::Entry& entry, ZipArchiveReader::Result result) {
  if (result == ZipArchiveReader::Result::Misnamed)
    return EntryText(entry) + " is damaged: its local header names another file";
  return EntryText(entry) + " is damaged: its data does not unpack to what the directory states";
}

}  // namespace

// A log read on a worker; ReadLog hands it over.
struct ProjectUnpacker::Job {
  const ZipDirectory::Entry* entry = nullptr;
  // The worker's own copy, so no text is shared between threads.
  wxString path;
  LasLog log;
  // The reader's complaints, handed on by ReadLog on the caller's thread.
  std::vector<wxString> messages;
  bool read = false;
  bool outOfMemory = false;
  bool threw = false;
  bool overLimit = false;
  ZipArchiveReader::Result result = ZipArchiveReader::Result::Stopped;
  std::future<void> task;
};

ProjectUnpacker::ProjectUnpacker(WorkerPool& workers, uint64_t limit)
    : pool(workers), budget(limit) {}

ProjectUnpacker::~ProjectUnpacker() {
  cancelled = true;
  for (auto& queued : prefetched)
    for (const std::unique_ptr<Job>& job : queued.second)
      if (job->task.valid()) job->task.wait();
}

bool ProjectUnpacker::Unpack(const wxString& archivePath, const wxString& into) {
  folder = into;
  if (wxDirExists(archivePath)) {
    failure = "it is a folder, not a project file";
    return false;
  }
  if (!archive.Open(archivePath)) {
    const int error = errno;
    failure = error == ENOENT ? wxString("the file does not exist")
                              : "the file cannot be read: " + wxString(std::strerror(error));
    return false;
  }
  if (!archive.IsArchive()) {
    failure = archive.GetLength() == 0
                  ? wxString("the file is empty")
                  : wxString("it is no zip archive, or one cut short: it has no central directory");
    return false;
  }
  const std::vector<ZipDirectory::Entry>& entries = archive.GetEntries();
  // Whatever follows a damaged header is lost: opening the rest would give
  // half a project, which the next save would write over the whole one.
  if (!archive.IsComplete()) {
    const uint64_t stated = archive.GetStatedCount();
    failure = "the archive's directory is damaged: its end record counts " + Count(stated) +
              " files, but ";
    if (entries.size() > stated) {
      failure += "the directory holds " + Count(entries.size());
    } else {
      failure += "only " + Count(entries.size()) + " of them can be read";
      if (!entries.empty()) failure += " (those after '" + Shown(entries.back()) + "' are lost)";
    }
    return false;
  }
  if (budget.Limit() == 0) budget.SetLimit(AvailableMemory());
  // Every entry's local header must name it as the directory does, those of
  // entries never read too: a name damaged in the directory alone passes for
  // another file of the project, or for one of no project, and the file it
  // was would be called missing or left out. Checked on the workers while
  // the names are sorted here.
  struct Check {
    size_t begin = 0, end = 0;
    size_t misnamed = SIZE_MAX;
    std::future<void> done;
  };
  const size_t checkCount = std::min<size_t>(entries.size(), size_t(pool.GetThreadCount()) * 4);
  std::vector<Check> checks(checkCount);
  for (size_t c = 0; c < checkCount; ++c) {
    Check& check = checks[c];
    check.begin = entries.size() * c / checkCount;
    check.end = entries.size() * (c + 1) / checkCount;
    const ZipArchiveReader* source = &archive;
    check.done = pool.Submit([&check, &entries, source] {
      for (size_t i = check.begin; i < check.end; ++i)
        if (source->CheckLocalName(entries[i]) == ZipArchiveReader::Result::Misnamed) {
          check.misnamed = i;
          return;
        }
    });
  }
  // The checks hold on to this frame: nothing may leave it before they end.
  bool sorted = false;
  try {
    sorted = SortEntries();
  } catch (const std::bad_alloc&) {
    failure = "there is not enough memory to read its directory";
  }
  size_t misnamed = SIZE_MAX;
  for (Check& check : checks) {
    // A check that threw found nothing: the entry is read, and checked, later.
    try {
      check.done.get();
    } catch (...) {
    }
    misnamed = std::min(misnamed, check.misnamed);
  }
  if (misnamed != SIZE_MAX) {
    failure = DamagedText(entries[misnamed], ZipArchiveReader::Result::Misnamed);
    return false;
  }
  if (!sorted) return false;

  // No index may list more objects than kMaxObjects: more files of a kind
  // than that are refused before any is unpacked.
  std::map<std::string, size_t> groups;
  for (const auto* chosen : {&smallEntries, &heldEntries, &logEntries})
    for (const auto& named : *chosen) {
      const std::string group =
          GroupOf(named.first, chosen == &logEntries ? Kind::Log : Kind::Small);
      if (group.empty()) continue;
      if (++groups[group] <= kMaxObjects) continue;
      failure = "the archive holds more than " + Count(kMaxObjects) + " files like '" +
                Shown(named.first) + "', more than an index may list";
      return false;
    }

  uint64_t total = 0, heldTotal = 0;
  for (const auto* chosen : {&smallEntries, &heldEntries, &logEntries})
    for (const auto& named : *chosen) {
      const ZipDirectory::Entry& entry = entries[named.second];
      if (entry.IsEncrypted() || (entry.method != 0 && entry.method != 8)) {
        failure = EntryText(entry) + " is encrypted or packed in a way the program cannot unpack";
        return false;
      }
      if (ZipEntryOutOfProportion(entry.size, entry.compressedSize)) {
        failure = EntryText(entry) + " unpacks to more than a thousand times its packed size";
        return false;
      }
      if (chosen != &logEntries && entry.size > kMaxSmallEntry && named.first != kWellTops) {
        failure = EntryText(entry) + " unpacks to " + Count(entry.size) +
                  " bytes, more than a project's file of its kind ever holds";
        return false;
      }
      if (chosen == &smallEntries) total += entry.size;
      if (chosen == &heldEntries) heldTotal += entry.size;
    }
  // The files held in memory take their room before any log.
  if (heldTotal > budget.Limit()) {
    failure = "the archive's index and completion files unpack to more than the " +
              Count(budget.Limit() >> 20) + " MB of memory free for them";
    return false;
  }
  // What the logs may take is what is left.
  budget.Hold(heldTotal);
  if (!InflateHeld(heldEntries)) return false;

  // The small files must fit on the disk before any is unpacked.
  if (!FitsOnDisk(archivePath, into, total, &failure)) return false;

  struct Unpacked {
    const ZipDirectory::Entry* entry = nullptr;
    std::string target;
    bool created = false;
    ZipArchiveReader::Result result = ZipArchiveReader::Result::Damaged;
    std::future<void> done;
  };
  std::vector<Unpacked> files;
  files.reserve(smallEntries.size());
  for (const auto& named : smallEntries) {
    const wxString target = into + "/" + wxString::FromUTF8(named.first.c_str());
    const wxString parent = wxFileName(target).GetPath();
    {
      // A folder that cannot be made shows up as the file that cannot be created.
      wxLogNull quiet;
      if (!wxFileName::DirExists(parent)) wxFileName::Mkdir(parent, 0777, wxPATH_MKDIR_FULL);
    }
    Unpacked file;
    file.entry = &entries[named.second];
    file.target = std::string(target.fn_str());
    files.push_back(std::move(file));
  }
  for (Unpacked& file : files) {
    Unpacked* work = &file;
    const ZipArchiveReader* source = &archive;
    file.done = pool.Submit([work, source] {
      const int fd = ::open(work->target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
      if (fd < 0) return;
      work->created = true;
      bool written = true;
      work->result = source->Inflate(*work->entry, [fd, &written](const char* data, size_t size) {
        while (size > 0) {
          const ssize_t done = ::write(fd, data, size);
          if (done <= 0) return written = false;
          data += done;
          size -= static_cast<size_t>(done);
        }
        return true;
      });
      if (::close(fd) != 0 || !written) work->created = false;
    });
  }
  bool unpacked = true;
  for (Unpacked& file : files) {
    file.done.wait();
    if (!unpacked) continue;
    if (!file.created) {
      failure = EntryText(*file.entry) + " could not be unpacked to '" +
                wxString(file.target.c_str(), wxConvFile) + "'";
      unpacked = false;
    } else if (file.result != ZipArchiveReader::Result::Done) {
      failure = DamagedText(*file.entry, file.result);
      unpacked = false;
    }
  }
  return unpacked;
}

bool ProjectUnpacker::SortEntries() {
  const std::vector<ZipDirectory::Entry>& entries = archive.GetEntries();
  // Files of the project, by the layout's name, that the archive holds in
  // more than one form ("setting.ini" and "./setting.ini"), with their
  // entries in the archive's order; the first form met stands in
  // projectFiles until they are weighed.
  struct Forms {
    Kind kind = Kind::None;
    std::vector<size_t> entries;
  };
  std::map<std::string, Forms> manyForms;
  // Clutter that, its marks taken away, names a file of the project: left
  // out silently only where the archive holds that file.
  std::vector<std::pair<size_t, std::string>> hiding;
  std::vector<size_t> left;
  const auto listOf = [this](Kind kind) {
    return kind == Kind::Small ? &smallEntries : kind == Kind::Held ? &heldEntries : &logEntries;
  };
  std::string layout;
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::string& stored = entries[i].name;
    // A name of plain printable ASCII reads the same in every encoding: it is
    // checked as it stands, without turning tens of thousands of names into
    // text.
    const bool printable = !stored.empty() && std::all_of(stored.begin(), stored.end(), [](char c) {
      return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F;
    });
    // A name that is no text, or holds a control character (a Mac's folder
    // icon "Icon\r", a name from an old Windows tool), names no file of the
    // project, which are plain ASCII; it is left out and named with its bytes
    // escaped. Only a name that is nothing at all is damage.
    wxString text;
    if (!printable) ZipEntryNameText(stored, entries[i].HasUtf8Name(), text);
    if (stored.empty()) {
      failure = "the archive holds an entry without a name";
      return false;
    }
    if (!(printable ? IsSafeEntryName(stored) : IsSafeEntryName(text))) {
      failure = EntryText(entries[i]) + " names a place outside the folder it is unpacked into";
      return false;
    }
    // Folder entries are never unpacked, and the next save does not write
    // them.
    if (stored.back() == '/') continue;
    // Tools that pack "./Well" write "./" before every name.
    size_t start = 0;
    while (stored.compare(start, 2, "./") == 0) start += 2;
    const std::string name = stored.substr(start);
    const Kind kind = LayoutKindOf(name, layout);
    if (kind == Kind::None) {
      // Another tool unpacks "Well/./well.ini" as the well list: such a file
      // of the project would be lost here, where the name is read as it
      // stands.
      const std::string plain = PlainForm(name);
      if (plain != name && LayoutKindOf(plain, layout) != Kind::None) {
        failure = "the archive holds '" + Shown(entries[i]) + "', which names '" +
                  Shown(plain, entries[i].HasUtf8Name()) + "' in another form";
        return false;
      }
      if (!IsClutter(name))
        left.push_back(i);
      else if (LayoutKindOf(UnmarkedOf(name), layout) != Kind::None)
        hiding.emplace_back(i, layout);
      continue;
    }
    // No size is taken on trust beyond what the file can hold.
    const uint64_t length = archive.GetLength();
    if (entries[i].localHeaderOffset > length ||
        entries[i].compressedSize > length - entries[i].localHeaderOffset) {
      failure = EntryText(entries[i]) + " states " + Count(entries[i].compressedSize) +
                " packed bytes, more than the archive's " + Count(length);
      return false;
    }
    const auto placed = projectFiles.emplace(layout, i);
    if (!placed.second) {
      // One name twice: either copy could be the one read, the other lost.
      if (stored == layout && entries[placed.first->second].name == layout) {
        failure = "the archive holds the entry '" + Shown(entries[i]) + "' twice";
        return false;
      }
      Forms& forms = manyForms[layout];
      if (forms.entries.empty()) forms.entries.push_back(placed.first->second);
      forms.kind = kind;
      forms.entries.push_back(i);
      continue;
    }
    (*listOf(kind))[layout] = i;
  }
  // The file's own name wins over its other forms, which are left out; two
  // other forms and not the name itself could each be the one meant.
  for (const auto& [name, forms] : manyForms) {
    std::vector<size_t> own;
    for (const size_t i : forms.entries)
      if (entries[i].name == name) own.push_back(i);
    if (own.size() > 1) {
      failure = "the archive holds the entry '" + Shown(entries[own[1]]) + "' twice";
      return false;
    }
    if (own.empty()) {
      failure = "the archive holds the file " + wxString::FromUTF8(name.c_str()) +
                " of the project twice, as '" + Shown(entries[forms.entries[0]]) + "' and as '" +
                Shown(entries[forms.entries[1]]) + "'";
      return false;
    }
    projectFiles[name] = own[0];
    (*listOf(forms.kind))[name] = own[0];
    for (const size_t i : forms.entries)
      if (i != own[0]) left.push_back(i);
  }
  for (const auto& [i, hidden] : hiding)
    if (projectFiles.count(hidden) == 0) left.push_back(i);

  layoutNames.assign(entries.size(), nullptr);
  for (const auto& file : projectFiles) layoutNames[file.second] = &file.first;
  std::sort(left.begin(), left.end());
  notOpened.reserve(left.size());
  for (const size_t i : left) notOpened.push_back(Shown(entries[i]));
  GatherStrayFolders(left);
  return true;
}

void ProjectUnpacker::GatherStrayFolders(const std::vector<size_t>& left) {
  const std::vector<ZipDirectory::Entry>& entries = archive.GetEntries();
  std::map<wxString, size_t> folderAt;
  for (const size_t i : left) {
    wxString text;
    if (!ZipEntryNameText(entries[i].name, entries[i].HasUtf8Name(), text)) continue;
    const wxScopedCharBuffer utf8 = text.utf8_str();
    std::string name(utf8.data(), utf8.length());
    size_t start = 0;
    while (name.compare(start, 2, "./") == 0) start += 2;
    name.erase(0, start);
    // A hidden folder's files are read by the names they hide.
    const std::vector<std::string> parts = PartsOf(name);
    const std::vector<std::string> unmarked = PartsOf(IsClutter(name) ? UnmarkedOf(name) : name);
    const size_t count = unmarked.size();
    std::string id;
    // How many of the last parts lie below the well's folder.
    size_t below = 0;
    enum { LogIndex, PackageIndex, Log, Package } what = LogIndex;
    if (count >= 2 && IsWord(unmarked[count - 1], "asci.ini")) {
      below = 1;
      what = LogIndex;
    } else if (count >= 2 && IsWord(unmarked[count - 1], "comp.ini")) {
      below = 1;
      what = PackageIndex;
    } else if (count >= 3 && IsWord(unmarked[count - 2], "asci") &&
               IsNumberedFile(unmarked[count - 1], ".las", id)) {
      below = 2;
      what = Log;
    } else if (count >= 3 && IsWord(unmarked[count - 2], "comp") &&
               IsNumberedFile(unmarked[count - 1], ".comp", id)) {
      below = 2;
      what = Package;
    } else {
      continue;
    }
    std::string folder;
    for (size_t part = 0; part + below < parts.size(); ++part) folder += parts[part] + "/";
    const wxString shown = wxString::FromUTF8(folder.c_str());
    const auto placed = folderAt.emplace(shown, strayFolders.size());
    if (placed.second) {
      strayFolders.emplace_back();
      strayFolders.back().shown = shown;
      strayFolders.back().name = wxString::FromUTF8(unmarked[count - below - 1].c_str());
    }
    StrayFolder& stray = strayFolders[placed.first->second];
    switch (what) {
      case LogIndex:
        if (stray.logIndex == kNoEntry) stray.logIndex = i;
        break;
      case PackageIndex:
        if (stray.packageIndex == kNoEntry) stray.packageIndex = i;
        break;
      case Log:
        stray.logIds.push_back(wxString::FromUTF8(id.c_str()));
        break;
      case Package:
        stray.packageIds.push_back(wxString::FromUTF8(id.c_str()));
        break;
    }
  }
}

bool ProjectUnpacker::ReadStray(size_t entry, size_t maxBytes, std::string& bytes) const {
  bytes.clear();
  const std::vector<ZipDirectory::Entry>& entries = archive.GetEntries();
  if (entry >= entries.size()) return false;
  ZipEntryInflater source(archive, entries[entry]);
  while (bytes.size() < maxBytes && source.Append(bytes, maxBytes - bytes.size())) {
  }
  if (source.GetResult() == ZipArchiveReader::Result::Done) return true;
  if (bytes.size() < maxBytes) {
    bytes.clear();
    return false;
  }
  // Cut short: the last line may be a part of one.
  const size_t lastLine = bytes.find_last_of("\r\n");
  bytes.resize(lastLine == std::string::npos ? 0 : lastLine + 1);
  return true;
}

bool ProjectUnpacker::InflateHeld(const std::map<std::string, size_t>& named) {
  const std::vector<ZipDirectory::Entry>& entries = archive.GetEntries();
  struct File {
    const ZipDirectory::Entry* entry;
    std::string* bytes;
  };
  std::vector<File> files;
  files.reserve(named.size());
  held.reserve(named.size());
  // The map's nodes stay where they are as it grows.
  for (const auto& name : named) files.push_back({&entries[name.second], &held[name.first]});

  // Tens of thousands of files of a few bytes each: a task per file would
  // cost more than inflating it, so each task takes a run of them.
  struct Batch {
    size_t begin = 0, end = 0;
    const ZipDirectory::Entry* damaged = nullptr;
    ZipArchiveReader::Result result = ZipArchiveReader::Result::Done;
    bool outOfMemory = false;
    std::future<void> done;
  };
  const size_t batchCount = std::min<size_t>(files.size(), size_t(pool.GetThreadCount()) * 8);
  std::vector<Batch> batches(batchCount);
  for (size_t b = 0; b < batchCount; ++b) {
    Batch& batch = batches[b];
    batch.begin = files.size() * b / batchCount;
    batch.end = files.size() * (b + 1) / batchCount;
    const ZipArchiveReader* source = &archive;
    const std::vector<File>* list = &files;
    batch.done = pool.Submit([&batch, source, list] {
      try {
        for (size_t f = batch.begin; f < batch.end; ++f) {
          const File& file = (*list)[f];
          // Never more than the size the directory states, which the
          // memory check above counted.
          file.bytes->reserve(static_cast<size_t>(file.entry->size));
          std::string& bytes = *file.bytes;
          const ZipArchiveReader::Result result =
              source->Inflate(*file.entry, [&bytes](const char* data, size_t size) {
                bytes.append(data, size);
                return true;
              });
          if (result != ZipArchiveReader::Result::Done) {
            batch.damaged = file.entry;
            batch.result = result;
            return;
          }
        }
      } catch (const std::bad_alloc&) {
        batch.outOfMemory = true;
      }
    });
  }
  for (Batch& batch : batches) batch.done.wait();
  for (const Batch& batch : batches) {
    if (batch.outOfMemory) {
      failure = "there is not enough memory to read its index and completion files";
      return false;
    }
    if (batch.damaged) {
      failure = DamagedText(*batch.damaged, batch.result);
      return false;
    }
  }
  return true;
}

const std::string* ProjectUnpacker::FindHeld(const wxString& entryName) const {
  const wxScopedCharBuffer utf8 = entryName.utf8_str();
  const auto found = held.find(std::string(utf8.data(), utf8.length()));
  return found == held.end() ? nullptr : &found->second;
}

std::string ProjectUnpacker::TakeHeld(const wxString& entryName) {
  const wxScopedCharBuffer utf8 = entryName.utf8_str();
  const auto found = held.find(std::string(utf8.data(), utf8.length()));
  return found == held.end() ? std::string() : std::move(found->second);
}

wxString ProjectUnpacker::FirstUnread(const std::unordered_set<std::string>& read) const {
  const std::vector<ZipDirectory::Entry>& entries = archive.GetEntries();
  for (size_t i = 0; i < entries.size(); ++i)
    if (layoutNames[i] && read.count(*layoutNames[i]) == 0) return Shown(entries[i]);
  return wxString();
}

bool ProjectUnpacker::HoldsFileBelow(const wxString& folderName) const {
  const wxScopedCharBuffer utf8 = folderName.utf8_str();
  const std::string prefix(utf8.data(), utf8.length());
  const auto next = projectFiles.lower_bound(prefix);
  return next != projectFiles.end() && next->first.compare(0, prefix.size(), prefix) == 0;
}

void ProjectUnpacker::Prefetch(const wxString& entryName) {
  const wxScopedCharBuffer utf8 = entryName.utf8_str();
  const auto found = logEntries.find(std::string(utf8.data(), utf8.length()));
  if (found == logEntries.end()) return;
  auto job = std::make_unique<Job>();
  job->entry = &archive.GetEntries()[found->second];
  job->path = wxString(folder + "/" + entryName).Clone();
  Job* work = job.get();
  // The destructor waits for every job before the jobs go.
  job->task = pool.Submit([this, work] { Read(*work); });
  prefetched[found->first].push_back(std::move(job));
}

void ProjectUnpacker::Read(Job& job) {
  ZipEntryInflater source(archive, *job.entry);
  // The logs together may take no more than the memory limit: what each
  // holds once parsed (its header, its samples as they grow) and, while it
  // is read, its text buffer; nor, under an address limit, more than it
  // leaves as they ask.
  const auto take = [this, &job](int64_t bytes) {
    if (budget.Grant(bytes)) return true;
    job.overLimit = true;
    return false;
  };
  uint64_t buffer = 0;
  // A log of fewer bytes than a block is read in one.
  constexpr size_t kBlock = size_t(1) << 18;
  const LasLog::ByteBlocks next = [this, &source, &take, &buffer](std::string& text) {
    if (cancelled) return false;
    const size_t before = text.size();
    // Room for the next blocks at once: the reader keeps only a part line
    // between them, so the text never grows block by block.
    if (text.capacity() < before + kBlock) {
      const size_t wanted = 2 * (before + kBlock);
      if (!take(static_cast<int64_t>(wanted - text.capacity()))) return false;
      buffer += wanted - text.capacity();
      text.reserve(wanted);
    }
    return source.Append(text, kBlock);
  };
  const LasMessageSink keep = [&job](const wxString& message) {
    job.messages.push_back(message.Clone());
  };
  const LasLog::MemoryGrant grant = take;
  try {
    job.read = job.log.Load(job.path, next, static_cast<size_t>(job.entry->size), keep,
                            &job.outOfMemory, grant);
  } catch (const std::bad_alloc&) {
    job.outOfMemory = true;
  } catch (...) {
    job.threw = true;
  }
  // The text buffer went with the reader.
  budget.Grant(-static_cast<int64_t>(buffer));
  job.result = source.GetResult();
}

bool ProjectUnpacker::ReadLog(const wxString& entryName, LasLog& log,
                              const LasMessageSink& onError) {
  const wxScopedCharBuffer utf8 = entryName.utf8_str();
  const std::string name(utf8.data(), utf8.length());
  auto queued = prefetched.find(name);
  if (queued == prefetched.end() || queued->second.empty()) {
    if (logEntries.count(name) == 0) {
      failure = "the archive lacks " + entryName;
      return false;
    }
    Prefetch(entryName);
    queued = prefetched.find(name);
  }
  const std::unique_ptr<Job> job = std::move(queued->second.front());
  queued->second.pop_front();
  job->task.wait();
  const wxString shown = Shown(*job->entry);
  // The complaints reach the caller as the reader would have made them here;
  // a caller that throws out of one ends the reading of this log.
  try {
    if (onError)
      for (const wxString& message : job->messages) onError(message);
  } catch (const std::bad_alloc&) {
    job->outOfMemory = true;
  } catch (...) {
    job->threw = true;
  }
  log.Clear();
  if (job->threw) {
    failure = shown + " could not be read";
    return false;
  }
  if (job->overLimit) {
    failure = "the logs would take more than the " + Count(budget.Limit() >> 20) +
              " MB of memory free for them (reached at " + shown + ")";
    return false;
  }
  if (job->outOfMemory) {
    failure = "there is not enough memory to read " + shown;
    return false;
  }
  if (job->result == ZipArchiveReader::Result::Damaged ||
      job->result == ZipArchiveReader::Result::Misnamed) {
    failure = DamagedText(*job->entry, job->result);
    return false;
  }
  if (!job->read) {
    // The reader's own words, without the scratch folder's path it names the
    // file by: the caller names the log.
    failure = job->messages.empty() ? wxString("it is no LAS file") : job->messages.back();
    const wxString atPath = "\n" + job->path;
    if (failure.EndsWith(atPath)) failure.RemoveLast(atPath.length());
    return false;
  }
  const int id = log.id;
  log = std::move(job->log);
  log.id = id;
  return true;
}

bool ProjectUnpacker::HoldsLog(const wxString& entryName) const {
  const wxScopedCharBuffer utf8 = entryName.utf8_str();
  return logEntries.count(std::string(utf8.data(), utf8.length())) > 0;
}
