// Well, log and template commands, the tree popup and the in-use check.
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/treectrl.h>
#include <wx/utils.h>

#include <algorithm>

#include "BasicUI.h"
#include "ExportedTable.h"
#include "ObjectName.h"
#include "ParentWindow.h"
#include "Stravik2Frame.h"
#include "WellCommands.h"
#include "dlgDelete.h"
#include "dlgDiagnostic.h"
#include "dlgGeneralSetting.h"
#include "dlgTempExport.h"
#include "dlgWell.h"
#include "function.h"
#include "pnlCompEditor.h"
#include "pnlCrossSection.h"
#include "pnlLogEditor.h"
#include "pnlLogPlot.h"
#include "pnlTemplateEditor.h"

namespace {

// Scratch files are named by the object's id: a name may hold "/" or "..".
wxString ScratchPath(int objectId, const wxString& suffix) {
  // Only the id and the suffix reach the file name, never the object's own name. The path is
  // relative, under TEMP: id 42 with ".las" gives "TEMP/42.las".
  return "TEMP/" + IntToString(objectId) + suffix;
}

// A copy's name is its source's, cut to fit the bound, with a suffix: what
// else the naming rule refuses in the source's name it refuses in the copy's.
bool CopyNameRefused(NameKind kind, const wxString& copyName) {
  // An empty refusal means the naming rule accepts the name. Otherwise the refusal text itself is
  // shown as the message, and the caller gives up on the copy before any file is written.
  const wxString refusal = NameRefusal(kind, copyName);
  if (refusal.empty()) return false;
  BasicUI::ShowMessageBox(refusal);
  return true;
}

// One message, naming the scratch file when the toolkit said why it failed.
void TellCopyFailed(const wxString& name, const wxString& errors) {
  wxString text = "Could not duplicate " + name + ". The copy could not be written and read back.";
  // errors holds what the collector gathered while the copy was written and read. It is added on
  // its own line only when there is something to add.
  if (!errors.empty()) text += "\n" + errors;
  BasicUI::ShowMessageBox(text);
}

// A copy of the log through its LAS file; false when it could not be made,
// with the toolkit's errors in errors.
bool CopyLogThroughFile(const LasLog& source, LasLog& copy, wxString& errors) {
  const wxString path = ScratchPath(source.GetID(), ".las");
  bool read = false;
  {
    // The collector's errors are read inside this block, while it still exists, so they cover only
    // this save and load.
    LogErrorCollector collector;
    // The load runs only when the save succeeded. The empty callback ignores every message Load
    // passes to it.
    if (source.Save(false, path)) read = copy.Load(path, [](const wxString&) {});
    errors = collector.Errors();
  }
  // The scratch file is removed whether the copy worked or not. The existence check covers a save
  // that failed before creating it.
  if (wxFileExists(path)) wxRemoveFile(path);
  // A load that returned true but brought back a different number of curves than the source still
  // counts as a failed copy.
  return read && copy.curves.size() == source.curves.size();
}

// A copy of the package through its completion file; false when it could
// not be made whole, with the toolkit's errors in errors.
bool CopyPackageThroughFile(const Project& project, int wellIndex, int packageIndex,
                            CompPackage& copy, wxString& errors) {
  // source is a reference into project.wells, so the well and package positions must be valid for
  // the project as it stands.
  const CompPackage& source = project.wells[wellIndex].packages[packageIndex];
  const wxString path = ScratchPath(source.GetID(), ".comp");
  bool read = false;
  {
    LogErrorCollector collector;
    // Load's own result is not used. Success is judged only by whether the item count matches the
    // source's.
    if (project.ExportCompletion(wellIndex, packageIndex, true, path)) {
      // wxLogNull silences wxWidgets logging until this block ends, so the load shows no log
      // messages of its own.
      wxLogNull quiet;
      copy.Load(path, project);
      read = copy.items.size() == source.items.size();
    }
    errors = collector.Errors();
  }
  if (wxFileExists(path)) wxRemoveFile(path);
  return read;
}

// True when one of the objects is named so.
template <typename Named>
bool HasName(const std::vector<Named>& objects, const wxString& name) {
  // An exact wxString comparison, so names differing only in case or spaces count as different.
  return std::any_of(objects.begin(), objects.end(),
                     [&name](const Named& object) { return object.GetName() == name; });
}

// Where a log sits: its well's position and its own, -1 when not found.
struct LogPlace {
  int well = -1;
  int log = -1;
};

// The log is found in two steps: first its well's position, from the well id the project records
// for the log, then the log's position inside that well. When the well is not found, log stays -1.
LogPlace FindLog(const Project& project, int logId) {
  LogPlace place;
  place.well = project.FindWellById(project.GetWellIdOfLog(logId));
  if (place.well >= 0) place.log = project.wells[place.well].FindLogById(logId);
  return place;
}

}  // namespace

