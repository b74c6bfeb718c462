/*
 * Builds and drives a dialog for one cross-section plot: a name, a well, one of its logs, a
 * completion package, a template and a custom depth range. Selecting a well refills the log and
 * package lists from that well and forgets the earlier log and package. The dialog keeps its own
 * positions for the well, log, package and template, set by the choice events or by the
 * Select...ById calls, and a caller reads them back as indexes into the project's lists. Depths
 * are held as text and parsed only when read.
 */
#include "dlgCrossSection.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "DialogLayout.h"
#include "ListChoice.h"
#include "Project.h"
#include "function.h"

// The dialog is made with two-step creation, so its window exists before any child is added.
dlgCrossSection::dlgCrossSection(wxWindow* parent, wxWindowID) {
  Create(parent, wxID_ANY, "Cross Section", wxDefaultPosition, wxDefaultSize,
         wxDEFAULT_DIALOG_STYLE, "dialogBox");

  // Two columns: labels left, controls right; only the control column grows with the dialog.
  auto* grid = new wxFlexGridSizer(2, 5, 5);
  grid->AddGrowableCol(1);
  auto addRow = [&](wxWindow* label, wxWindow* control) {
    grid->Add(label, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(control, 1, wxEXPAND);
  };
  nameText = new wxTextCtrl(this, wxID_ANY, "Plotname", wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, "ID_TEXTCTRL1");
  addRow(DialogLayout::NewLabel(this, "Plot Name", "ID_STATICTEXT4"), nameText);
  wellChoice = DialogLayout::NewListChoice(this, "ID_CHOICE1", 200);
  addRow(DialogLayout::NewLabel(this, "Well Name             ", "ID_STATICTEXT1"), wellChoice);
  logChoice = DialogLayout::NewListChoice(this, "ID_CHOICE2");
  addRow(DialogLayout::NewLabel(this, "Log", "ID_STATICTEXT2"), logChoice);
  packageChoice = DialogLayout::NewListChoice(this, "ID_CHOICE4");
  addRow(DialogLayout::NewLabel(this, "Completion Package", "ID_STATICTEXT7"), packageChoice);
  templateChoice = DialogLayout::NewListChoice(this, "ID_CHOICE3");
  addRow(DialogLayout::NewLabel(this, "Template", "ID_STATICTEXT3"), templateChoice);

  customDepthBox = new wxCheckBox(this, wxID_ANY, "Use Custom Depth", wxDefaultPosition,
                                  wxDefaultSize, 0, wxDefaultValidator, "ID_CHECKBOX1");
  auto* box = new wxStaticBoxSizer(wxVERTICAL, this, "Custom Depth");
  auto* depthGrid = new wxFlexGridSizer(2, 5, 5);
  depthGrid->AddGrowableCol(0);
  // The depth fields and their labels are children of the box's own window, the parent that
  // wxStaticBoxSizer expects for what it holds.
  wxWindow* boxWindow = box->GetStaticBox();
  topText = new wxTextCtrl(boxWindow, wxID_ANY, "0", wxDefaultPosition, wxDefaultSize, 0,
                           wxDefaultValidator, "ID_TEXTCTRL2");
  bottomText = new wxTextCtrl(boxWindow, wxID_ANY, "1000", wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, "ID_TEXTCTRL3");
  depthGrid->Add(DialogLayout::NewLabel(boxWindow, "Top Depth", "ID_STATICTEXT5"), 1,
                 wxALIGN_CENTER_VERTICAL | wxEXPAND);
  depthGrid->Add(topText, 0, wxEXPAND);
  depthGrid->Add(DialogLayout::NewLabel(boxWindow, "Bottom Depth", "ID_STATICTEXT6"), 1,
                 wxALIGN_CENTER_VERTICAL | wxEXPAND);
  depthGrid->Add(bottomText, 0, wxEXPAND);
  box->Add(depthGrid, 1, wxALL | wxEXPAND, 5);
  // The checkbox stands in the label column beside the box, so it reads as that row's label.
  grid->Add(customDepthBox, 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(box, 1, wxEXPAND);

  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(grid, 1, wxALL | wxEXPAND, 10);
  top->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL,
                            "ID_STATICLINE1"),
           0, wxLEFT | wxRIGHT | wxEXPAND, 10);
  top->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxEXPAND, 10);
  // The dialog is sized to its sizer before it is centred, so the centre is taken from the final
  // size.
  DialogLayout::FitToSizer(this, top);
  Centre();

  wellChoice->Bind(wxEVT_CHOICE, &dlgCrossSection::OnWellSelect, this);
  logChoice->Bind(wxEVT_CHOICE, &dlgCrossSection::OnLogSelect, this);
  templateChoice->Bind(wxEVT_CHOICE, &dlgCrossSection::OnTemplateSelect, this);
  packageChoice->Bind(wxEVT_CHOICE, &dlgCrossSection::OnPackageSelect, this);
}

