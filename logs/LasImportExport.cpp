/*
 * Imports one LAS file and exports one log. For an import, ImportLasFile reads the file into a
 * LasLog, filling a LasReadAccount along the way. It then reopens dlgWellLog until
 * CheckLasImportTarget accepts the answers or the user cancels. After that it names the log,
 * builds the notice from the account and hands the log to addLog. For an export, ExportLasCommand
 * repeats its chooser until a real log is picked and then asks for a path. It runs WriteLasExport
 * under a progress sink and a log collector and turns the result into one message.
 */
#include "LasImportExport.h"

#include <wx/filefn.h>
#include <wx/wxcrt.h>

#include "BasicUI.h"
#include "LasLog.h"
#include "ObjectName.h"
#include "ParentWindow.h"
#include "ProgressSink.h"
#include "Project.h"
#include "dlgLasExport.h"
#include "dlgWellLog.h"
#include "function.h"

// Well checks run first and only for a new well, so a bad well name is reported before any problem
// with the log name.
LasTargetCheck CheckLasImportTarget(const Project& project, const LasImportTarget& target,
                                    const wxString& logName) {
  if (target.newWell) {
    // Every name the project holds is trimmed, as this one is.
    const wxString wellName = Trimmed(target.wellName);
    if (wellName.empty()) return LasTargetCheck::EmptyWellName;
    if (!NameRefusal(NameKind::Well, wellName).empty()) return LasTargetCheck::WellNameRefused;
    if (project.WellNameExists(wellName)) return LasTargetCheck::WellNameInUse;
  }
  if (Trimmed(logName).empty()) return LasTargetCheck::EmptyLogName;
  if (!NameRefusal(NameKind::Log, Trimmed(logName)).empty()) return LasTargetCheck::LogNameRefused;
  // Only a nonnegative index gets the in-use check. A new well has no logs for the name to clash
  // with.
  const int wellIndex = target.newWell ? -1 : project.FindWellById(target.wellId);
  if (wellIndex >= 0 && NameTakenBy(project.wells[wellIndex].logs, logName, -1))
    return LasTargetCheck::LogNameInUse;
  return LasTargetCheck::Accepted;
}

// A blank typed name keeps the name read from the file. This matches the fallback ImportLasFile
// uses when it checks the name.
void NameImportedLog(LasLog& log, const wxString& typedName) {
  if (!Trimmed(typedName).empty()) log.SetName(Trimmed(typedName));
}

namespace {

// For example, 12 columns with text cells name the first 10 and end with "and 2 more columns.".
wxString TextCellsNotice(const LasLog& log, const std::vector<LasTextCells>& textCells) {
  if (textCells.empty()) return wxString();
  wxString notice = "Cells of the file that are not numbers were read as missing (" +
                    DoubleToString(log.nullValue) + "):";
  // A file of many such columns is named in part: the first ones show what is wrong.
  constexpr size_t kNamed = 10;
  for (size_t i = 0; i < textCells.size() && i < kNamed; ++i) {
    const LasTextCells& cells = textCells[i];
    // The wording follows the count: one cell gives "1 cell, "x"", more give "N cells, the first
    // "x"".
    notice += "\n" + log.GetCurveName(cells.curve) + ": " +
              IntToString(static_cast<long>(cells.count)) +
              (cells.count == 1 ? " cell, \"" : " cells, the first \"") + cells.first +
              "\" in row " + IntToString(static_cast<long>(cells.row));
  }
  if (textCells.size() > kNamed)
    notice +=
        "\nand " + IntToString(static_cast<long>(textCells.size() - kNamed)) + " more columns.";
  return notice;
}

// A row short of values gives them to the curves from the left: after a
// value that is missing or run into the next one, each curve holds its
// neighbour's value.
wxString ShortRowsNotice(const LasLog& log, const LasReadAccount& account) {
  // With no short rows this part is empty, and LasImportNotice skips it.
  if (account.shortRows == 0) return wxString();
  // For example, firstShortRow 7 with 3 values in a 5-curve log reads "row 7 with 3 values for 5
  // curves".
  const wxString row = "row " + IntToString(static_cast<long>(account.firstShortRow)) + " with " +
                       IntToString(static_cast<long>(account.firstShortRowValues)) +
                       (account.firstShortRowValues == 1 ? " value for " : " values for ") +
                       IntToString(static_cast<long>(log.curves.size())) + " curves";
  return "Rows of the file with fewer values than curves were read from the left, and the "
         "curves they lack as missing (" +
         DoubleToString(log.nullValue) +
         "): after a value that is missing or runs into the next one, each curve holds its "
         "neighbour's value.\n" +
         (account.shortRows == 1
              ? "1 row, " + row
              : IntToString(static_cast<long>(account.shortRows)) + " rows, the first " + row);
}

}  // namespace