// The Completion Editor and Cross Section are asked first, even for id -1. The remaining pages
// hold single ids that may be -1 when nothing is chosen, so -1 stops the search before those
// comparisons, and a page with nothing chosen never counts as using it.
wxString Stravik2Frame::PageUsing(int id) {
  if (compEditor->IsInUse(id)) return "Completion Editor";
  if (crossSection->IsInUse(id)) return "Cross Section";
  if (id == -1) return "";
  // The Log Editor answers for both its well and its log, so deleting the well of the log on
  // screen is refused too.
  if (id == logEditor->GetWellId() || id == logEditor->GetLogId()) return "Log Editor";
  // The Log Plot answers for any of its four ids, so its package, log, template or well cannot be
  // deleted while it is shown.
  if (id == logPlot->GetPackageId() || id == logPlot->GetLasId() ||
      id == logPlot->GetTemplateId() || id == logPlot->GetWellId())
    return "Log Plot";
  if (id == templateEditor->GetTemplateId()) return "Template Editor";
  return "";
}

// In use means some page name came back.
bool Stravik2Frame::IsDataInUse(int id) { return !PageUsing(id).empty(); }

wxString Stravik2Frame::InUseRefusal(const wxString& page, const wxString& name) {
  // Names the page that holds the data, so the user knows what to change
  // before deleting it.
  const wxString where = " on the " + page + " page.";
  if (name.empty()) return "Could not delete selected data. Data is being used" + where;
  // With a name the text reads, for example, "Could not delete selected data.  GR is being used on
  // the Log Plot page."
  return "Could not delete selected data.  " + name + " is being used" + where;
}

// Tree popup.

namespace {

// What the popup's "Setting", "Delete" and "Duplicate" run for one kind of
// tree item: a new kind is one more row.
struct TreeKindCommands {
  TreeKind kind;
  // Pointers to frame members, called on this frame through ->* with the object id taken from the
  // tree link.
  void (Stravik2Frame::*setting)(int objectId);
  void (Stravik2Frame::*remove)(int objectId);
  bool (Stravik2Frame::*duplicate)(int objectId);
};

// Each row ties one TreeKind to its Setting, Delete and Duplicate commands. A kind with no row
// makes CommandsOfLink return nullptr, so the popup does nothing for it.
const TreeKindCommands kTreeKindCommands[] = {
    {TreeKind::Well, &Stravik2Frame::EditWell, &Stravik2Frame::DeleteWell,
     &Stravik2Frame::DuplicateWell},
    {TreeKind::Log, &Stravik2Frame::RenameLog, &Stravik2Frame::DeleteLog,
     &Stravik2Frame::DuplicateLog},
    {TreeKind::Zone, &Stravik2Frame::EditZone, &Stravik2Frame::DeleteZone,
     &Stravik2Frame::DuplicateZone},
    {TreeKind::Package, &Stravik2Frame::RenamePackage, &Stravik2Frame::DeletePackage,
     &Stravik2Frame::DuplicatePackage},
    {TreeKind::Template, &Stravik2Frame::RenameTemplate, &Stravik2Frame::DeleteTemplate,
     &Stravik2Frame::DuplicateTemplate},
};

// The row of the link at this position; nullptr when there is no such link.
const TreeKindCommands* CommandsOfLink(const Project& project, int linkPosition) {
  // Guards both the initial -1 of popupLink and a position left over after links were erased.
  if (linkPosition < 0 || linkPosition >= static_cast<int>(project.treeLinks.size()))
    return nullptr;
  const TreeKind kind = project.treeLinks[linkPosition].kind;
  // Linear search: the first row with the link's kind is used.
  for (const TreeKindCommands& row : kTreeKindCommands)
    if (row.kind == kind) return &row;
  return nullptr;
}

}  // namespace

