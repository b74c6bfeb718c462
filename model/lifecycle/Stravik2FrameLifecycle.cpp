// The main window's project lifecycle: open, save, save as, close and reset,
// and the restoring of the pages from a project's setting.ini. The archive
// itself is read and written by model code; this file drives it with the
// progress dialog and asks the user's questions.
#include <wx/treectrl.h>
#include <wx/wupdlock.h>

#include <utility>

#include "BasicUI.h"
#include "IniReader.h"
#include "ParentWindow.h"
#include "ProgressSink.h"
#include "ProjectArchive.h"
#include "ProjectContents.h"
#include "Stravik2Frame.h"
#include "function.h"

namespace {

const char kProjectFilter[] = "Stravik++ Project|*.pro++";

// The save question asked before a project is closed, after the Template
// Editor's own question about its unsaved edits. False when the user
// wanted it saved and it was not (cancelled or failed): the caller must then
// keep the project open.
bool OfferToSave(Stravik2Frame& frame) {
  // Template edits not yet stored would be lost with the project, or saved
  // without them.
  frame.OfferToSaveTemplateEdits();
  return !BasicUI::AskYesNo("Do you want to save the project?") || frame.SaveProject();
}

// An empty project holding the tool database of the working folder, read
// again (its tools and pictures get new ids), as every reset installs it.
Project EmptyProjectWithToolDB() {
  Project fresh;
  fresh.LoadToolDB(ToolDBImageListPath(), ToolDBRecordPath());
  return fresh;
}

}  // namespace

void Stravik2Frame::ResetProject() { ResetProject(EmptyProjectWithToolDB()); }

void Stravik2Frame::ResetProject(Project emptyProject) {
  project.Clear();
  project = std::move(emptyProject);
  BuildTreeRoots();
  popupLink = -1;
  RefreshPanels();
  loading = false;
}

bool Stravik2Frame::IsProjectEmpty() const {
  return project.templates.empty() && project.zones.empty() && project.wells.empty();
}

void Stravik2Frame::CloseProject() {
  // The reset reads the tool database again: a change not yet written
  // there is told first, and written after Yes.
  project.OfferToSaveToolDBChanges();
  CloseProject(EmptyProjectWithToolDB());
}

void Stravik2Frame::CloseProject(Project emptyProject) {
  ResetPages();
  ResetProject(std::move(emptyProject));
  RefreshAllPanels();
}

void Stravik2Frame::OpenProject(wxString path) {
  loading = true;
  // A loaded project stays until the archive is accepted. Closing it reads
  // the tool database again, with new ids: the archive's packages are read
  // against that database, and the close installs that very one, so every
  // item names a tool the project has.
  const bool replacing = !IsProjectEmpty();
  Project replacement;
  if (replacing) {
    // The close reads the tool database again: a change not yet written
    // there is told first, and written after Yes.
    project.OfferToSaveToolDBChanges();
    replacement = EmptyProjectWithToolDB();
  }
  const Project& toolSource = replacing ? replacement : project;
  ProjectContents contents;
  bool read = false;
  wxString reason;
  {
    BasicUI::BusyCursor busy;
    // It cannot be cancelled: a half-read project would be worse than waiting.
    const std::unique_ptr<ProgressSink> progress =
        BasicUI::MakeProgress("Stravik++", "Opening project file", ParentWindow(this));
    // The whole archive is read before anything enters the project, so a
    // failed open adds nothing.
    {
      // The toolkit's complaints about a damaged archive are for the program
      // log; the user gets one message below.
      ProgramLogScope toProgramLog;
      read = ReadProjectArchive(path, toolSource, contents, *progress, LasMessageSink(), &reason);
    }
    if (read) {
      if (replacing) {
        CloseProject(std::move(replacement));
        // The close ends with the flag cleared; the adds below need it.
        loading = true;
      }
      project.path = path;
      {
        // The tree lays itself out once, when it thaws: every item added
        // would otherwise lay out the whole tree of tens of thousands.
        const wxWindowUpdateLocker frozenTree(dataTree);
        const size_t firstWell = project.wells.size();
        for (const ProjectContents::WellEntry& entry : contents.wells) AddWell(entry.well);
        for (size_t i = 0; i < contents.wells.size(); ++i) {
          ProjectContents::WellEntry& entry = contents.wells[i];
          for (LasLog& log : entry.logs) AddLogToWell(firstWell + i, std::move(log));
          for (CompPackage& package : entry.packages)
            AddPackageToWell(firstWell + i, std::move(package));
        }
        for (Template& plotTemplate : contents.templates) AddTemplate(std::move(plotTemplate));
        for (Zone& zone : contents.zones) AddZone(std::move(zone));
      }
      loading = false;
      progress->Update(100, "");
      RefreshAllPanels();
      if (!contents.settingsPath.empty()) LoadProjectSettings(contents.settingsPath);
    }
  }
  if (read) {
    // What the archive holds beside the project, which the next save drops,
    // is named once, so nothing of the user's goes without a word.
    const wxString notOpened = DescribeNotOpened(contents);
    if (!notOpened.empty()) BasicUI::ShowMessageBox(notOpened);
    // Once, naming them: such items keep their tool names and are not drawn.
    const wxString unknownTools = DescribeUnknownTools(project);
    if (!unknownTools.empty()) BasicUI::ShowMessageBox(unknownTools);
  }
  if (!read) {
    // Nothing was added or closed: the project, its path and the pages stay
    // as they were.
    loading = false;
    wxString message = "Unable to open the project\n" + path;
    if (!reason.empty()) message += "\n(" + reason + ")";
    BasicUI::ShowMessageBox(message, BasicUI::MessageBoxOptions().Caption("Message"));
  }
}