wxString LasImportNotice(const LasLog& log, const LasReadAccount& account) {
  wxString notice;
  // The parts come in a fixed order: text cells, short rows, missing depths. Empty parts are
  // skipped and the rest are separated by a blank line.
  for (const wxString& part :
       {TextCellsNotice(log, account.textCells), ShortRowsNotice(log, account),
        account.noDepths ? "The depth column " + log.GetCurveName(0) +
                               " holds no number in any row: the log has no depths."
                         : wxString()}) {
    if (part.empty()) continue;
    if (!notice.empty()) notice += "\n\n";
    notice += part;
  }
  return notice;
}

void ImportLasFile(wxWindow* parent, const Project& project, const wxString& path,
                   const AddLogFunction& addLog) {
  if (!wxFileExists(path)) {
    BasicUI::ShowMessageBox("File doesn't exists.",
                            BasicUI::MessageBoxOptions().Caption("Message"));
    return;
  }
  LasLog log;
  LasReadAccount account;
  // A failed read, or one that loads nothing, ends the command here without a dialog.
  if (!log.Import(path, LasMessageSink(), &account) || !log.loaded) return;

  dlgWellLog dialog(parent);
  dialog.SetProject(project);
  dialog.SetLog(log);
  dialog.SetNewWellName(project.NewWellName());
  // After each refused answer the message is shown and the dialog opens again. Only an accepted
  // target or a cancel leaves the loop.
  for (;;) {
    if (dialog.ShowModal() != wxID_OK) return;
    LasImportTarget target;
    target.logName = dialog.GetLogName();
    target.wellName = dialog.GetWellName();
    target.newWell = dialog.IsNewWell();
    // -1 marks a new well, for which addLog creates a well of the given name.
    target.wellId = target.newWell ? -1 : dialog.GetWellId();
    // A new well's name is trimmed here, so addLog gets the same name the checks tested.
    if (target.newWell) target.wellName = Trimmed(target.wellName);
    // The name the log would get, without copying its samples.
    const wxString logName =
        Trimmed(target.logName).empty() ? log.GetName() : Trimmed(target.logName);
    const BasicUI::MessageBoxOptions asMessage = BasicUI::MessageBoxOptions().Caption("Message");
    switch (CheckLasImportTarget(project, target, logName)) {
      case LasTargetCheck::Accepted: {
        NameImportedLog(log, target.logName);
        // The notice must be built here: the log is moved into addLog on the next line and cannot
        // be read afterwards.
        const wxString notice = LasImportNotice(log, account);
        // With an empty addLog nothing is added, yet the command still ends as accepted.
        if (addLog) addLog(target.wellId, std::move(log), target.wellName);
        // Told once the log is in: what was read as missing, and where.
        if (!notice.empty()) BasicUI::ShowMessageBox(notice);
        return;
      }
      case LasTargetCheck::WellNameRefused:
        // The message is NameRefusal's own text, which names the refused character.
        BasicUI::ShowMessageBox(NameRefusal(NameKind::Well, target.wellName), asMessage);
        break;
      case LasTargetCheck::EmptyLogName:
        BasicUI::ShowMessageBox("Empty name is not allowed! Please set new name.", asMessage);
        break;
      case LasTargetCheck::LogNameRefused:
        BasicUI::ShowMessageBox(NameRefusal(NameKind::Log, Trimmed(logName)), asMessage);
        break;
      case LasTargetCheck::LogNameInUse:
        BasicUI::ShowMessageBox("Log name is already used! Please use a different name.",
                                asMessage);
        break;
      case LasTargetCheck::EmptyWellName:
        BasicUI::ShowMessageBox("Empty well name is not allowed",
                                BasicUI::MessageBoxOptions().Caption("Message"));
        break;
      case LasTargetCheck::WellNameInUse:
        BasicUI::ShowMessageBox("Well is already exists",
                                BasicUI::MessageBoxOptions().Caption("Message"));
        break;
    }
  }
}