// popupLink is -1 until it is set. Any position with no link makes the Setting command a no-op.
void Stravik2Frame::OnPopupSetting(wxCommandEvent&) {
  const TreeKindCommands* commands = CommandsOfLink(project, popupLink);
  if (commands) (this->*commands->setting)(project.treeLinks[popupLink].objectId);
}

void Stravik2Frame::OnPopupDelete(wxCommandEvent&) {
  const TreeKindCommands* commands = CommandsOfLink(project, popupLink);
  if (commands) (this->*commands->remove)(project.treeLinks[popupLink].objectId);
}

// The result is dropped because a failed copy has already told the user.
void Stravik2Frame::OnPopupDuplicate(wxCommandEvent&) { DuplicateObject(popupLink); }

bool Stravik2Frame::DuplicateObject(int linkPosition) {
  const TreeKindCommands* commands = CommandsOfLink(project, linkPosition);
  if (!commands) return false;
  // The busy cursor lasts until the copy returns, including any file round trips.
  BasicUI::BusyCursor busy;
  return (this->*commands->duplicate)(project.treeLinks[linkPosition].objectId);
}

bool Stravik2Frame::DuplicateWell(int wellId) {
  // Unknown well ids return false with no message.
  const int wellIndex = project.FindWellById(wellId);
  if (wellIndex < 0) return false;
  wxString errors;
  // Every part is copied before anything is added, so a copy that fails
  // leaves no half-copied well behind.
  const Well& source = project.wells[wellIndex];
  // Uniqueness is checked against every well in the project, through WellNameExists.
  const wxString name = UniqueCopyName(
      source.GetName(), [this](const wxString& n) { return project.WellNameExists(n); });
  if (CopyNameRefused(NameKind::Well, name)) return false;
  // Every log is copied before the new well exists. A failure reports the source well's name and
  // leaves the project unchanged.
  std::vector<LasLog> logs;
  for (const LasLog& log : source.logs) {
    LasLog copy;
    if (!CopyLogThroughFile(log, copy, errors)) {
      TellCopyFailed(source.GetName(), errors);
      return false;
    }
    // Each log in the new well keeps its source log's name in place of the name the reader gives
    // it.
    copy.SetName(log.GetName());
    logs.push_back(std::move(copy));
  }
  std::vector<CompPackage> packages;
  for (size_t p = 0; p < source.packages.size(); ++p) {
    CompPackage copy;
    // errors is overwritten on each call, so only the failing copy's errors are reported.
    if (!CopyPackageThroughFile(project, wellIndex, static_cast<int>(p), copy, errors)) {
      TellCopyFailed(source.GetName(), errors);
      return false;
    }
    copy.SetName(source.packages[p].GetName());
    packages.push_back(std::move(copy));
  }
  // The new well takes the source's coordinates. source is a reference into project.wells and is
  // not read again once AddWell has run.
  Well well(name, source.x, source.y);
  // The id is taken before the well is moved into AddWell, because the moved-from well must not be
  // read afterwards.
  const int newWellId = well.GetID();
  AddWell(std::move(well));
  // Each log and package goes in by the new well's id. The name passed to AddLog is the copy's new
  // name.
  for (LasLog& log : logs) AddLog(newWellId, std::move(log), name);
  for (CompPackage& package : packages) AddPackage(newWellId, std::move(package));
  // One refresh once the whole copy is in place.
  RefreshPanels();
  return true;
}

