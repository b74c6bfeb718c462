// The project archive writer: the logs, indexes and completion files are
// written straight into the archive, the few other files of its tree into a
// private temporary folder and packed from there.
#include <wx/filefn.h>
#include <wx/filename.h>

#include <future>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "ProgressSink.h"
#include "Project.h"
#include "ProjectArchive.h"
#include "TempFolder.h"
#include "WorkerPool.h"
#include "ZipArchiveWriter.h"
#include "function.h"

namespace {

// Index records are split at "|" and at line ends.
const wxString kIndexSeparators = "|\r\n";

wxString IndexName(const wxString& name) { return ReplaceSeparators(name, kIndexSeparators); }

bool MakeFolder(const wxString& folder) {
  return wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL) && wxDirExists(folder);
}

// The writers replace files through a temporary sibling and a rename, and the
// folder is fresh, so a file that is there is complete.
bool Written(const wxString& filePath) { return wxFileExists(filePath); }

wxString CouldNotWrite(const wxString& entry) { return "'" + entry + "' could not be written"; }

// Short logs are turned into their text on the workers ahead of the archive:
// a field of thousands of them would otherwise be formatted one by one on
// this thread while the workers wait for something to deflate. A log too
// long to hold as text streams into the archive as it is written.
class LogTexts {
 public:
  LogTexts(WorkerPool& pool, std::vector<const LasLog*> logs)
      : pool_(pool), logs_(std::move(logs)), slots_(logs_.size()) {}
  ~LogTexts() {
    for (Slot& slot : slots_)
      if (slot.done.valid()) slot.done.wait();
  }
  LogTexts(const LogTexts&) = delete;
  LogTexts& operator=(const LogTexts&) = delete;

  // The text of log n, null when it is to stream; asked for in order, each
  // once. The text before it is let go.
  const std::string* Take(size_t n) {
    if (n > 0 && slots_[n - 1].held) {
      Slot& used = slots_[n - 1];
      used.text = std::string();
      ahead_ -= used.estimate;
      used.held = false;
    }
    FillAhead(n);
    Slot& slot = slots_[n];
    if (!slot.held) return nullptr;
    slot.done.wait();
    // Out of memory on the worker: it streams instead.
    return slot.ok ? &slot.text : nullptr;
  }

 private:
  // Text held for logs not yet taken, by estimate.
  static constexpr size_t kAhead = size_t(16) << 20;
  static constexpr size_t kLargest = size_t(4) << 20;
  static constexpr size_t kRun = size_t(256) << 10;

  struct Slot {
    std::string text;
    size_t estimate = 0;
    bool held = false;
    bool ok = false;
    // Its run's task.
    std::shared_future<void> done;
  };

  static size_t Estimate(const LasLog& log) {
    const size_t rows = log.curves.empty() ? 0 : log.curves[0].samples.size();
    return rows * log.curves.size() * 12 + 4096;
  }

  // Hands logs to the workers while their texts stay within kAhead, and at
  // least up to log n; a task takes a run of them, as a task for each short
  // log would cost about as much as writing it.
  void FillAhead(size_t n) {
    std::vector<std::pair<Slot*, const LasLog*>> run;
    size_t runBytes = 0;
    auto submit = [this, &run, &runBytes] {
      if (run.empty()) return;
      const std::shared_future<void> done =
          pool_
              .Submit([run] {
                // Named apart: a lambda may not capture a structured binding
                // before C++20, and clang refuses it.
                for (const auto& entry : run) {
                  Slot* const slot = entry.first;
                  const LasLog* const log = entry.second;
                  try {
                    slot->text.reserve(slot->estimate);
                    slot->ok = log->Write(false, [slot](const char* data, size_t size) {
                      slot->text.append(data, size);
                      return true;
                    });
                  } catch (const std::bad_alloc&) {
                    slot->text = std::string();
                    slot->ok = false;
                  }
                }
              })
              .share();
      for (const auto& taken : run) taken.first->done = done;
      run.clear();
      runBytes = 0;
    };
    // Refilled only once half the texts ahead are taken, so runs stay long.
    if (next_ > n && ahead_ >= kAhead / 2) return;
    while (next_ < slots_.size() && (next_ <= n || ahead_ < kAhead)) {
      Slot& slot = slots_[next_];
      const LasLog* log = logs_[next_++];
      slot.estimate = Estimate(*log);
      if (slot.estimate > kLargest) continue;
      slot.held = true;
      ahead_ += slot.estimate;
      run.emplace_back(&slot, log);
      runBytes += slot.estimate;
      if (runBytes >= kRun) submit();
    }
    submit();
  }

  WorkerPool& pool_;
  std::vector<const LasLog*> logs_;
  std::vector<Slot> slots_;
  size_t next_ = 0;
  size_t ahead_ = 0;
};

}  // namespace

