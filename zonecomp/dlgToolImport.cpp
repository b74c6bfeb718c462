/*
 * Runs the first page of a package import. The panel parses a delimited file, four spins choose
 * the columns that hold names, types, top depths and bottom depths, and Next builds rows from them
 * for the second page. The second page is shown again after each incomplete or refused answer,
 * until it is cancelled or returns a complete package with an acceptable name. Only then are the
 * well index and the package copied here and this page ended with OK.
 */
#include "dlgToolImport.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>

#include "BasicUI.h"
#include "DelimitedImportPanel.h"
#include "DialogLayout.h"
#include "ObjectName.h"
#include "PackageImport.h"
#include "Project.h"
#include "Resources.h"
#include "dlgToolImportNext.h"
#include "function.h"

dlgToolImport::dlgToolImport(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : ProgramDialog(parent, wxID_ANY, "Import Package", wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE, "id") {
  auto* outer = new wxBoxSizer(wxVERTICAL);
  DelimitedImportPanel::Options options;
  options.parseLabel = "Parse Table >>";
  options.startLineWidth = 120;
  options.trimCells = true;
  // Two spins a row: four one below the other made the page too high for a
  // screen of 800 x 600, and it scrolled both ways.
  options.columnChoiceCells = 4;
  importPanel = new DelimitedImportPanel(this, options);
  // The spins default to columns 1 to 4; 0 selects no column, as the hint below says.
  SpinCtrl1 =
      importPanel->AddColumnSpin("Tool Names", "ID_STATICTEXT3", "ID_SPINCTRL1", 1, 0, 1000000);
  SpinCtrl2 =
      importPanel->AddColumnSpin("Tool Types", "ID_STATICTEXT4", "ID_SPINCTRL2", 2, 0, 1000000);
  SpinCtrl3 =
      importPanel->AddColumnSpin("Top Depths", "ID_STATICTEXT6", "ID_SPINCTRL3", 3, 0, 1000000);
  SpinCtrl4 =
      importPanel->AddColumnSpin("Bottom Depths", "ID_STATICTEXT8", "ID_SPINCTRL4", 4, 0, 1000000);
  importPanel->AddColumnNote(
      "Hints:\n- Parse first before continue\n- Select \"0\" column if data is unavailable",
      "ID_STATICTEXT7");
  importPanel->onBrowsed = [this](const DelimitedText* read) {
    // Only the first four lines are passed for the date. When nothing is read, the date stays
    // invalid and the second page keeps today's date.
    fileDate = read ? CompletionFileDate(read->GetLines(4)) : wxDateTime();
  };
  outer->Add(importPanel, 1, wxALL | wxEXPAND, 0);

  DialogLayout::AddSeparator(this, outer, wxID_ANY, "ID_STATICLINE4");
  auto* next = new wxButton(this, wxID_ANY, "Next >>", wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, "ID_BUTTON3");
  outer->Add(next, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
  DialogLayout::FitToSizer(this, outer);
  SetIcons(LoadResourceIconBundle("aaaa"));
  CentreOnScreen();

  next->Bind(wxEVT_BUTTON, &dlgToolImport::OnNext, this);
}

namespace {

// Why a trimmed name cannot be given to a new package of the well at the
// position; "" when it can.
wxString NewPackageNameRefusal(const Project* project, int wellIndex, const wxString& name) {
  // Without a valid well, only the general package name rules apply; with one, the name is checked
  // against that well.
  if (!project || wellIndex < 0 || wellIndex >= static_cast<int>(project->wells.size()))
    return NameRefusal(NameKind::Package, name);
  return PackageNameRefusal(project->wells[wellIndex], name, -1);
}

}  // namespace

void dlgToolImport::OnNext(wxCommandEvent&) {
  const DelimitedTable& table = importPanel->GetTable();
  // A package of more items than its completion file may hold could be saved
  // but never read back whole.
  if (static_cast<size_t>(table.GetRowCount()) > CompPackage::kMaxItems) {
    BasicUI::ShowMessageBox(ImportPastLimitMessage("A completion package", CompPackage::kMaxItems,
                                                   "items", table.GetRowCount()));
    return;
  }
  dlgToolImportNext next(this);
  next.SetProject(project);
  for (const PackageImportRow& row :
       PackageImportRows(table, SpinCtrl1->GetValue(), SpinCtrl2->GetValue(), SpinCtrl3->GetValue(),
                         SpinCtrl4->GetValue()))
    next.AddRow(row.name, row.type, row.top, row.bottom);
  next.SetDate(fileDate);
  // Cancel on the second page ends the loop and leaves this page open, with any earlier package
  // unchanged.
  while (next.ShowModal() == wxID_OK) {
    if (!next.IsInputComplete()) {
      wxString message = "Please complete field of Well Name, Package Name, and each Tool Type!";
      const wxString unknown = next.UnknownToolTypesText();
      if (!unknown.empty()) message += "\n\n" + unknown;
      BasicUI::ShowMessageBox(message);
      // continue reopens the second page with everything the user entered still in it.
      continue;
    }
    const wxString refusal =
        NewPackageNameRefusal(project, next.GetWellIndex(), Trimmed(next.GetPackageName()));
    if (!refusal.empty()) {
      BasicUI::ShowMessageBox(refusal);
      continue;
    }
    wellIndex = next.GetWellIndex();
    package = next.GetPackage();
    // Rows dropped for their name or depths are only reported; the package is still taken without
    // them.
    const int leftOut = next.CountRowsLeftOut();
    if (leftOut > 0)
      BasicUI::ShowMessageBox(LeftOutRowsMessage(
          leftOut, "an item name cannot hold \",\" or more than " +
                       IntToString(static_cast<long>(kMaxNameLength)) +
                       " characters, and a Top Depth or Bottom "
                       "Depth must be one number, such as 1784.5, with \".\" as the "
                       "decimal point."));
    // Shown without a modal loop (a test hook answering for it), the page
    // only records its result.
    if (IsModal())
      EndModal(wxID_OK);
    else
      SetReturnCode(wxID_OK);
    return;
  }
}