// Only the log's own well is searched for taken names, so a copy may share a name with a log in
// another well.
bool Stravik2Frame::DuplicateLog(int logId) {
  const LogPlace place = FindLog(project, logId);
  if (place.well < 0 || place.log < 0) return false;
  wxString errors;
  const Well& well = project.wells[place.well];
  const LasLog& source = well.logs[place.log];
  // Named here, not by the reader, which would take the file's WELL line.
  const wxString name = UniqueCopyName(
      source.GetName(), [&well](const wxString& n) { return HasName(well.logs, n); });
  if (CopyNameRefused(NameKind::Log, name)) return false;
  LasLog copy;
  if (!CopyLogThroughFile(source, copy, errors)) {
    TellCopyFailed(source.GetName(), errors);
    return false;
  }
  // The unique name replaces the one the reader gave the copy.
  copy.SetName(name);
  // well is a reference into project.wells, read here for the id and name before AddLog runs.
  AddLog(well.GetID(), std::move(copy), well.GetName());
  return true;
}

bool Stravik2Frame::DuplicateZone(int zoneId) {
  const int zoneIndex = project.FindZoneById(zoneId);
  if (zoneIndex < 0) return false;
  // The cap is checked before naming: with zones.size() already at kMaxZones nothing is copied and
  // the list-full message is shown.
  if (project.zones.size() >= Project::kMaxZones) {
    BasicUI::ShowMessageBox(ListFullMessage("A project", Project::kMaxZones, "zones"));
    return false;
  }
  const Zone& source = project.zones[zoneIndex];
  const wxString name = UniqueCopyName(
      source.GetName(), [this](const wxString& n) { return project.ZoneNameExists(n); });
  if (CopyNameRefused(NameKind::Zone, name)) return false;
  // The copy takes the source's colour, line style and width. Only its name differs.
  Zone copy(name);
  copy.SetColour(source.GetColour());
  copy.SetLineStyle(source.GetLineStyle());
  copy.SetLineWidth(source.GetLineWidth());
  // Depths are rebuilt for each current well. A well the source has no entry for gets kNullDepth,
  // and an entry for a well no longer in the project is not carried over.
  for (const Well& well : project.wells) {
    double depth = kNullDepth;
    for (const ZoneDepth& entry : source.depths)
      if (entry.wellId == well.GetID()) {
        depth = entry.depth;
        break;
      }
    copy.SetDepth(well.GetID(), depth);
  }
  AddZone(std::move(copy));
  return true;
}

bool Stravik2Frame::DuplicatePackage(int packageId) {
  // The package is found through its well: an unknown package id or a missing well both return
  // false quietly.
  const int wellIndex = project.FindWellById(project.GetWellIdOfPackage(packageId));
  if (wellIndex < 0) return false;
  const int packageIndex = project.wells[wellIndex].FindPackageById(packageId);
  if (packageIndex < 0) return false;
  const Well& well = project.wells[wellIndex];
  const CompPackage& source = well.packages[packageIndex];
  // As with logs, uniqueness is judged among this well's packages only.
  const wxString name = UniqueCopyName(
      source.GetName(), [&well](const wxString& n) { return HasName(well.packages, n); });
  if (CopyNameRefused(NameKind::Package, name)) return false;
  wxString errors;
  CompPackage copy;
  // The copy is read back from a completion file written from this same well and package position.
  if (!CopyPackageThroughFile(project, wellIndex, packageIndex, copy, errors)) {
    TellCopyFailed(source.GetName(), errors);
    return false;
  }
  // The copy's name is set after the read, replacing whatever the file gave it.
  copy.SetName(name);
  AddPackage(well.GetID(), std::move(copy));
  return true;
}

bool Stravik2Frame::DuplicateTemplate(int templateId) {
  const int templateIndex = project.FindTemplateById(templateId);
  if (templateIndex < 0) return false;
  const Template& source = project.templates[templateIndex];
  const wxString name = UniqueCopyName(
      source.GetName(), [this](const wxString& n) { return HasName(project.templates, n); });
  if (CopyNameRefused(NameKind::Template, name)) return false;
  // Left in the scratch folder, which is emptied at the next start.
  const wxString path = ScratchPath(source.GetID(), "-Copy");
  Template copy;
  wxString errors;
  {
    LogErrorCollector collector;
    // Save's result is not checked here. Whether the copy worked is judged only by copy.loaded.
    source.Save(path);
    copy.Load(path);
    errors = collector.Errors();
  }
  // A template that did not load adds nothing and reports the collected errors.
  if (!copy.loaded) {
    TellCopyFailed(source.GetName(), errors);
    return false;
  }
  copy.SetName(name);
  AddTemplate(std::move(copy));
  return true;
}

