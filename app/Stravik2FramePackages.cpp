// Package commands.
#include <wx/ribbon/buttonbar.h>
#include <wx/treectrl.h>

#include "BasicUI.h"
#include "ObjectName.h"
#include "PackageImport.h"
#include "ParentWindow.h"
#include "Stravik2Frame.h"
#include "dlgCompExport.h"
#include "dlgGeneralSetting.h"
#include "dlgToolImport.h"
#include "dlgToolPackAdd.h"
#include "function.h"

namespace {

// The well holding the package and the package's position in it; false when
// no well holds it.
bool FindPackage(const Project& project, int packageId, int& wellIndex, int& packageIndex) {
  // Finds the well whose id the project gives for the package. wellIndex is written even when no
  // well matches, but packageIndex is then left untouched, so callers start both at -1.
  wellIndex = project.FindWellById(project.GetWellIdOfPackage(packageId));
  if (wellIndex < 0) return false;
  packageIndex = project.wells[wellIndex].FindPackageById(packageId);
  return packageIndex >= 0;
}

}  // namespace

void Stravik2Frame::OnRibbonNewPackage(wxRibbonButtonBarEvent&) { NewPackage(); }

void Stravik2Frame::OnRibbonImportPackages(wxRibbonButtonBarEvent&) { ImportPackages(); }

// Adds the package the import dialog built to the well it names; Cancel, or a well position
// outside the list, adds nothing.
void Stravik2Frame::ImportPackages() {
  dlgToolImport dialog(this);
  dialog.SetProject(&project);
  if (dialog.ShowModal() != wxID_OK) return;
  const int wellIndex = dialog.GetWellIndex();
  if (wellIndex < 0 || wellIndex >= static_cast<int>(project.wells.size())) return;
  AddPackage(project.wells[wellIndex].GetID(), dialog.GetPackage());
}

// Builds a package from the trimmed name and the date and adds it to the chosen well. An empty
// name or no chosen well ends the command after one message instead of asking again.
void Stravik2Frame::NewPackage() {
  dlgToolPackAdd dialog(this);
  dialog.SetWells(&project.wells);
  wxString name;
  wxDateTime date;
  int wellId = -1;
  // A name the files cannot hold, or the well's other package has, shows the
  // dialog again with what was typed.
  for (;;) {
    if (dialog.ShowModal() != wxID_OK) return;
    name = Trimmed(dialog.GetPackageName());
    date = dialog.GetDate();
    const int wellIndex = dialog.GetWellIndex();
    wellId = wellIndex >= 0 && wellIndex < static_cast<int>(project.wells.size())
                 ? project.wells[wellIndex].GetID()
                 : -1;
    if (name.empty() || wellId == -1) {
      BasicUI::ShowMessageBox("Empty completion package and well name is not allowed",
                              BasicUI::MessageBoxOptions().Caption("Message"));
      return;
    }
    // A new package has no id of its own yet, so -1 is passed.
    const wxString refusal = PackageNameRefusal(project.wells[wellIndex], name, -1);
    if (refusal.empty()) break;
    BasicUI::ShowMessageBox(refusal, BasicUI::MessageBoxOptions().Caption("Message"));
  }
  CompPackage package;
  package.SetName(name);
  package.SetDate(date);
  AddPackage(wellId, std::move(package));
}

void Stravik2Frame::OnRibbonExportPackages(wxRibbonButtonBarEvent&) {
  dlgCompExport dialog(this);
  dialog.SetWells(&project.wells);
  // An OK without a valid well and package shows a message and reopens the dialog; the first valid
  // pick ends the loop whether or not a file is then chosen.
  while (dialog.ShowModal() == wxID_OK) {
    const int wellIndex = dialog.GetWellIndex();
    const int packageIndex = dialog.GetPackageIndex();
    if (!project.IsValidPackageIndex(wellIndex, packageIndex)) {
      BasicUI::ShowMessageBox("Please select completion package!");
      continue;
    }
    // The project's writer asks before it replaces a file.
    const wxString path = BasicUI::ChooseFile(
        BasicUI::FileChoice::Save("Export Completion tops", "Text delimited files (*.*)|*.*")
            .Parent(ParentWindow(this)));
    // An empty path, from a cancelled file choice, exports nothing.
    if (!path.empty()) ExportPackage(wellIndex, packageIndex, false, path);
    return;
  }
}

// wellIndex and packageIndex are positions in the project's lists, not ids.
void Stravik2Frame::ExportPackage(int wellIndex, int packageIndex, bool overwrite, wxString path) {
  project.ExportCompletion(wellIndex, packageIndex, overwrite, path);
}

// An untrimmed text equal to the stored name closes without change. An empty or refused trimmed
// name shows a message and reopens the dialog with the text. An accepted name renames the package
// and its tree item, then refreshes the pages.
void Stravik2Frame::RenamePackage(int packageId) {
  dlgGeneralSetting dialog(this);
  int wellIndex = -1;
  int packageIndex = -1;
  if (!FindPackage(project, packageId, wellIndex, packageIndex)) return;
  dialog.SetName(project.wells[wellIndex].packages[packageIndex].GetName());
  while (dialog.ShowModal() == wxID_OK) {
    const wxString typed = dialog.GetName();
    Well& well = project.wells[wellIndex];
    if (typed == well.packages[packageIndex].GetName()) return;
    const wxString name = Trimmed(typed);
    if (name.empty()) {
      BasicUI::ShowMessageBox("Empty name is not allowed! Please set new name.");
      continue;
    }
    const wxString refusal = PackageNameRefusal(well, name, packageId);
    if (!refusal.empty()) {
      BasicUI::ShowMessageBox(refusal);
      continue;
    }
    well.packages[packageIndex].SetName(name);
    const int link = project.FindTreeLink(packageId);
    // The tree item is renamed only when the project holds a link for this package.
    if (link >= 0) dataTree->SetItemText(project.treeLinks[link].item, name);
    RefreshPanels();
    return;
  }
}

void Stravik2Frame::DeletePackage(int packageId) {
  int wellIndex = -1;
  int packageIndex = -1;
  if (!FindPackage(project, packageId, wellIndex, packageIndex)) return;
  const wxString name = project.wells[wellIndex].packages[packageIndex].GetName();
  // A page still showing the package blocks the delete, and the refusal goes both to the log and
  // to a message box.
  const wxString page = PageUsing(packageId);
  if (!page.empty()) {
    const wxString message = InUseRefusal(page, name);
    WriteLog(message);
    BasicUI::ShowMessageBox(message);
    return;
  }
  if (!BasicUI::AskYesNo("Are you sure to delete well completion package: " + name + "?")) return;
  // The in-use check may have written to the log and the question ran an
  // event loop: look the package up again before removing it.
  if (!FindPackage(project, packageId, wellIndex, packageIndex)) return;
  // The link index is taken before anything is erased, and the tree item is deleted while the link
  // still names it.
  const int link = project.FindTreeLink(packageId);
  if (link >= 0) dataTree->Delete(project.treeLinks[link].item);
  Well& well = project.wells[wellIndex];
  WriteLog("Deleting " + name + " from " + well.GetName() + ".");
  // Tree links and packages are separate lists, so erasing the link leaves packageIndex, found
  // above, valid.
  if (link >= 0) project.treeLinks.erase(project.treeLinks.begin() + link);
  well.packages.erase(well.packages.begin() + packageIndex);
  RefreshPanels();
}
