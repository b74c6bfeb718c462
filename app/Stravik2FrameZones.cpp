// Well import and zone commands.
#include <wx/filefn.h>
#include <wx/hashmap.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/treectrl.h>

#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "BasicUI.h"
#include "ExportedTable.h"
#include "ObjectName.h"
#include "ParentWindow.h"
#include "ProgressSink.h"
#include "ProjectUnpacker.h"
#include "Stravik2Frame.h"
#include "WellTopImport.h"
#include "dlgDelete.h"
#include "dlgWellImport.h"
#include "dlgZone.h"
#include "dlgZoneImport.h"
#include "function.h"

void Stravik2Frame::OnRibbonImportWells(wxRibbonButtonBarEvent&) { ImportWells(); }

void Stravik2Frame::OnRibbonNewZone(wxRibbonButtonBarEvent&) { NewZone(); }

void Stravik2Frame::OnRibbonDeleteZone(wxRibbonButtonBarEvent&) {
  dlgDelete dialog(this);
  dialog.SetProject(&project);
  dialog.SetMode(2);
  if (dialog.ShowModal() != wxID_OK) return;
  const int position = dialog.GetWellTopIndex();
  if (position >= 0 && position < static_cast<int>(project.zones.size()))
    DeleteZone(project.zones[position].GetID());
}

void Stravik2Frame::OnRibbonExportWellTops(wxRibbonButtonBarEvent&) { ExportWellTops(); }

void Stravik2Frame::OnRibbonImportZones(wxRibbonButtonBarEvent&) { ImportZones(); }

void Stravik2Frame::ImportWells() {
  dlgWellImport dialog(this);
  // The first well of each name, as FindWellByName gives it: a table of
  // thousands of wells must not search the list once per row.
  std::unordered_map<wxString, size_t, wxStringHash, wxStringEqual> wellOfName;
  for (size_t k = 0; k < project.wells.size(); ++k)
    wellOfName.emplace(project.wells[k].GetName(), k);
  // A project of more wells than its index may list could be saved but never
  // opened again: such a table adds nothing, and the dialog comes back.
  for (;;) {
    if (dialog.ShowModal() != wxID_OK) return;
    std::unordered_set<wxString, wxStringHash, wxStringEqual> newNames;
    for (size_t i = 0; i < dialog.GetRows().size(); ++i) {
      const wxString name = dialog.GetWellName(static_cast<int>(i));
      if (wellOfName.find(name) == wellOfName.end()) newNames.insert(name);
    }
    const size_t wanted = project.wells.size() + newNames.size();
    if (wanted <= ProjectUnpacker::kMaxObjects) break;
    BasicUI::ShowMessageBox(
        ImportPastLimitMessage("A project", ProjectUnpacker::kMaxObjects, "wells", wanted),
        BasicUI::MessageBoxOptions().Parent(ParentWindow(this)));
  }
  const std::vector<WellCoordRow>& rows = dialog.GetRows();
  {
    BasicUI::BusyCursor busy;
    const std::unique_ptr<ProgressSink> progress =
        BasicUI::MakeProgress("Stravik++", "Importing wells", ParentWindow(this));
    ThrottledProgress perRow(*progress);
    // The pages are refreshed once for all the new wells.
    const bool wasLoading = loading;
    loading = true;
    bool added = false;
    for (size_t i = 0; i < rows.size(); ++i) {
      perRow.Update(static_cast<int>(i * 90 / rows.size()), "");
      // Rows without a name were left out by the parse, and counted.
      const wxString name = dialog.GetWellName(static_cast<int>(i));
      const auto found = wellOfName.find(name);
      if (found != wellOfName.end()) {
        Well& well = project.wells[found->second];
        well.x = rows[i].x;
        well.y = rows[i].y;
      } else {
        AddWell(Well(name, rows[i].x, rows[i].y));
        wellOfName.emplace(name, project.wells.size() - 1);
        added = true;
      }
    }
    loading = wasLoading;
    progress->Update(90, "");
    if (added) RefreshPanels();
    progress->Update(100, "");
  }
  if (dialog.GetRowsLeftOut() > 0)
    BasicUI::ShowMessageBox(
        LeftOutRowsMessage(
            dialog.GetRowsLeftOut(),
            "each needs a well name of at most " + IntToString(static_cast<long>(kMaxNameLength)) +
                " characters without \"|\" or \",\", and a coordinate must be one number, such "
                "as 1784.5, with \".\" as the decimal point."),
        BasicUI::MessageBoxOptions().Parent(ParentWindow(this)));
}

namespace {

// A zone name the table and the tree keep as it is: trimmed (the well-tops
// table trims names on reading), not empty, without a separator of the
// table and no other zone's. Tells the
// user and returns false otherwise.
bool AcceptZoneName(const Project& project, const wxString& name, int ownZoneId) {
  if (name.empty()) {
    BasicUI::ShowMessageBox("Empty zone name is not allowed",
                            BasicUI::MessageBoxOptions().Caption("Message"));
    return false;
  }
  const wxString refusal = NameRefusal(NameKind::Zone, name);
  if (!refusal.empty()) {
    BasicUI::ShowMessageBox(refusal, BasicUI::MessageBoxOptions().Caption("Message"));
    return false;
  }
  if (NameTakenBy(project.zones, name, ownZoneId)) {
    BasicUI::ShowMessageBox("Zone is already exists.",
                            BasicUI::MessageBoxOptions().Caption("Message"));
    return false;
  }
  return true;
}

}  // namespace