// Diagnostic log.

void Stravik2Frame::OnRibbonDiagnosticLog(wxRibbonButtonBarEvent&) { ShowDiagnosticLog(); }

void Stravik2Frame::ShowDiagnosticLog() {
  dlgDiagnostic dialog(this);
  // The log file is named relative to the working directory.
  dialog.LoadFile("stravik++.log");
  dialog.ShowModal();
}

// Wells.

void Stravik2Frame::OnRibbonNewWell(wxRibbonButtonBarEvent&) { NewWell(); }

void Stravik2Frame::OnRibbonExportWells(wxRibbonButtonBarEvent&) { ExportWellsHeader(); }

namespace {

// Shows the well dialog until it holds a name no other well has (wellId is
// the well being edited, -1 for a new one) and numbers for both
// coordinates, or is cancelled. Each refusal keeps what was typed.
bool AskWell(dlgWell& dialog, const Project& project, int wellId) {
  // The checks run in order: empty name, name refused by the naming rule, name taken, then
  // coordinates. Each failure shows its message and reopens the dialog.
  for (;;) {
    if (dialog.ShowModal() != wxID_OK) return false;
    const WellNameCheck check = CheckWellName(project, dialog.GetWellName(), wellId);
    if (check == WellNameCheck::Empty) {
      BasicUI::ShowMessageBox("Empty well name is not allowed",
                              BasicUI::MessageBoxOptions().Caption("Message"));
      continue;
    }
    if (check == WellNameCheck::Refused) {
      // The refusal is worked out for the trimmed name, which is the name that would be stored.
      BasicUI::ShowMessageBox(NameRefusal(NameKind::Well, Trimmed(dialog.GetWellName())),
                              BasicUI::MessageBoxOptions().Caption("Message"));
      continue;
    }
    if (check == WellNameCheck::Taken) {
      BasicUI::ShowMessageBox("Well name is already exists.",
                              BasicUI::MessageBoxOptions().Caption("Message"));
      continue;
    }
    // CheckCoords returns an empty string when both coordinates are numbers.
    const wxString refusal = dialog.CheckCoords();
    if (!refusal.empty()) {
      BasicUI::ShowMessageBox(refusal);
      continue;
    }
    return true;
  }
}

}  // namespace

void Stravik2Frame::NewWell() {
  dlgWell dialog(this);
  // The dialog opens with a name the project suggests, which the user may change.
  dialog.SetWellName(project.NewWellName());
  if (!AskWell(dialog, project, -1)) return;
  const auto [x, y] = dialog.GetCoords();
  // AddWell refreshes the pages.
  AddWell(Well(Trimmed(dialog.GetWellName()), x, y));
}

void Stravik2Frame::EditWell(int wellId) {
  // An unknown well id opens no dialog.
  const int wellIndex = project.FindWellById(wellId);
  if (wellIndex < 0) return;
  dlgWell dialog(this);
  dialog.SetWellName(project.wells[wellIndex].GetName());
  dialog.SetCoords(project.wells[wellIndex].x, project.wells[wellIndex].y);
  if (!AskWell(dialog, project, wellId)) return;
  const wxString name = Trimmed(dialog.GetWellName());
  Well& well = project.wells[wellIndex];
  // The trimmed name is stored, so surrounding spaces typed in the dialog never reach the well.
  well.SetName(name);
  const auto [x, y] = dialog.GetCoords();
  well.x = x;
  well.y = y;
  // A well with no tree link is renamed in the project only.
  const int link = project.FindTreeLink(wellId);
  if (link >= 0) dataTree->SetItemText(project.treeLinks[link].item, name);
  RefreshPanels();
}

