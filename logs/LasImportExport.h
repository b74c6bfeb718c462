// Bringing one LAS file into the project as a log of an existing or a new
// well, and writing one log of the project out as a LAS file. The window
// side shows the dialogs; the checks and the writing are plain functions.
#pragma once

#include <wx/string.h>

#include <functional>
#include <vector>

class LasLog;
struct LasReadAccount;
class ProgressSink;
class Project;
class wxWindow;

// Puts a log into the well with the id, first creating a well of the name
// when no well has that id (the main window's AddLog).
using AddLogFunction = std::function<void(int wellId, LasLog log, wxString wellName)>;

// The import dialog's answers.
struct LasImportTarget {
  wxString logName;  // as typed
  wxString wellName;
  bool newWell = true;
  int wellId = -1;  // -1 for a new well
};

enum class LasTargetCheck {
  Accepted,
  EmptyWellName,
  WellNameRefused,
  WellNameInUse,
  EmptyLogName,
  LogNameRefused,
  LogNameInUse
};

// A new well's name is refused like one typed for Well/New: the empty text,
// one holding a character NameRefusal names, or a name a well already has
// (both trimmed). The log's name (the typed one, else the file's) is refused
// when it is blank (a file's WELL line may be empty), holds such a character
// or another log of the target well has it.
LasTargetCheck CheckLasImportTarget(const Project& project, const LasImportTarget& target,
                                    const wxString& logName);
// The typed name, trimmed, replaces the log's own unless it is blank.
void NameImportedLog(LasLog& log, const wxString& typedName);

// What an import tells of its file once the log is in: the cells that held
// text instead of a number, each read as missing (the curves, how many cells
// each, the first one's text and row); the rows with fewer values than
// curves (how many, the first of them); and a depth column without a
// depth. Empty when there was none of these.
wxString LasImportNotice(const LasLog& log, const LasReadAccount& account);

// The import from an already chosen path: checks the file, reads it, asks
// for the target until it is accepted or cancelled and hands the log to
// addLog. The project is only read; addLog changes it.
void ImportLasFile(wxWindow* parent, const Project& project, const wxString& path,
                   const AddLogFunction& addLog);
// The whole command, starting with the open-file dialog.
void ImportLasCommand(wxWindow* parent, const Project& project, const AddLogFunction& addLog);

// TargetInUse: the system would not let the old file be replaced because
// something holds it; WriteFailed: anything else (a full disk, a folder
// without write permission).
enum class LasExportResult { Written, NothingChosen, WriteFailed, TargetInUse };

// Writes log logIndex of well wellIndex with fixed-width samples. The file
// is written beside the target under another name and moved into place only
// when it is complete, so a failed export leaves an existing file untouched.
LasExportResult WriteLasExport(const Project& project, int wellIndex, int logIndex,
                               const wxString& path, ProgressSink& progress);
// The message a failed export shows; empty for the other results.
wxString LasExportFailureMessage(LasExportResult result);
// The whole command: chooser, save-file dialog, progress and messages.
void ExportLasCommand(wxWindow* parent, const Project& project);