void Stravik2Frame::NewZone() {
  if (project.zones.size() >= Project::kMaxZones) {
    BasicUI::ShowMessageBox(ListFullMessage("A project", Project::kMaxZones, "zones"),
                            BasicUI::MessageBoxOptions().Parent(ParentWindow(this)));
    return;
  }
  dlgZone dialog(this);
  dialog.SetProject(&project);
  dialog.SetZoneName(project.NewZoneName());
  while (dialog.ShowModal() == wxID_OK) {
    Zone zone = dialog.GetZone();
    const wxString name = Trimmed(zone.GetName());
    if (!AcceptZoneName(project, name, zone.GetID())) continue;
    zone.SetName(name);
    AddZone(std::move(zone));
    RefreshPanelsExceptCompletion();
    return;
  }
}

void Stravik2Frame::EditZone(int zoneId) {
  if (project.FindZoneById(zoneId) < 0) return;
  dlgZone dialog(this);
  dialog.SetProject(&project);
  dialog.SetZone(zoneId);
  while (dialog.ShowModal() == wxID_OK) {
    const int position = project.FindZoneById(zoneId);
    if (position < 0) return;
    const Zone edited = dialog.GetZone();
    const wxString name = Trimmed(edited.GetName());
    if (!AcceptZoneName(project, name, zoneId)) continue;
    Zone& zone = project.zones[position];
    zone.SetName(name);
    zone.SetLineStyle(edited.GetLineStyle());
    zone.SetLineWidth(edited.GetLineWidth());
    zone.SetColour(edited.GetColour());
    const int link = project.FindTreeLink(zoneId);
    if (link >= 0) dataTree->SetItemText(project.treeLinks[link].item, zone.GetName());
    RefreshPanelsExceptCompletion();
    return;
  }
}

void Stravik2Frame::DeleteZone(int zoneId) {
  const int position = project.FindZoneById(zoneId);
  if (position < 0) return;
  const wxString page = PageUsing(zoneId);
  if (!page.empty()) {
    BasicUI::ShowMessageBox(
        InUseRefusal(page),
        BasicUI::MessageBoxOptions().IconStyle(BasicUI::Icon::Error).Parent(ParentWindow(this)));
    return;
  }
  const wxString question =
      "Are you sure to delete well top: " + project.zones[position].GetName() + "?";
  if (!BasicUI::AskYesNo(question, "Stravik++", ParentWindow(this))) return;
  const int link = project.FindTreeLink(zoneId);
  if (link >= 0) {
    dataTree->Delete(project.treeLinks[link].item);
    project.treeLinks.erase(project.treeLinks.begin() + link);
  }
  project.zones.erase(project.zones.begin() + project.FindZoneById(zoneId));
  RefreshPanelsExceptCompletion();
}

void Stravik2Frame::ExportWellTops() {
  if (!ExportReadBackOrWanted(
          [this](uint64_t maxBytes) { return project.WellTopsTableFits(maxBytes); },
          "well-tops table", "well-top import", "Export well tops", ParentWindow(this)))
    return;
  const wxString path = BasicUI::ChooseFile(
      BasicUI::FileChoice::Save("Export well tops", "Text delimited files (*.*)|*.*")
          .Parent(ParentWindow(this))
          .AskBeforeReplacing());
  if (path.empty()) return;
  // Replaced in one step: a failed write keeps the old file and says so.
  project.ExportWellTops(path);
}

void Stravik2Frame::ImportZones() {
  dlgZoneImport dialog(this);
  dialog.SetWells(&project.wells);
  WellTopImportResult result;
  // A table of more zones than a project holds changes nothing; the dialog
  // comes back with the user's choices to pick another.
  for (;;) {
    if (dialog.ShowModal() != wxID_OK) return;
    std::vector<int> wellColumns;
    for (size_t i = 0; i < project.wells.size(); ++i)
      wellColumns.push_back(dialog.GetWellTopColumn(static_cast<int>(i)));
    // Each new zone gets its tree item at once; the pages are refreshed once,
    // after the last row.
    const bool wasLoading = loading;
    loading = true;
    result =
        ImportWellTopTable(project, dialog.GetTable(), dialog.GetZoneNameColumn(), wellColumns,
                           dialog.IsCreateZone(), [this](Zone zone) { AddZone(std::move(zone)); });
    loading = wasLoading;
    if (!result.Refused()) break;
    BasicUI::ShowMessageBox(WellTopImportRefusal(result),
                            BasicUI::MessageBoxOptions().Parent(ParentWindow(this)));
  }
  RefreshPanelsExceptCompletion();
  const wxString leftOut = WellTopImportMessage(result);
  if (!leftOut.empty())
    BasicUI::ShowMessageBox(leftOut, BasicUI::MessageBoxOptions().Parent(ParentWindow(this)));
}