void Stravik2Frame::DeleteWell(int wellId) {
  const int wellIndex = project.FindWellById(wellId);
  if (wellIndex < 0) return;
  // Asked once: a page that holds the data writes that to the program log.
  const wxString page = PageUsing(wellId);
  if (!page.empty()) {
    BasicUI::ShowMessageBox(InUseRefusal(page));
    return;
  }
  // The question is asked only after the in-use check, so a refused delete never asks it.
  if (!BasicUI::AskYesNo("Are you sure to delete well: " + project.wells[wellIndex].GetName() +
                         " and its all data?"))
    return;
  const int link = project.FindTreeLink(wellId);
  // Deleting the well's tree item also removes the items below it.
  if (link >= 0) dataTree->Delete(project.treeLinks[link].item);
  // The items of the well's logs and packages went with its item; so go their links.
  std::vector<int> gone = {wellId};
  // The ids of the well, its logs and its packages are gathered while the well still exists,
  // because it is erased below.
  for (const LasLog& log : project.wells[wellIndex].logs) gone.push_back(log.GetID());
  for (const CompPackage& package : project.wells[wellIndex].packages)
    gone.push_back(package.GetID());
  auto& links = project.treeLinks;
  // Erase-remove drops every link whose object id was gathered, keeping the remaining links in
  // order.
  links.erase(std::remove_if(links.begin(), links.end(),
                             [&gone](const TreeLink& l) {
                               return std::find(gone.begin(), gone.end(), l.objectId) != gone.end();
                             }),
              links.end());
  // The well goes last. wellIndex is still valid here, because only tree links were erased before
  // it.
  project.wells.erase(project.wells.begin() + wellIndex);
  RefreshPanels();
}

void Stravik2Frame::ExportWellsHeader() {
  // Nothing is asked or written unless this check returns true. It is given a size test on the
  // wells for a byte limit it supplies.
  if (!ExportReadBackOrWanted(
          [this](uint64_t maxBytes) { return WellsHeaderFits(project.wells, maxBytes); },
          "wells header", "well import", "Export wells header", ParentWindow(this)))
    return;
  const wxString path = BasicUI::ChooseFile(
      BasicUI::FileChoice::Save("Export wells header", "Text delimited files (*.*)|*.*")
          .Parent(ParentWindow(this))
          .AskBeforeReplacing());
  // An empty path means the file dialog was cancelled.
  if (path.empty()) return;
  // Replaced in one step: a failed write leaves the old file as it was.
  WriteWellsHeader(project.wells, path);
}

// Logs.

void Stravik2Frame::OnRibbonDeleteLog(wxRibbonButtonBarEvent&) {
  dlgDelete dialog(this);
  dialog.SetProject(&project);
  dialog.SetMode(1);
  // The indices are checked again before use, so a choice IsValidLogIndex refuses deletes nothing.
  if (dialog.ShowModal() != wxID_OK) return;
  const int wellIndex = dialog.GetWellIndex();
  const int logIndex = dialog.GetLogIndex();
  if (!project.IsValidLogIndex(wellIndex, logIndex)) return;
  // Deleting by id runs the same checks as deleting from the tree popup.
  DeleteLog(project.wells[wellIndex].logs[logIndex].GetID());
}

void Stravik2Frame::DeleteLog(int logId) {
  const LogPlace place = FindLog(project, logId);
  // The in-use check comes before the found check, so a log in use is refused even when its place
  // cannot be found.
  const wxString page = PageUsing(logId);
  if (!page.empty()) {
    if (place.well < 0 || place.log < 0) return;
    const wxString text = InUseRefusal(page, project.wells[place.well].logs[place.log].GetName());
    // The refusal goes both to the program log and to the user.
    WriteLog(text);
    BasicUI::ShowMessageBox(text);
    return;
  }
  if (place.well < 0 || place.log < 0) return;
  Well& well = project.wells[place.well];
  const wxString logName = well.logs[place.log].GetName();
  if (!BasicUI::AskYesNo("Are you sure to delete well log: " + logName + "?")) return;
  // The tree item is deleted first and the link erased after, while link still points at the right
  // entry.
  const int link = project.FindTreeLink(logId);
  if (link >= 0) dataTree->Delete(project.treeLinks[link].item);
  WriteLog("Deleting " + logName + " from " + well.GetName() + ".");
  if (link >= 0) project.treeLinks.erase(project.treeLinks.begin() + link);
  // place.log is still valid, because only tree links were erased above.
  well.logs.erase(well.logs.begin() + place.log);
  RefreshPanels();
}

