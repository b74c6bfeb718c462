// The entries of a project archive that the project reader opens, unpacked
// on worker threads. The index files, completion files (two or three per
// well) and the well-tops table are held in memory; the few other small
// files (templates, the zones' styles, setting.ini) go into the scratch folder,
// since their readers take a path; each log is read by the
// LAS reader on a worker, straight from the archive as it inflates, so a log
// never lands on the disk, is inflated only as far as the reader reads it,
// and the logs are read side by side. Entries the reader never opens are
// never unpacked.
#pragma once

#include <wx/string.h>

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "LargeMemory.h"
#include "LasLog.h"
#include "ZipArchiveReader.h"

class WorkerPool;

class ProjectUnpacker {
 public:
  // The most a small file of the archive may unpack to: their readers hold
  // such a file whole as text, and the program writes them in a few
  // megabytes for the largest projects. The well-tops table, a depth per
  // well and zone, may take what memory there is, as the logs may.
  static constexpr uint64_t kMaxSmallEntry = uint64_t(64) << 20;
  // The most objects an index may list: ten times the wells of the largest
  // fields (20,000), so every project the program saves opens again. No
  // folder of the archive may hold more files of one kind.
  static constexpr size_t kMaxObjects = 200000;

  // The held files and the logs read may take memoryLimit bytes in all (a
  // log counted as it will be held: its parsed header and its samples,
  // rows times curves, and its text while it is read); 0 takes what the
  // machine has free when the archive is unpacked.
  explicit ProjectUnpacker(WorkerPool& pool, uint64_t memoryLimit = 0);
  // Waits for the workers still inflating.
  ~ProjectUnpacker();
  ProjectUnpacker(const ProjectUnpacker&) = delete;
  ProjectUnpacker& operator=(const ProjectUnpacker&) = delete;

  // Checks every entry and unpacks the small files below folder. A file of
  // the project is read under the layout's name whether the archive writes
  // it so, as "./name", or in another letter case where it lacks the name
  // itself. Left out and named by GetNotOpened: entries that are no file of
  // the project ("notes.txt", "Icon\r"), other forms of a file the archive
  // also holds under its own name, and clutter (a part that begins with
  // ".", "__MACOSX/", "x.bak", "x~", "x.swp") that stands for a file of the
  // project the archive lacks ("Well/.1030/asci.ini"). Left out silently:
  // folder entries and clutter that hides nothing ("Thumbs.db",
  // "desktop.ini", ".DS_Store", "setting.ini~" beside setting.ini). False,
  // GetFailure then saying why and naming the entry, when the file is
  // missing or no zip archive, its directory does not read whole, an entry
  // has no name or names a place outside the folder, a local header names
  // another file than the directory, a file of the project is written in a
  // form another tool unpacks otherwise ("Well/./well.ini"), held twice
  // (under its own name, or in two other forms without it), states more
  // packed bytes than the archive holds, or there are more files of a kind
  // than an index may list; or a file the reader opens is damaged or larger
  // than its bound.
  bool Unpack(const wxString& archivePath, const wxString& folder);
  // The entries Unpack left out that may be the user's data, in the
  // archive's order, as the user reads their names (a damaged name with its
  // bytes escaped).
  const std::vector<wxString>& GetNotOpened() const { return notOpened; }
  // A folder of left-out files that lie as a well's folder holds its own
  // ("Well/.1054/asci.ini", "Well/Alpha-1/ASCI/1055.las"): a well's folder
  // hidden, renamed or moved, whose well the open then lacks them.
  struct StrayFolder {
    // As the user reads it, ending with "/": "Well/.1054/".
    wxString shown;
    // Its own name, a hidden one's marks taken away: "1054", "Alpha-1".
    wxString name;
    // The ids of its logs and packages, as their files name them.
    std::vector<wxString> logIds, packageIds;
    // The entries of its log and package index; kNoEntry where it has none.
    size_t logIndex = kNoEntry;
    size_t packageIndex = kNoEntry;
  };
  static constexpr size_t kNoEntry = static_cast<size_t>(-1);
  // The folders of left-out files that hold a well's files, in the order of
  // their first entry in the archive.
  const std::vector<StrayFolder>& GetStrayFolders() const { return strayFolders; }
  // The start of a left-out entry's bytes, at most maxBytes and then up to
  // its last whole line; false when its data cannot be had.
  bool ReadStray(size_t entry, size_t maxBytes, std::string& bytes) const;

  // Why Unpack or ReadLog failed.
  const wxString& GetFailure() const { return failure; }
  // Whether the archive holds the log of this entry.
  bool HoldsLog(const wxString& entry) const;
  // The bytes of an index file ("Well/well.ini", "Well/{id}/asci.ini",
  // "Well/{id}/comp.ini", "TEMPLATE/template.ini") or a completion file
  // ("Well/{id}/COMP/{id}.comp") of the archive, null when it lacks the
  // entry; they stay as long as the unpacker. "ZONES/zones.zone" is held
  // too, for TakeHeld.
  const std::string* FindHeld(const wxString& entry) const;
  // The held bytes of the entry, handed over; empty when it lacks the entry.
  std::string TakeHeld(const wxString& entry);
  // The first file of the project (in the archive's order) that is not
  // among read, the UTF-8 names of the entries the reader opens; "" when
  // there is none.
  wxString FirstUnread(const std::unordered_set<std::string>& read) const;
  // Whether the archive holds a file of the project below the folder (a
  // name that ends with "/").
  bool HoldsFileBelow(const wxString& folder) const;

  // Starts reading the log of this entry (a path below the folder, "/"
  // between its parts) on a worker for ReadLog; the workers take the logs in
  // the order they are asked for here.
  void Prefetch(const wxString& entry);
  // The log of the entry as LasLog::Load reads a file at its place in the
  // folder, its complaints handed to onError (when given) here, in the order
  // of the calls. The log keeps its own id. False when the archive lacks the
  // entry or its data is damaged, the reader refuses it (GetFailure then is
  // the reader's message, without the path), the logs read so far would
  // take more than the memory limit, or memory runs out while it is read.
  bool ReadLog(const wxString& entry, LasLog& log, const LasMessageSink& onError);

 private:
  struct Job;
  void Read(Job& job);
  // Sorts the archive's entries into the files of the project, by the
  // layout's names, and those left out; false (the failure said) when a
  // name refuses the open.
  bool SortEntries();
  // Gathers the left-out entries that lie as a well's files do into
  // strayFolders.
  void GatherStrayFolders(const std::vector<size_t>& left);
  // Inflates the named entries into held, side by side; false (the failure
  // said) when one is damaged or memory runs out.
  bool InflateHeld(const std::map<std::string, size_t>& named);

  WorkerPool& pool;
  ZipArchiveReader archive;
  wxString folder;
  // What the held files and the logs take so far, on all workers.
  MemoryBudget budget;
  // Set when the unpacker goes: the workers stop reading.
  std::atomic<bool> cancelled{false};
  wxString failure;
  // The files of the project by the layout's name, with their entries, and
  // among them those unpacked into the folder, those held and the logs.
  std::map<std::string, size_t> projectFiles;
  std::map<std::string, size_t> smallEntries, heldEntries, logEntries;
  // For each entry, its layout's name in projectFiles; null for an entry
  // that is not read.
  std::vector<const std::string*> layoutNames;
  std::vector<wxString> notOpened;
  std::vector<StrayFolder> strayFolders;
  std::unordered_map<std::string, std::string> held;
  std::map<std::string, std::deque<std::unique_ptr<Job>>> prefetched;
};