bool Stravik2Frame::SaveProject() {
  const wxString path = project.GetPath();
  if (path.empty()) return SaveProjectAs();
  // The pages keep their own selections; setting.ini takes them from here.
  StorePageStates();
  wxString error;
  bool saved = false;
  {
    BasicUI::BusyCursor busy;
    // It cannot be cancelled: a half-written project would be worse than waiting.
    const std::unique_ptr<ProgressSink> progress =
        BasicUI::MakeProgress("Stravik++", "Saving project file");
    saved = SaveProjectArchive(project, path, *progress, &error);
  }
  if (!saved) {
    if (error.empty()) error = "Unable to save the project.";
    BasicUI::ShowMessageBox(error);
  }
  return saved;
}

bool Stravik2Frame::SaveProjectAs() {
  const wxString chosen = BasicUI::ChooseFile(BasicUI::FileChoice::Save("Save File", kProjectFilter)
                                                  .Parent(ParentWindow(this))
                                                  .Extension(kProjectExtension)
                                                  .DialogAsksToOverwrite()
                                                  .AskBeforeReplacing());
  if (chosen.empty()) return false;
  const wxString previousPath = project.path;
  project.path = chosen;
  if (SaveProject()) return true;
  // A file that could not be written does not become the project's file.
  project.path = previousPath;
  return false;
}

void Stravik2Frame::LoadProjectSettings(wxString path) {
  const IniReader reader(path);
  project.ReadSettings(reader);
  RestorePageStates();
}

void Stravik2Frame::OnRibbonClose(wxRibbonButtonBarEvent&) {
  if (!IsProjectEmpty() && !OfferToSave(*this)) return;
  CloseProject();
}

void Stravik2Frame::OnRibbonOpen(wxRibbonButtonBarEvent&) {
  if (!IsProjectEmpty() && !OfferToSave(*this)) return;
  // The file is chosen before anything is closed: cancelling keeps the
  // current project, and so does an archive the open refuses.
  const wxString path = BasicUI::ChooseFile(
      BasicUI::FileChoice::Open("Open File", kProjectFilter).Parent(ParentWindow(this)));
  if (path.empty()) return;
  OpenProject(path);
}

void Stravik2Frame::OnRibbonSave(wxRibbonButtonBarEvent&) { SaveProject(); }

void Stravik2Frame::OnRibbonSaveAs(wxRibbonButtonBarEvent&) { SaveProjectAs(); }