void Stravik2Frame::RenameLog(int logId) {
  dlgGeneralSetting dialog(this);
  const LogPlace place = FindLog(project, logId);
  if (place.well < 0 || place.log < 0) return;
  Well& well = project.wells[place.well];
  dialog.SetName(well.logs[place.log].GetName());
  for (;;) {
    if (dialog.ShowModal() != wxID_OK) return;
    const wxString typed = dialog.GetName();
    // An unchanged name closes the dialog with no change. " GR" typed for a log named "GR"
    // differs, so it goes on, is trimmed to "GR", and passes the taken check, which skips the log
    // itself.
    if (typed == well.logs[place.log].GetName()) return;
    const wxString name = Trimmed(typed);
    if (name.empty()) {
      BasicUI::ShowMessageBox("Empty name is not allowed! Please set new name.");
      continue;
    }
    const wxString refusal = NameRefusal(NameKind::Log, name);
    if (!refusal.empty()) {
      BasicUI::ShowMessageBox(refusal);
      continue;
    }
    const LasLog& renamed = well.logs[place.log];
    // The log being renamed is recognised by its address, so its own current name never counts as
    // taken.
    if (NameTakenBy(well.logs, name, [&renamed](const LasLog& log) { return &log == &renamed; })) {
      BasicUI::ShowMessageBox("Log name is already used! Please use a different name.");
      continue;
    }
    well.logs[place.log].SetName(name);
    const int link = project.FindTreeLink(logId);
    if (link >= 0) dataTree->SetItemText(project.treeLinks[link].item, name);
    RefreshPanels();
    return;
  }
}

// Templates.

void Stravik2Frame::OnRibbonImportTemplate(wxRibbonButtonBarEvent&) { ImportTemplate(); }

void Stravik2Frame::OnRibbonExportTemplate(wxRibbonButtonBarEvent&) { ExportTemplate(); }

void Stravik2Frame::OnRibbonDeleteTemplate(wxRibbonButtonBarEvent&) { ChooseTemplateToDelete(); }

void Stravik2Frame::OnRibbonNewTemplate(wxRibbonButtonBarEvent&) { NewTemplate(); }

void Stravik2Frame::NewTemplate() {
  Template newTemplate;
  // The default layout is looked for under the program's runtime path, not under the working
  // directory.
  newTemplate.Load(RuntimePath("data/template.stravik++"));
  // Without the default file the reader leaves an empty layout: a freshly
  // made template is a usable start instead.
  if (!newTemplate.loaded) newTemplate = Template();
  // Every new template starts with this same fixed name.
  newTemplate.SetName("New Template");
  AddTemplate(newTemplate);
}

void Stravik2Frame::ImportTemplate() {
  const wxString path = BasicUI::ChooseFile(
      BasicUI::FileChoice::Open("Import Template File", "Stravik++ Template|*.TEMPLATE")
          .Parent(ParentWindow(this)));
  // A cancelled dialog or a path that no longer exists imports nothing.
  if (path.empty() || !wxFileExists(path)) return;
  Template imported;
  imported.Load(path);
  // A file the reader refused (reported already) adds no empty template.
  if (!imported.loaded) return;
  // The template is named after its file, which may hold what template.ini
  // cannot.
  const wxString refusal = NameRefusal(NameKind::Template, Trimmed(imported.GetName()));
  // A name the rule refuses is reported over this window and nothing is added.
  if (!refusal.empty()) {
    BasicUI::ShowMessageBox(refusal, BasicUI::MessageBoxOptions().Parent(ParentWindow(this)));
    return;
  }
  // The stored name is the trimmed one the rule just accepted.
  imported.SetName(Trimmed(imported.GetName()));
  AddTemplate(imported);
}