// Both lists are emptied first; without a project they stay empty.
void dlgCrossSection::SetProject(Project* newProject) {
  project = newProject;
  wellChoice->Clear();
  templateChoice->Clear();
  if (!project) return;
  wellChoice->SetEntries(NamesOf(project->wells));
  templateChoice->SetEntries(NamesOf(project->templates));
}

// The log and package positions go back to -1, as any earlier ones pointed into another well's
// lists; a position outside the project leaves both lists empty while wellIndex still holds it.
void dlgCrossSection::TakeWell(int position) {
  wellIndex = position;
  logIndex = -1;
  packageIndex = -1;
  logChoice->Clear();
  packageChoice->Clear();
  if (!project || position < 0 || position >= static_cast<int>(project->wells.size())) return;
  const Well& well = project->wells[position];
  logChoice->SetEntries(NamesOf(well.logs));
  packageChoice->SetEntries(NamesOf(well.packages));
}

// Call this before SelectLogById and SelectPackageById, which search the well at wellIndex; an id
// not found changes nothing.
void dlgCrossSection::SelectWellById(int wellId) {
  if (!project) return;
  const int position = project->FindWellById(wellId);
  if (position < 0) return;
  wellChoice->SetSelection(position);
  TakeWell(position);
}

void dlgCrossSection::SelectLogById(int logId) {
  if (!project || wellIndex < 0 || wellIndex >= static_cast<int>(project->wells.size())) return;
  const int position = project->wells[wellIndex].FindLogById(logId);
  if (position < 0) return;
  logChoice->SetSelection(position);
  logIndex = position;
}

// Templates belong to the project, not the well, so this works in any order.
void dlgCrossSection::SelectTemplateById(int templateId) {
  if (!project) return;
  const int position = project->FindTemplateById(templateId);
  if (position < 0) return;
  templateChoice->SetSelection(position);
  templateIndex = position;
}

void dlgCrossSection::SelectPackageById(int packageId) {
  if (!project || wellIndex < 0 || wellIndex >= static_cast<int>(project->wells.size())) return;
  const int position = project->wells[wellIndex].FindPackageById(packageId);
  if (position < 0) return;
  packageChoice->SetSelection(position);
  packageIndex = position;
}

// The depth goes into the text field; GetTopDepth parses it back with StringToDouble.
void dlgCrossSection::SetTopDepth(double depth) { topText->SetValue(DoubleToString(depth)); }

void dlgCrossSection::SetBottomDepth(double depth) { bottomText->SetValue(DoubleToString(depth)); }

void dlgCrossSection::SetPlotName(const wxString& name) { nameText->SetValue(name); }

void dlgCrossSection::SetUseCustomDepth(bool use) { customDepthBox->SetValue(use); }

wxString dlgCrossSection::GetPlotName() const { return nameText->GetValue(); }

bool dlgCrossSection::GetUseCustomDepth() const { return customDepthBox->GetValue(); }

double dlgCrossSection::GetTopDepth() const { return StringToDouble(topText->GetValue()); }

double dlgCrossSection::GetBottomDepth() const { return StringToDouble(bottomText->GetValue()); }

// Choosing the well already taken keeps its log and package; any other well clears them through
// TakeWell.
void dlgCrossSection::OnWellSelect(wxCommandEvent& event) {
  const int selection = event.GetSelection();
  if (selection == wellIndex) return;
  TakeWell(selection);
}

// The lists are filled from the well's own lists in order, so a selection is a position there too.
void dlgCrossSection::OnLogSelect(wxCommandEvent& event) { logIndex = event.GetSelection(); }

void dlgCrossSection::OnTemplateSelect(wxCommandEvent& event) {
  templateIndex = event.GetSelection();
}

void dlgCrossSection::OnPackageSelect(wxCommandEvent& event) {
  packageIndex = event.GetSelection();
}