bool Project::Save(const wxString& archivePath, ProgressSink& progress, wxString* error,
                   ArchiveWriteFigures* figures) const {
  wxString reason;
  auto fail = [&](const wxString& why) {
    reason = why;
    return false;
  };
  // The logs' text goes straight into the archive; the small files are
  // written by their own writers into the folder and packed from there.
  // Workers compress while the next entries are made.
  WorkerPool pool;
  ZipArchiveWriter zip(archivePath, pool);
  auto pack = [&](const wxString& root, const wxString& entry) {
    return Written(root + "/" + entry) && zip.AddFile(entry, root + "/" + entry)
               ? true
               : fail(CouldNotWrite(entry));
  };
  auto build = [&](const wxString& root) {
    if (!zip.IsOk()) return fail("the archive '" + archivePath + "' could not be written");
    progress.Update(5, "Saving well las file & completion data...");
    if (!MakeFolder(root + "/Well")) return fail(CouldNotWrite("Well"));
    // Indexes and completion files go straight into the archive as the
    // files they would be: two or three small files per well cost more than
    // the logs in a large field.
    auto bytesEntry = [&](const wxString& entry, const std::string& bytes) {
      return zip.AddEntry(entry,
                          [&bytes](const ZipArchiveWriter::Sink& sink) {
                            return sink(bytes.data(), bytes.size());
                          })
                 ? true
                 : fail(CouldNotWrite(entry));
    };
    auto index = [&](const wxString& entry, const wxString& text) {
      return bytesEntry(entry, TextFileBytes(text));
    };
    std::vector<const LasLog*> allLogs;
    for (const Well& well : wells)
      for (const LasLog& log : well.logs) allLogs.push_back(&log);
    LogTexts logTexts(pool, std::move(allLogs));
    size_t logNumber = 0;
    ThrottledProgress perWell(progress);
    wxString wellIndex;
    const size_t wellCount = wells.size();
    for (size_t i = 0; i < wellCount; ++i) {
      const Well& well = wells[i];
      perWell.Update(5 + static_cast<int>(i * 80 / wellCount),
                     "Saving well " + well.name + " data... ");
      const wxString wellEntry = "Well/" + IntToString(well.id);

      wxString logIndex;
      for (const LasLog& log : well.logs) {
        logIndex << IntToString(log.id) << "|" << IndexName(log.name) << "\n";
        const wxString entry = wellEntry + "/ASCI/" + IntToString(log.id) + ".las";
        if (const std::string* text = logTexts.Take(logNumber++)) {
          if (!bytesEntry(entry, *text)) return false;
        } else if (!zip.AddEntry(entry, [&log](const ZipArchiveWriter::Sink& sink) {
                     return log.Write(false, sink);
                   })) {
          return fail(CouldNotWrite(entry));
        }
      }
      if (!index(wellEntry + "/asci.ini", logIndex)) return false;

      wxString packageIndex;
      for (size_t k = 0; k < well.packages.size(); ++k) {
        const CompPackage& package = well.packages[k];
        // A package never dated gets an empty date, which reads back as none.
        const wxString date = package.date.IsValid() ? package.date.Format("%Y-%m-%d") : "";
        packageIndex << IntToString(package.id) << "|" << IndexName(package.name) << "|" << date
                     << "\n";
        const wxString entry = wellEntry + "/COMP/" + IntToString(package.id) + ".comp";
        if (!bytesEntry(entry, CompletionFileBytes(static_cast<int>(i), static_cast<int>(k))))
          return false;
      }
      if (!index(wellEntry + "/comp.ini", packageIndex)) return false;

      wellIndex << IntToString(well.id) << "|" << WrittenWellName(well.name) << "|"
                << DoubleToString(well.x) << "|" << DoubleToString(well.y) << "\n";
    }
    WriteTextFile(wellIndex, root + "/Well/well.ini");
    if (!pack(root, "Well/well.ini")) return false;

    progress.Update(90, "Saving templates data...");
    if (!MakeFolder(root + "/TEMPLATE")) return fail(CouldNotWrite("TEMPLATE"));
    wxString templateIndex;
    for (const Template& plotTemplate : templates) {
      templateIndex += IntToString(plotTemplate.id) + "|" + IndexName(plotTemplate.name) + "\n";
      const wxString entry = "TEMPLATE/" + IntToString(plotTemplate.id) + ".template";
      plotTemplate.Save(root + "/" + entry);
      if (!pack(root, entry)) return false;
    }
    WriteTextFile(templateIndex, root + "/TEMPLATE/template.ini");
    if (!pack(root, "TEMPLATE/template.ini")) return false;

    progress.Update(93, "Saving zones data...");
    if (!MakeFolder(root + "/ZONES")) return fail(CouldNotWrite("ZONES"));
    if (!ExportWellTops(root + "/ZONES/zones.zone") || !pack(root, "ZONES/zones.zone"))
      return fail(CouldNotWrite("ZONES/zones.zone"));
    if (!WriteZoneStyles(root + "/ZONES/zones.ini") || !pack(root, "ZONES/zones.ini"))
      return fail(CouldNotWrite("ZONES/zones.ini"));

    progress.Update(95, "Saving panel data...");
    if (!WriteSettings(root + "/setting.ini") || !pack(root, "setting.ini"))
      return fail(CouldNotWrite("setting.ini"));

    progress.Update(97, "Compressing project...");
    if (!zip.Finish()) {
      // A partial archive must not pass for a project file.
      if (wxFileExists(archivePath)) wxRemoveFile(archivePath);
      return fail("the archive '" + archivePath + "' could not be written");
    }
    return true;
  };

  progress.Update(2, "Creating temporary files...");
  bool saved = false;
  {
    TempFolder folder;
    if (folder.Create("Temp"))
      saved = build(folder.GetPath());
    else
      fail("the temporary folder could not be created");
  }
  if (figures) {
    figures->threads = pool.GetThreadCount();
    figures->deflateSeconds = zip.GetDeflateSeconds();
    figures->bytesIn = zip.GetBytesIn();
    figures->bytesOut = zip.GetBytesOut();
  }
  progress.Update(100, "");
  if (!saved && error) *error = reason;
  return saved;
}