void Stravik2Frame::ExportTemplate() {
  dlgTempExport chooser(this);
  chooser.SetProject(&project);
  if (chooser.ShowModal() != wxID_OK) return;
  const int templateIndex = chooser.GetSelectedTemplate();
  // OK without a choice names no template: nothing to write.
  if (templateIndex < 0 || templateIndex >= static_cast<int>(project.templates.size())) return;

  const wxString path = BasicUI::ChooseFile(
      BasicUI::FileChoice::Save("Export Template File", "Stravik++ Template|*.TEMPLATE")
          .Parent(ParentWindow(this))
          .AskBeforeReplacing());
  if (path.empty()) return;
  // The writer replaces the file in one step: a failed write leaves the old one.
  project.templates[templateIndex].Save(path);
}

// Uses the same dialog as log deletion, set to a different mode. Only the chosen template index is
// read from it.
void Stravik2Frame::ChooseTemplateToDelete() {
  dlgDelete dialog(this);
  dialog.SetProject(&project);
  dialog.SetMode(4);
  if (dialog.ShowModal() != wxID_OK) return;
  const int templateIndex = dialog.GetTemplateIndex();
  // A missing or out-of-range choice deletes nothing.
  if (templateIndex < 0 || templateIndex >= static_cast<int>(project.templates.size())) return;
  DeleteTemplate(project.templates[templateIndex].GetID());
}

void Stravik2Frame::DeleteTemplate(int templateId) {
  // The in-use check runs before the lookup, so a template a page still holds is refused even if
  // its id is not found.
  const wxString page = PageUsing(templateId);
  if (!page.empty()) {
    BasicUI::ShowMessageBox(InUseRefusal(page));
    return;
  }
  const int templateIndex = project.FindTemplateById(templateId);
  if (templateIndex < 0) return;
  if (!BasicUI::AskYesNo(
          "Are you sure to delete template: " + project.templates[templateIndex].GetName() + "?"))
    return;
  const int link = project.FindTreeLink(templateId);
  // The link is erased only when one was found; the template itself is removed either way.
  if (link >= 0) {
    dataTree->Delete(project.treeLinks[link].item);
    project.treeLinks.erase(project.treeLinks.begin() + link);
  }
  project.templates.erase(project.templates.begin() + templateIndex);
  // Only the template pages are refreshed, since no well data changed.
  RefreshTemplatePanels();
}

namespace {

// Why a trimmed name cannot be given to the template with ownId (-1 for
// none yet); "" when it can.
wxString TemplateNameRefusal(const Project& project, const wxString& name, int ownId) {
  // The naming rule is checked before uniqueness, so a refused name gets the rule's own message.
  const wxString refusal = NameRefusal(NameKind::Template, name);
  if (!refusal.empty()) return refusal;
  // The template with ownId is left out, so a template keeping its own name is not refused.
  if (NameTakenBy(project.templates, name, ownId))
    return "Template name is already used! Please use a different name.";
  return wxString();
}

}  // namespace

void Stravik2Frame::RenameTemplate(int templateId) {
  dlgGeneralSetting dialog(this);
  const int templateIndex = project.FindTemplateById(templateId);
  if (templateIndex < 0) return;
  dialog.SetName(project.templates[templateIndex].GetName());
  for (;;) {
    if (dialog.ShowModal() != wxID_OK) return;
    // There is no early exit for an unchanged name. It passes, because the template's own id is
    // left out of the taken check, and is stored again with a refresh.
    const wxString name = Trimmed(dialog.GetName());
    if (name.empty()) {
      BasicUI::ShowMessageBox("Empty name is not allowed! Please set new name.");
      continue;
    }
    const wxString refusal = TemplateNameRefusal(project, name, templateId);
    if (!refusal.empty()) {
      BasicUI::ShowMessageBox(refusal);
      continue;
    }
    project.templates[templateIndex].SetName(name);
    const int link = project.FindTreeLink(templateId);
    // A template with no tree link is renamed in the project only.
    if (link >= 0) dataTree->SetItemText(project.treeLinks[link].item, name);
    RefreshTemplatePanels();
    return;
  }
}