void ImportLasCommand(wxWindow* parent, const Project& project, const AddLogFunction& addLog) {
  const wxString path = BasicUI::ChooseFile(
      BasicUI::FileChoice::Open("Import Las File", "Las file|*.las").Parent(ParentWindow(parent)));
  if (path.empty()) return;
  ImportLasFile(parent, project, path, addLog);
}

LasExportResult WriteLasExport(const Project& project, int wellIndex, int logIndex,
                               const wxString& path, ProgressSink& progress) {
  // Invalid indexes return before any progress is reported or any file is touched.
  if (!project.IsValidLogIndex(wellIndex, logIndex)) return LasExportResult::NothingChosen;
  // Progress jumps from 50 to 100 around the single Save call.
  progress.Update(50, wxEmptyString);
  // Save writes beside the target and renames over it, so a failure keeps the old file.
  ReplaceStatus status = ReplaceStatus::Failed;
  project.wells[wellIndex].logs[logIndex].Save(true, path, &status);
  progress.Update(100, wxEmptyString);
  // Failed, like any value not listed, falls out of the switch and becomes WriteFailed.
  switch (status) {
    case ReplaceStatus::Replaced:
      return LasExportResult::Written;
    case ReplaceStatus::TargetInUse:
      return LasExportResult::TargetInUse;
    case ReplaceStatus::Failed:
      break;
  }
  return LasExportResult::WriteFailed;
}

// Written and NothingChosen give empty text, which ExportLasCommand reads as "no message".
wxString LasExportFailureMessage(LasExportResult result) {
  switch (result) {
    case LasExportResult::TargetInUse:
      return "File is being used. Cannot overwrite the file.";
    case LasExportResult::WriteFailed:
      return "The file could not be written.";
    case LasExportResult::Written:
    case LasExportResult::NothingChosen:
      break;
  }
  return wxString();
}

void ExportLasCommand(wxWindow* parent, const Project& project) {
  dlgLasExport chooser(parent);
  chooser.SetWells(&project.wells);
  int wellIndex = -1;
  int logIndex = -1;
  // An OK without a valid well and log shows a hint and reopens the chooser. Cancel ends the
  // command.
  for (;;) {
    if (chooser.ShowModal() != wxID_OK) return;
    wellIndex = chooser.GetWellIndex();
    logIndex = chooser.GetLogIndex();
    if (project.IsValidLogIndex(wellIndex, logIndex)) break;
    BasicUI::ShowMessageBox("Choose a well and one of its logs to export.");
  }

  const wxString path =
      BasicUI::ChooseFile(BasicUI::FileChoice::Save("Export LAS File", "LAS File (*.las)|*.las")
                              .Parent(ParentWindow(parent))
                              .DialogAsksToOverwrite());
  // An empty path means the save dialog was cancelled.
  if (path.empty()) return;

  LasExportResult result;
  wxString errors;
  {
    // The block ends the progress sink and the collector before any message box is shown. The
    // collected errors are kept in errors.
    const std::unique_ptr<ProgressSink> progress =
        BasicUI::MakeProgress("Stravik++", "Exporting Log", ParentWindow(parent));
    // What the file layer says names the file: it goes into the one message.
    LogErrorCollector collector;
    result = WriteLasExport(project, wellIndex, logIndex, path, *progress);
    errors = collector.Errors();
  }
  wxString failure = LasExportFailureMessage(result);
  if (failure.empty()) return;
  // The file layer's errors follow the failure line, so one box tells both what failed and which
  // file.
  if (!errors.empty()) failure += "\n" + errors;
  BasicUI::ShowMessageBox(failure);
}
