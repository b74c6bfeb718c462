// The entries of a project archive that the project reader opens, unpacked
// on worker threads. The index files and completion files (two or three per
// well) are held in memory; the few other small files (templates, the
// well-tops table and its styles, setting.ini) go into the scratch folder,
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
#include <vector>

#include "LasLog.h"
#include "ZipArchiveReader.h"

class WorkerPool;

class ProjectUnpacker {
 public:
  // The most a small file of the archive may unpack to: their readers hold
  // such a file whole as text, and the program writes them in a few
  // megabytes for the largest projects.
  static constexpr uint64_t kMaxSmallEntry = uint64_t(64) << 20;
  // The most objects an index may list: ten times the wells of the largest
  // fields (20,000), so every project the program saves opens again. No
  // folder of the archive may hold more files of one kind.
  static constexpr size_t kMaxObjects = 200000;

  // The logs read may inflate to memoryLimit bytes in all; 0 takes what the
  // machine has free when the archive is unpacked.
  explicit ProjectUnpacker(WorkerPool& pool, uint64_t memoryLimit = 0);
  // Waits for the workers still inflating.
  ~ProjectUnpacker();
  ProjectUnpacker(const ProjectUnpacker&) = delete;
  ProjectUnpacker& operator=(const ProjectUnpacker&) = delete;

  // Checks every entry and unpacks the small files below folder. False when
  // the archive cannot be read, its directory does not read whole, it names
  // a place outside the folder, states more packed bytes than it holds,
  // holds more files of a kind than an index may list, or holds an entry the
  // reader would open that is damaged or larger than its bound; GetFailure
  // (or else an error shown to the user) then says which entry.
  bool Unpack(const wxString& archivePath, const wxString& folder);
  // Why Unpack or ReadLog failed, "" when an error shown to the user said it.
  const wxString& GetFailure() const { return failure; }
  // Whether the archive holds the log of this entry.
  bool HoldsLog(const wxString& entry) const;
  // The bytes of an index file ("Well/well.ini", "Well/{id}/asci.ini",
  // "Well/{id}/comp.ini", "TEMPLATE/template.ini") or a completion file
  // ("Well/{id}/COMP/{id}.comp") of the archive, null when it lacks the
  // entry; they stay as long as the unpacker.
  const std::string* FindHeld(const wxString& entry) const;

  // Starts reading the log of this entry (a path below the folder, "/"
  // between its parts) on a worker for ReadLog; the workers take the logs in
  // the order they are asked for here.
  void Prefetch(const wxString& entry);
  // The log of the entry as LasLog::Load reads a file at its place in the
  // folder, its complaints handed to onError here, in the order of the
  // calls; a log the archive lacks is read as a missing file. The log keeps
  // its own id. False when the archive's data of it is damaged, the logs
  // read so far inflate beyond the memory limit, or memory runs out while
  // it is read.
  bool ReadLog(const wxString& entry, LasLog& log, const LasMessageSink& onError);

 private:
  struct Job;
  void Read(Job& job);
  // Inflates the named entries into held, side by side; false (the failure
  // said) when one is damaged or memory runs out.
  bool InflateHeld(const std::map<std::string, size_t>& named);

  WorkerPool& pool;
  ZipArchiveReader archive;
  wxString folder;
  uint64_t memoryLimit;
  // Bytes of logs inflated into the readers so far, on all workers.
  std::atomic<uint64_t> inflated{0};
  // Set when the unpacker goes: the workers stop reading.
  std::atomic<bool> cancelled{false};
  wxString failure;
  // The log entries of the archive by name, the last of a repeated name.
  std::map<std::string, size_t> logEntries;
  std::unordered_map<std::string, std::string> held;
  std::map<std::string, std::deque<std::unique_ptr<Job>>> prefetched;
};
