#include "LasImportExport.h"

#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>
#include <wx/wxcrt.h>

#include "DialogProgress.h"
#include "LasLog.h"
#include "ProgressSink.h"
#include "Project.h"
#include "dlgLasExport.h"
#include "dlgWellLog.h"
#include "function.h"

namespace {

void ShowMessage(const wxString& text, const wxString& caption) {
  wxMessageBox(text, caption, wxOK | wxICON_INFORMATION);
}

// Writes under a fresh name beside the target, then renames over it: the
// rename replaces the old file in one step, and any failure before it leaves
// the old file as it was.
bool SaveReplacing(const LasLog& log, const wxString& path) {
  wxFileName target(path);
  target.MakeAbsolute();
  const wxString finalPath = target.GetFullPath();
  const wxString temp = wxFileName::CreateTempFileName(finalPath + ".");
  if (temp.empty()) return false;
  // Only the name is wanted: the log file is then made with the usual
  // permissions rather than those of a private temporary file.
  wxRemoveFile(temp);
  if (!log.Save(true, temp)) {
    if (wxFileExists(temp)) wxRemoveFile(temp);
    return false;
  }
  if (wxRename(temp, finalPath) != 0) {
    wxRemoveFile(temp);
    return false;
  }
  return true;
}

}  // namespace

LasTargetCheck CheckLasImportTarget(const Project& project, const LasImportTarget& target) {
  if (!target.newWell) return LasTargetCheck::Accepted;
  if (target.wellName.empty()) return LasTargetCheck::EmptyWellName;
  if (project.WellNameExists(target.wellName)) return LasTargetCheck::WellNameInUse;
  return LasTargetCheck::Accepted;
}

void NameImportedLog(LasLog& log, const wxString& typedName) {
  if (!wxString(typedName).Trim(true).Trim(false).empty()) log.SetName(typedName);
}

void ImportLasFile(wxWindow* parent, const Project& project, const wxString& path,
                   const AddLogFunction& addLog) {
  if (!wxFileExists(path)) {
    ShowMessage("File doesn't exists.", "Message");
    return;
  }
  LasLog log;
  if (!log.Load(path) || !log.loaded) return;

  dlgWellLog dialog(parent);
  dialog.SetProject(project);
  dialog.SetLog(log);
  dialog.SetNewWellName(project.NewWellName());
  for (;;) {
    if (dialog.ShowModal() != wxID_OK) return;
    LasImportTarget target;
    target.logName = dialog.GetLogName();
    target.wellName = dialog.GetWellName();
    target.newWell = dialog.IsNewWell();
    target.wellId = target.newWell ? -1 : dialog.GetWellId();
    NameImportedLog(log, target.logName);
    switch (CheckLasImportTarget(project, target)) {
      case LasTargetCheck::Accepted:
        if (addLog) addLog(target.wellId, log, target.wellName);
        return;
      case LasTargetCheck::EmptyWellName:
        ShowMessage("Empty well name is not allowed", "Message");
        break;
      case LasTargetCheck::WellNameInUse:
        ShowMessage("Well is already exists", "Message");
        break;
    }
  }
}

void ImportLasCommand(wxWindow* parent, const Project& project, const AddLogFunction& addLog) {
  wxFileDialog open(parent, "Import Las File", wxEmptyString, wxEmptyString, "Las file|*.las",
                    wxFD_OPEN);
  if (open.ShowModal() != wxID_OK) return;
  ImportLasFile(parent, project, GetDialogPath(open), addLog);
}

LasExportResult WriteLasExport(const Project& project, int wellIndex, int logIndex,
                               const wxString& path, ProgressSink& progress) {
  if (!project.IsValidLogIndex(wellIndex, logIndex)) return LasExportResult::NothingChosen;
  progress.Update(50, wxEmptyString);
  const bool written = SaveReplacing(project.wells[wellIndex].logs[logIndex], path);
  progress.Update(100, wxEmptyString);
  return written ? LasExportResult::Written : LasExportResult::WriteFailed;
}

void ExportLasCommand(wxWindow* parent, const Project& project) {
  dlgLasExport chooser(parent);
  chooser.SetWells(&project.wells);
  int wellIndex = -1;
  int logIndex = -1;
  for (;;) {
    if (chooser.ShowModal() != wxID_OK) return;
    wellIndex = chooser.GetWellIndex();
    logIndex = chooser.GetLogIndex();
    if (project.IsValidLogIndex(wellIndex, logIndex)) break;
    ShowMessage("Choose a well and one of its logs to export.", "Stravik++");
  }

  wxFileDialog save(parent, "Export LAS File", wxEmptyString, wxEmptyString,
                    "LAS File (*.las)|*.las", wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (save.ShowModal() != wxID_OK) return;
  const wxString path = GetDialogPath(save);

  wxProgressDialog dialog("Stravik++", "Exporting Log", 100, parent,
                          wxPD_APP_MODAL | wxPD_AUTO_HIDE);
  DialogProgress progress(dialog);
  const bool replacing = wxFileExists(path);
  const LasExportResult result = WriteLasExport(project, wellIndex, logIndex, path, progress);
  if (result == LasExportResult::WriteFailed)
    ShowMessage(replacing ? "File is being used. Cannot overwrite the file."
                          : "The file could not be written.",
                "Stravik++");
}
