#include "ProjectArchive.h"

#include <wx/datetime.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <map>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "IniReader.h"
#include "ProgressSink.h"
#include "Project.h"
#include "ProjectContents.h"
#include "ProjectUnpacker.h"
#include "TempFolder.h"
#include "WorkerPool.h"
#include "function.h"

const char kProjectExtension[] = ".pro++";

namespace {

const wxString kExtension = kProjectExtension;

using Record = std::vector<wxString>;

// Far more objects than any project holds in one list.
constexpr size_t kMaxIndexRecords = ProjectUnpacker::kMaxObjects;

// The errors the readers of the open would show the user: any of them
// refuses the open, in the open's one message. The scratch folder's path is
// taken out of them, so they name the entry as the archive names it.
class ReaderErrors {
 public:
  explicit ReaderErrors(const wxString& root) : root_(root + "/") {}
  // The errors shown since the last call, "" for none.
  wxString Take() {
    const wxString all = collector_.Errors();
    if (all.length() == seen_) return wxString();
    wxString fresh = all.Mid(seen_);
    seen_ = all.length();
    fresh.Replace(root_, "");
    fresh.Trim(false);
    if (fresh.EndsWith(".")) fresh.RemoveLast();
    return fresh;
  }

 private:
  LogErrorCollector collector_;
  wxString root_;
  size_t seen_ = 0;
};

// Index lines: trimmed, empty ones skipped, split at every "|" (empty fields
// count, a separator at the very end adds none), every field trimmed; no
// index uses more than four fields. False with the reason when the file
// cannot be read or lists more objects than kMaxIndexRecords.
bool ReadIndex(const ProjectUnpacker& unpacker, ReaderErrors& errors, const wxString& name,
               std::vector<Record>& records, wxString& reason) {
  records.clear();
  bool tooMany = false;
  const std::string* bytes = unpacker.FindHeld(name);
  if (!bytes) {
    reason = name + " cannot be read";
    return false;
  }
  const TextRead read = ReadTextLinesOf(*bytes, name, [&](const wxString& rawLine) {
    const wxString line = Trimmed(rawLine);
    if (line.empty()) return true;
    if (records.size() == kMaxIndexRecords) {
      tooMany = true;
      return false;
    }
    Record fields = SplitFields(line, '|', 4);
    for (wxString& field : fields) field = Trimmed(field);
    records.push_back(fields);
    return true;
  });
  const wxString shown = errors.Take();
  if (read == TextRead::Read && !tooMany && shown.empty()) return true;
  records.clear();
  if (tooMany)
    reason =
        name + " lists more than " + IntToString(static_cast<long>(kMaxIndexRecords)) + " objects";
  else
    reason = shown.empty() ? name + " cannot be read" : shown;
  return false;
}

wxString Field(const Record& record, size_t index) {
  return index < record.size() ? record[index] : wxString();
}

// Index ids become file and folder names, so only plain decimal numbers of
// int size pass.
bool IsPlainId(const wxString& text) {
  if (text.empty() || text.length() > 9) return false;
  for (const wxUniChar c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

wxDateTime ParseDate(const wxString& text) {
  wxDateTime date;
  wxString::const_iterator end;
  if (!text.empty() && date.ParseFormat(text, "%Y-%m-%d", &end) && end == text.end()) return date;
  return wxDateTime();
}

std::string Utf8Name(const wxString& entry) {
  const wxScopedCharBuffer utf8 = entry.utf8_str();
  return std::string(utf8.data(), utf8.length());
}

// The names a left-out index gives the objects whose files lie beside it,
// in its order; an index that cannot be read names none.
std::vector<wxString> NamesInStrayIndex(const ProjectUnpacker& unpacker, ReaderErrors& errors,
                                        size_t entry, const std::vector<wxString>& ids) {
  std::vector<wxString> names;
  std::string bytes;
  // Enough for the names a notice shows.
  constexpr size_t kMostRead = size_t(1) << 20;
  if (entry == ProjectUnpacker::kNoEntry || !unpacker.ReadStray(entry, kMostRead, bytes))
    return names;
  const std::set<wxString> present(ids.begin(), ids.end());
  std::set<wxString> named;
  ReadTextLinesOf(
      std::move(bytes), "",
      [&](const wxString& rawLine) {
        const wxString line = Trimmed(rawLine);
        if (line.empty()) return true;
        Record fields = SplitFields(line, '|', 4);
        for (wxString& field : fields) field = Trimmed(field);
        const wxString id = Field(fields, 0);
        if (IsPlainId(id) && present.count(id) > 0 && named.insert(id).second)
          names.push_back(Field(fields, 1));
        return names.size() < present.size();
      },
      kMaxTextLine, LongLines::Skip);
  // What this index says is no reason to refuse the project.
  errors.Take();
  return names;
}

// Matches the folders of left-out files that lie as a well's do to the
// wells whose own folder the archive lacks: by the well's id ("Well/.1054/"
// hides "Well/1054/"), else by the well's name ("Well/Alpha-1/"), else by
// the id among the folder's digits ("Well/1054 copy/").
std::vector<ProjectContents::StrayWell> StrayWellsOf(const ProjectUnpacker& unpacker,
                                                     ReaderErrors& errors,
                                                     const std::vector<wxString>& wellFolders,
                                                     const ProjectContents& contents) {
  std::vector<ProjectContents::StrayWell> stray;
  const std::vector<ProjectUnpacker::StrayFolder>& folders = unpacker.GetStrayFolders();
  if (folders.empty()) return stray;
  // The folders by what may name their well, so that tens of thousands of
  // them are matched in one pass: an id in its plain form ("0054" is 54).
  const auto plainId = [](const wxString& text) {
    long value = -1;
    return IsPlainId(text) && text.ToLong(&value) ? IntToString(value) : wxString();
  };
  const auto nameKey = [](const wxString& name) { return Trimmed(name).Lower(); };
  std::map<wxString, std::vector<size_t>> byId, byName, byDigits;
  for (size_t f = 0; f < folders.size(); ++f) {
    const wxString& name = folders[f].name;
    const wxString id = plainId(name);
    if (!id.empty()) byId[id].push_back(f);
    if (!nameKey(name).empty()) byName[nameKey(name)].push_back(f);
    wxString run;
    for (const wxUniChar c : name + " ") {
      if (c >= '0' && c <= '9') {
        run += c;
      } else if (!run.empty()) {
        const wxString runId = plainId(run);
        if (!runId.empty()) byDigits[runId].push_back(f);
        run.clear();
      }
    }
  }
  std::vector<int> folderOf(wellFolders.size(), -1);
  std::vector<bool> taken(folders.size(), false);
  std::vector<bool> lacksFolder(wellFolders.size());
  for (size_t w = 0; w < wellFolders.size(); ++w)
    lacksFolder[w] = !unpacker.HoldsFileBelow(wellFolders[w] + "/");
  const auto pair = [&](const std::map<wxString, std::vector<size_t>>& index, size_t w,
                        const wxString& key) {
    const auto found = index.find(key);
    if (found == index.end()) return;
    for (const size_t f : found->second)
      if (!taken[f]) {
        folderOf[w] = static_cast<int>(f);
        taken[f] = true;
        return;
      }
  };
  // By the well's id first, then by its name, then by the id among digits.
  for (int pass = 0; pass < 3; ++pass)
    for (size_t w = 0; w < wellFolders.size(); ++w) {
      if (!lacksFolder[w] || folderOf[w] >= 0) continue;
      const wxString id = wellFolders[w].AfterLast('/');
      if (pass == 0) pair(byId, w, id);
      if (pass == 1 && !nameKey(contents.wells[w].well.name).empty())
        pair(byName, w, nameKey(contents.wells[w].well.name));
      if (pass == 2) pair(byDigits, w, id);
    }
  for (size_t w = 0; w < wellFolders.size(); ++w) {
    if (folderOf[w] < 0) continue;
    const ProjectUnpacker::StrayFolder& folder = folders[static_cast<size_t>(folderOf[w])];
    // A folder of empty indexes takes nothing from its well.
    if (folder.logIds.empty() && folder.packageIds.empty()) continue;
    ProjectContents::StrayWell lost;
    lost.well = contents.wells[w].well.name;
    lost.folder = folder.shown;
    lost.ownFolder = wellFolders[w] + "/";
    // Only the wells a notice names need the names of what they lack.
    if (stray.size() < ProjectContents::kStrayWellsNamed) {
      lost.logs = NamesInStrayIndex(unpacker, errors, folder.logIndex, folder.logIds);
      lost.packages = NamesInStrayIndex(unpacker, errors, folder.packageIndex, folder.packageIds);
    }
    lost.logCount = folder.logIds.size();
    lost.packageCount = folder.packageIds.size();
    stray.push_back(std::move(lost));
  }
  return stray;
}

bool ReadContents(const wxString& root, ProjectUnpacker& unpacker, const Project& toolSource,
                  ProjectContents& out, ProgressSink& progress, const LasMessageSink& onFileError,
                  wxString& reason) {
  ReaderErrors errors(root);
  if (!unpacker.FindHeld("Well/well.ini")) {
    reason = "the archive holds no well list (Well/well.ini)";
    return false;
  }
  progress.Update(10, "Opening well data");
  std::vector<Record> records;
  if (!ReadIndex(unpacker, errors, "Well/well.ini", records, reason)) return false;
  auto badId = [&reason](const wxString& indexName, const wxString& idText) {
    reason = indexName + " holds the id '" + idText + "', which is no plain number";
    return false;
  };
  std::vector<wxString> wellFolders;
  out.wells.reserve(records.size());
  for (const Record& record : records) {
    if (!IsPlainId(Field(record, 0))) return badId("Well/well.ini", Field(record, 0));
    long archiveId = 0;
    Field(record, 0).ToLong(&archiveId);
    out.wells.emplace_back(
        Well(Field(record, 1), StringToDouble(Field(record, 2)), StringToDouble(Field(record, 3))));
    wellFolders.push_back("Well/" + IntToString(archiveId));
  }

  // Every index is read, and every file it names looked for, before any log
  // is: an archive that lacks some of them, or holds a file of the project
  // that none of them names, is refused, never opened in part.
  std::unordered_set<std::string> read;
  std::vector<wxString> missing;
  auto need = [&](const wxString& entry, bool present) {
    read.insert(Utf8Name(entry));
    if (!present) missing.push_back(entry);
    return present;
  };
  // An index the archive lacks lists nothing, unless files it would list
  // are there: they would be lost.
  auto index = [&](const wxString& entry, const wxString& listedBelow) {
    const bool held = unpacker.FindHeld(entry) != nullptr;
    if (held)
      read.insert(Utf8Name(entry));
    else if (unpacker.HoldsFileBelow(listedBelow))
      missing.push_back(entry);
    return held;
  };
  need("Well/well.ini", true);
  const size_t wellCount = out.wells.size();
  std::vector<std::vector<Record>> logRecords(wellCount), packageRecords(wellCount);
  std::vector<Record> templateRecords;
  for (size_t i = 0; i < wellCount; ++i) {
    const wxString logIndex = wellFolders[i] + "/asci.ini";
    if (index(logIndex, wellFolders[i] + "/ASCI/")) {
      if (!ReadIndex(unpacker, errors, logIndex, logRecords[i], reason)) return false;
      for (const Record& record : logRecords[i]) {
        if (!IsPlainId(Field(record, 0))) return badId(logIndex, Field(record, 0));
        const wxString entry = wellFolders[i] + "/ASCI/" + Field(record, 0) + ".las";
        need(entry, unpacker.HoldsLog(entry));
      }
    }
    const wxString packageIndex = wellFolders[i] + "/comp.ini";
    if (index(packageIndex, wellFolders[i] + "/COMP/")) {
      if (!ReadIndex(unpacker, errors, packageIndex, packageRecords[i], reason)) return false;
      for (const Record& record : packageRecords[i]) {
        if (!IsPlainId(Field(record, 0))) return badId(packageIndex, Field(record, 0));
        const wxString entry = wellFolders[i] + "/COMP/" + Field(record, 0) + ".comp";
        need(entry, unpacker.FindHeld(entry) != nullptr);
      }
    }
  }
  if (index("TEMPLATE/template.ini", "TEMPLATE/")) {
    if (!ReadIndex(unpacker, errors, "TEMPLATE/template.ini", templateRecords, reason))
      return false;
    for (const Record& record : templateRecords) {
      if (!IsPlainId(Field(record, 0))) return badId("TEMPLATE/template.ini", Field(record, 0));
      const wxString entry = "TEMPLATE/" + Field(record, 0) + ".template";
      need(entry, wxFileExists(root + "/" + entry));
    }
  }
  // Without the well-tops table there are no zones, so styles in zones.ini
  // would be lost; without zones.ini the zones keep their own styles.
  const bool hasWellTops = unpacker.FindHeld("ZONES/zones.zone") != nullptr;
  const bool hasZoneStyles = wxFileExists(root + "/ZONES/zones.ini");
  if (hasWellTops) need("ZONES/zones.zone", true);
  if (hasZoneStyles) {
    need("ZONES/zones.ini", true);
    bool styled = false;
    if (!hasWellTops)
      ReadTextLines(root + "/ZONES/zones.ini", [&styled](const wxString& line) {
        styled = !Trimmed(line).empty();
        return !styled;
      });
    const wxString shown = errors.Take();
    if (!shown.empty()) {
      reason = "the zones' styles (ZONES/zones.ini) cannot be read: " + shown;
      return false;
    }
    if (styled) need("ZONES/zones.zone", false);
  }
  // Without setting.ini the pages stay as the open leaves them.
  const bool hasSettings = wxFileExists(root + "/setting.ini");
  if (hasSettings) need("setting.ini", true);
  if (!missing.empty()) {
    // Named one by one, a few at most: the count says the rest.
    constexpr size_t kNamed = 5;
    reason = "the archive lacks " + IntToString(static_cast<long>(missing.size())) +
             (missing.size() == 1 ? " file" : " files") + " of the project: ";
    for (size_t m = 0; m < missing.size() && m < kNamed; ++m)
      reason += (m > 0 ? ", " : "") + missing[m];
    if (missing.size() > kNamed) reason += ", ...";
    return false;
  }
  const wxString unread = unpacker.FirstUnread(read);
  if (!unread.empty()) {
    reason = "the archive holds " + Quoted(unread) + ", which no index of it lists";
    return false;
  }
  // setting.ini is read by the main window once the objects are in, but
  // refused here, before any is.
  if (hasSettings) {
    const IniReader settings(root + "/setting.ini");
    const wxString shown = errors.Take();
    if (!shown.empty()) {
      reason = shown;
      return false;
    }
    Project scratch;
    wxString refusal;
    if (!scratch.ReadSettings(settings, &refusal)) {
      reason = "the page state (setting.ini) cannot be read: " + refusal;
      return false;
    }
  }

  // The logs are read on the workers, side by side, in the order they are
  // taken below.
  for (size_t i = 0; i < wellCount; ++i)
    for (const Record& record : logRecords[i])
      unpacker.Prefetch(wellFolders[i] + "/ASCI/" + Field(record, 0) + ".las");

  // One index of the tool names for all the packages.
  const CompToolFinder tools(toolSource);
  progress.Update(10, "Opening las & completion data of each well");
  ThrottledProgress perWell(progress);
  for (size_t i = 0; i < wellCount; ++i) {
    ProjectContents::WellEntry& entry = out.wells[i];
    perWell.Update(10 + static_cast<int>(i * 80 / wellCount),
                   "Opening las and completion data of " + entry.well.name);
    const wxString ofWell = " of the well " + Quoted(entry.well.name);

    entry.logs.reserve(logRecords[i].size());
    for (const Record& record : logRecords[i]) {
      LasLog log;
      const wxString entryName = wellFolders[i] + "/ASCI/" + Field(record, 0) + ".las";
      if (!unpacker.ReadLog(entryName, log, onFileError)) {
        reason = "the log " + Quoted(Field(record, 1)) + ofWell + " (" + entryName +
                 ") cannot be read: " + unpacker.GetFailure();
        return false;
      }
      log.SetName(Field(record, 1));
      entry.logs.push_back(std::move(log));
    }

    for (const Record& record : packageRecords[i]) {
      CompPackage package;
      const wxString entryName = wellFolders[i] + "/COMP/" + Field(record, 0) + ".comp";
      wxString refusal;
      package.LoadBytes(unpacker.TakeHeld(entryName), entryName, tools, &refusal);
      if (refusal.empty()) refusal = errors.Take();
      if (!refusal.empty()) {
        reason = "the package " + Quoted(Field(record, 1)) + ofWell + " (" + entryName +
                 ") cannot be read: " + refusal;
        return false;
      }
      package.SetName(Field(record, 1));
      package.SetDate(ParseDate(Field(record, 2)));
      entry.packages.push_back(std::move(package));
    }
  }

  progress.Update(90, "Opening templates");
  for (const Record& record : templateRecords) {
    Template plotTemplate;
    const wxString entryName = "TEMPLATE/" + Field(record, 0) + ".template";
    plotTemplate.Load(root + "/" + entryName);
    wxString refusal = errors.Take();
    if (refusal.empty() && !plotTemplate.loaded) refusal = "it is no template file";
    if (!refusal.empty()) {
      reason = "the template " + Quoted(Field(record, 1)) + " (" + entryName +
               ") cannot be read: " + refusal;
      return false;
    }
    plotTemplate.SetName(Field(record, 1));
    out.templates.push_back(std::move(plotTemplate));
  }

  progress.Update(92, "Opening well tops data");
  // The well-tops table names wells by name: it is matched against the wells
  // just read, whose ids the zones' depths then carry.
  Project scratch;
  for (const ProjectContents::WellEntry& entry : out.wells) scratch.wells.push_back(entry.well);
  // Styles are paired with the table's lines, so a line that gives no zone
  // does not hand its style to the next zone.
  std::vector<size_t> zoneLines;
  wxString refusal;
  if (hasWellTops) {
    scratch.zones = scratch.ReadWellTopsOf(unpacker.TakeHeld("ZONES/zones.zone"),
                                           "ZONES/zones.zone", &zoneLines, &refusal);
    if (refusal.empty()) refusal = errors.Take();
    if (!refusal.empty()) {
      reason = "the well tops (ZONES/zones.zone) cannot be read: " + refusal;
      return false;
    }
  }
  if (hasZoneStyles) {
    scratch.ReadZoneStyles(root + "/ZONES/zones.ini", &zoneLines);
    refusal = errors.Take();
    if (!refusal.empty()) {
      reason = "the zones' styles (ZONES/zones.ini) cannot be read: " + refusal;
      return false;
    }
  }
  out.zones = std::move(scratch.zones);

  if (hasSettings) out.settingsPath = root + "/setting.ini";
  out.strayWells = StrayWellsOf(unpacker, errors, wellFolders, out);
  return true;
}

}  // namespace

wxString WithProjectExtension(const wxString& path) {
  if (path.empty() || path.Right(kExtension.length()).Lower() == kExtension) return path;
  return path + kExtension;
}

wxString DescribeNotOpened(const ProjectContents& contents) {
  const std::vector<wxString>& names = contents.notOpened;
  if (names.empty()) return wxString();
  // A few by name: the count says the rest.
  static constexpr size_t kNamed = 10;
  const auto listed = [](const std::vector<wxString>& items, size_t count) {
    wxString text;
    for (size_t i = 0; i < items.size() && i < kNamed; ++i)
      text += (i > 0 ? ", " : "") + Quoted(items[i]);
    const size_t shown = std::min(items.size(), kNamed);
    if (!text.empty() && count > shown)
      text += " and " + IntToString(static_cast<long>(count - shown)) + " more";
    return text;
  };
  const bool one = names.size() == 1;
  const wxString files = IntToString(static_cast<long>(names.size())) +
                         (one ? " file that is no part of " : " files that are no part of ");
  const wxString notKept = one ? ". It was not opened, and the next save will not keep it"
                               : ". They were not opened, and the next save will not keep them";
  const std::vector<ProjectContents::StrayWell>& wells = contents.strayWells;
  if (wells.empty())
    return "The project was opened, but the archive also holds " + files +
           "it: " + listed(names, names.size()) + notKept + ".";

  // The wells first: what the user knows them by, and what each lacks.
  const auto kind = [&listed](const char* noun, const std::vector<wxString>& named, size_t count) {
    wxString text = count == 1 ? wxString("its ") + noun
                               : "its " + IntToString(static_cast<long>(count)) + " " + noun + "s";
    const wxString list = listed(named, count);
    return list.empty() ? text : text + " " + list;
  };
  constexpr size_t kWellsNamed = ProjectContents::kStrayWellsNamed;
  wxString text = "The project was opened, but ";
  for (size_t w = 0; w < wells.size() && w < kWellsNamed; ++w) {
    const ProjectContents::StrayWell& well = wells[w];
    wxString lacks;
    if (well.logCount > 0) lacks = kind("log", well.logs, well.logCount);
    if (well.packageCount > 0)
      lacks += (lacks.empty() ? "" : " and ") + kind("package", well.packages, well.packageCount);
    text += (w > 0 ? "; " : "") + wxString("the well ") + Quoted(well.well) + " came without " +
            lacks + ", kept in " + Quoted(well.folder) + " instead of its folder " +
            Quoted(well.ownFolder);
  }
  if (wells.size() > kWellsNamed)
    text += "; and " + IntToString(static_cast<long>(wells.size() - kWellsNamed)) +
            " more wells likewise";
  return text + ". The archive holds " + files + "the project: " + listed(names, names.size()) +
         notKept +
         (wells.size() == 1 ? ", so the well loses what they hold."
                            : ", so these wells lose what they hold.");
}

bool SaveProjectArchive(const Project& project, const wxString& path, ProgressSink& progress,
                        wxString* error, ArchiveWriteFigures* figures) {
  // However it ends, the last report is 100, which hides a progress dialog
  // before any message about the failure.
  auto fail = [error, &progress](const wxString& why) {
    progress.Update(100, "");
    if (error) *error = "Unable to save the project: " + why + ".";
    return false;
  };
  if (path.empty()) return fail("the project has no file");
  if (wxDirExists(path)) return fail("'" + path + "' is a folder");
  // The caller shows the one message above; the files written on the way
  // report nothing of their own.
  wxLogNull quiet;

  // The new archive is written complete beside the project file under the
  // ".tmp" name (a leftover or a link there is removed, not written through),
  // reaches the disk, and only then takes the project file's name; the
  // previous archive stays under the ".bak" name.
  ReplaceOptions options;
  options.temporary = path + ".tmp";
  options.backup = path + ".bak";
  FileReplacement replacement(path, options);
  if (!replacement.IsOk())
    return fail("the archive '" + options.temporary + "' could not be written");
  // The archive writer writes at the path.
  replacement.File().Close();
  wxString reason;
  if (!project.Save(options.temporary, progress, &reason, figures)) return fail(reason);
  if (replacement.Commit() != ReplaceStatus::Replaced)
    return fail("the new archive could not take the place of '" + path + "'");
  // A save killed while it wrote left its half archive beside the ".tmp"
  // name; this one got through, so those are of no more use.
  RemoveStaleTemporarySiblings(options.temporary);
  return true;
}

bool ReadProjectArchive(const wxString& path, const Project& toolSource, ProjectContents& out,
                        ProgressSink& progress, const LasMessageSink& onFileError,
                        wxString* reason) {
  out = ProjectContents();
  progress.Update(5, "Initialization");
  wxString why;
  auto folder = std::make_unique<TempFolder>();
  bool read = false;
  {
    WorkerPool pool;
    ProjectUnpacker unpacker(pool);
    if (!folder->Create("Temp"))
      why = "the temporary folder could not be created";
    else if (!unpacker.Unpack(path, folder->GetPath()))
      why = unpacker.GetFailure();
    else {
      // A failure to allocate ends this open, not the program.
      try {
        read =
            ReadContents(folder->GetPath(), unpacker, toolSource, out, progress, onFileError, why);
        if (read) out.notOpened = unpacker.GetNotOpened();
      } catch (const std::bad_alloc&) {
        read = false;
        out = ProjectContents();
        why = "there is not enough memory to read it";
      }
    }
  }

  if (!read) {
    // Nothing half-read leaves here, and the unpacked files go now.
    out = ProjectContents();
    folder.reset();
    progress.Update(100, "");
    if (reason) *reason = why;
    return false;
  }
  out.folder = std::move(folder);
  return true;
}
