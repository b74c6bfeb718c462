#include "dlgPartialLog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "BasicUI.h"
#include "CheckList.h"
#include "DialogLayout.h"
#include "ObjectName.h"
#include "ParentWindow.h"
#include "PartialLog.h"
#include "ProgressSink.h"
#include "Project.h"
#include "TextHelpers.h"

const long dlgPartialLog::ID_STATICTEXT1 = wxNewId();
const long dlgPartialLog::ID_TEXTCTRL1 = wxNewId();
const long dlgPartialLog::ID_STATICTEXT2 = wxNewId();
const long dlgPartialLog::ID_SPINCTRL1 = wxNewId();
const long dlgPartialLog::ID_STATICTEXT3 = wxNewId();
const long dlgPartialLog::ID_SPINCTRL2 = wxNewId();
const long dlgPartialLog::ID_STATICTEXT4 = wxNewId();
const long dlgPartialLog::ID_CHECKLISTBOX1 = wxNewId();
const long dlgPartialLog::ID_STATICLINE1 = wxNewId();
const long dlgPartialLog::ID_BUTTON1 = wxNewId();
const long dlgPartialLog::ID_BUTTON2 = wxNewId();

namespace {

const int kMaxRow = 1000000000;

}  // namespace

dlgPartialLog::dlgPartialLog(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : ProgramDialog(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "id") {
  auto* outer = new wxBoxSizer(wxVERTICAL);
  auto* grid = new wxFlexGridSizer(0, 2, 0, 0);
  grid->AddGrowableCol(1);
  TextCtrl1 = DialogLayout::AddLabelledText(
      this, grid, {ID_STATICTEXT1, "Partial Log Name", "ID_STATICTEXT1"}, ID_TEXTCTRL1, "",
      "ID_TEXTCTRL1", wxDefaultSize, &StaticText1);
  StaticText2 = DialogLayout::AddLabel(this, grid, {ID_STATICTEXT2, "First Row", "ID_STATICTEXT2"});
  SpinCtrl1 = new wxSpinCtrl(this, ID_SPINCTRL1, "1", wxDefaultPosition, wxDefaultSize,
                             wxSP_ARROW_KEYS, 1, kMaxRow, 1, "ID_SPINCTRL1");
  grid->Add(SpinCtrl1, 1, wxALL | wxEXPAND, 5);
  StaticText3 = DialogLayout::AddLabel(this, grid,
                                       {ID_STATICTEXT3, "Last Row            ", "ID_STATICTEXT3"});
  SpinCtrl2 = new wxSpinCtrl(this, ID_SPINCTRL2, "1", wxDefaultPosition, wxDefaultSize,
                             wxSP_ARROW_KEYS, 1, kMaxRow, 1, "ID_SPINCTRL2");
  grid->Add(SpinCtrl2, 1, wxALL | wxEXPAND, 5);
  outer->Add(grid, 0, wxALL | wxEXPAND, 5);

  auto* curveRow = new wxBoxSizer(wxHORIZONTAL);
  StaticText4 = new wxStaticText(this, ID_STATICTEXT4, "Column included", wxDefaultPosition,
                                 wxDefaultSize, 0, "ID_STATICTEXT4");
  curveRow->Add(StaticText4, 0, wxALL | wxALIGN_TOP, 5);
  // A log may have thousands of curves: the program's own check list fills
  // in one step and is laid out at its least size, never measuring a name.
  CheckListBox1 = new CheckList(this, ID_CHECKLISTBOX1, wxSize(200, 100), "ID_CHECKLISTBOX1");
  curveRow->Add(CheckListBox1->GetFrame(), 1, wxALL | wxEXPAND, 5);
  outer->Add(curveRow, 1, wxALL | wxEXPAND, 5);

  StaticLine1 = DialogLayout::AddSeparator(this, outer, ID_STATICLINE1, "ID_STATICLINE1");
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer(1);
  Button1 = new wxButton(this, ID_BUTTON1, "Create", wxDefaultPosition, wxDefaultSize, 0,
                         wxDefaultValidator, "ID_BUTTON1");
  Button1->SetDefault();
  buttons->Add(Button1, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  Button2 = new wxButton(this, ID_BUTTON2, "Cancel", wxDefaultPosition, wxDefaultSize, 0,
                         wxDefaultValidator, "ID_BUTTON2");
  buttons->Add(Button2, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  outer->Add(buttons, 0, wxALL | wxEXPAND, 5);
  DialogLayout::FitToSizer(this, outer);
  Centre();

  Button1->Bind(wxEVT_BUTTON, &dlgPartialLog::OnCreate, this);
  Button2->Bind(wxEVT_BUTTON, &dlgPartialLog::OnCancel, this);
  CheckListBox1->Bind(wxEVT_CHECKLISTBOX, &dlgPartialLog::OnCurveToggled, this);
}

void dlgPartialLog::OnCurveToggled(wxCommandEvent& event) {
  // The index stays ticked: a partial log without it has no depths.
  if (event.GetInt() == 0 && SourceLog() && !CheckListBox1->IsChecked(0)) CheckListBox1->Check(0);
}

const LasLog* dlgPartialLog::SourceLog() const {
  if (!project || !project->IsValidLogIndex(wellIndex, logIndex)) return nullptr;
  return &project->wells[wellIndex].logs[logIndex];
}

void dlgPartialLog::SetSource(int wellPosition, int logPosition) {
  wellIndex = wellPosition;
  logIndex = logPosition;
  const LasLog* log = SourceLog();
  if (!log) return;
  SetName(NameWithSuffix(log->GetName(), "_PART"));
  SetCurves(log->GetCurveNames());
  // The index (the first curve) gives the partial log its depths: it is
  // always taken, and its box says so.
  if (CheckListBox1->GetCount() > 0) CheckListBox1->Check(0);
  SpinCtrl2->SetValue(log->curves.empty() ? 1 : log->GetSampleCount(0));
}

void dlgPartialLog::SetName(const wxString& name) { TextCtrl1->ChangeValue(name); }

wxString dlgPartialLog::GetName() const { return TextCtrl1->GetValue(); }

void dlgPartialLog::SetCurves(const wxArrayString& names) { CheckListBox1->Set(names); }

wxArrayString dlgPartialLog::GetCheckedCurves() const {
  wxArrayString names;
  for (int position : GetCheckedPositions()) names.Add(CheckListBox1->GetString(position));
  return names;
}

std::vector<int> dlgPartialLog::GetCheckedPositions() const {
  std::vector<int> positions;
  const int count = static_cast<int>(CheckListBox1->GetCount());
  for (int i = 0; i < count; ++i)
    if (CheckListBox1->IsChecked(i)) positions.push_back(i);
  return positions;
}

void dlgPartialLog::OnCreate(wxCommandEvent&) {
  const LasLog* source = SourceLog();
  if (!source) {
    EndModal(wxID_CANCEL);
    return;
  }
  // The new log's name goes into the project's index as any log's does:
  // trimmed, and refused as a typed one is; the dialog stays open.
  const wxString name = Trimmed(GetName());
  const wxString refusal = NameRefusal(NameKind::Log, name);
  if (!refusal.empty()) {
    BasicUI::ShowMessageBox(refusal, BasicUI::MessageBoxOptions().Parent(ParentWindow(this)));
    return;
  }
  // Entries stand in curve order, so a checked position is the curve's
  // position: curves of one mnemonic in other letter case stay apart.
  const std::vector<int> curves = GetCheckedPositions();
  const int firstRow = SpinCtrl1->GetValue();
  const int lastRow = SpinCtrl2->GetValue();
  // Rows that hold no data would make a log without samples: the dialog
  // stays open for the rows to be put right.
  const wxString problem = PartialRowsProblem(*source, curves, firstRow, lastRow);
  if (!problem.empty()) {
    BasicUI::ShowMessageBox(problem, BasicUI::MessageBoxOptions().Parent(ParentWindow(this)));
    return;
  }
  BasicUI::BusyCursor busy;
  NullProgressSink quiet;
  CutPartialLog(*source, curves, firstRow, lastRow, name, result, quiet);
  EndModal(wxID_OK);
}

void dlgPartialLog::OnCancel(wxCommandEvent&) { EndModal(wxID_CANCEL); }
