#include "dlgTool.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "BasicUI.h"
#include "CompItem.h"
#include "ParentWindow.h"
#include "Project.h"
#include "function.h"

const long dlgTool::ID_STATICTEXT1 = wxNewId();
const long dlgTool::ID_TEXTCTRL1 = wxNewId();
const long dlgTool::ID_STATICTEXT2 = wxNewId();
const long dlgTool::ID_CHOICE1 = wxNewId();
const long dlgTool::ID_STATICTEXT3 = wxNewId();
const long dlgTool::ID_TEXTCTRL2 = wxNewId();
const long dlgTool::ID_STATICTEXT4 = wxNewId();
const long dlgTool::ID_TEXTCTRL3 = wxNewId();
const long dlgTool::ID_STATICLINE1 = wxNewId();

dlgTool::dlgTool(wxWindow* parent, wxWindowID)
    : wxDialog(parent, wxID_ANY, "Completion Tool", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE, "id") {
  auto* outer = new wxBoxSizer(wxVERTICAL);
  auto* fields = new wxFlexGridSizer(0, 2, 0, 0);
  StaticText1 = new wxStaticText(this, ID_STATICTEXT1, "Tool Name                      ",
                                 wxDefaultPosition, wxDefaultSize, 0, "ID_STATICTEXT1");
  fields->Add(StaticText1, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  TextCtrl1 = new wxTextCtrl(this, ID_TEXTCTRL1, "Toolname", wxDefaultPosition, wxSize(200, -1), 0,
                             wxDefaultValidator, "ID_TEXTCTRL1");
  fields->Add(TextCtrl1, 1, wxALL | wxEXPAND, 5);
  StaticText2 = new wxStaticText(this, ID_STATICTEXT2, "Tool Type", wxDefaultPosition,
                                 wxDefaultSize, 0, "ID_STATICTEXT2");
  fields->Add(StaticText2, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  Choice1 = new wxChoice(this, ID_CHOICE1, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                         wxDefaultValidator, "ID_CHOICE1");
  fields->Add(Choice1, 1, wxALL | wxEXPAND, 5);
  StaticText3 = new wxStaticText(this, ID_STATICTEXT3, "Top Depth", wxDefaultPosition,
                                 wxDefaultSize, 0, "ID_STATICTEXT3");
  fields->Add(StaticText3, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  TextCtrl2 = new wxTextCtrl(this, ID_TEXTCTRL2, "0", wxDefaultPosition, wxDefaultSize, 0,
                             wxDefaultValidator, "ID_TEXTCTRL2");
  fields->Add(TextCtrl2, 1, wxALL | wxEXPAND, 5);
  StaticText4 = new wxStaticText(this, ID_STATICTEXT4, "Bottom Depth", wxDefaultPosition,
                                 wxDefaultSize, 0, "ID_STATICTEXT4");
  fields->Add(StaticText4, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  TextCtrl3 = new wxTextCtrl(this, ID_TEXTCTRL3, "0", wxDefaultPosition, wxDefaultSize, 0,
                             wxDefaultValidator, "ID_TEXTCTRL3");
  fields->Add(TextCtrl3, 1, wxALL | wxEXPAND, 5);
  outer->Add(fields, 0, wxALL | wxEXPAND, 5);
  StaticLine1 = new wxStaticLine(this, ID_STATICLINE1, wxDefaultPosition, wxSize(10, -1),
                                 wxLI_HORIZONTAL, "ID_STATICLINE1");
  outer->Add(StaticLine1, 0, wxALL | wxEXPAND, 5);
  auto* buttons = new wxStdDialogButtonSizer();
  buttons->AddButton(new wxButton(this, wxID_OK));
  buttons->AddButton(new wxButton(this, wxID_CANCEL));
  buttons->Realize();
  outer->Add(buttons, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
  SetSizer(outer);
  outer->Fit(this);
  outer->SetSizeHints(this);
  Centre();
}

void dlgTool::SetProject(Project* newProject) {
  project = newProject;
  Choice1->Clear();
  if (!project) return;
  for (const Tool& tool : project->tools) Choice1->Append(tool.GetName());
}

void dlgTool::SetItem(CompItem item) {
  TextCtrl1->SetValue(item.GetName());
  TextCtrl2->SetValue(DoubleToString(item.top));
  TextCtrl3->SetValue(DoubleToString(item.bottom));
  if (!project) return;
  for (size_t i = 0; i < project->tools.size(); ++i) {
    if (project->tools[i].id != item.toolId) continue;
    if (static_cast<int>(i) < static_cast<int>(Choice1->GetCount()))
      Choice1->SetSelection(static_cast<int>(i));
    return;
  }
}

wxString dlgTool::GetToolName() const { return TextCtrl1->GetValue(); }

int dlgTool::GetToolTypeIndex() const { return Choice1->GetSelection(); }

double dlgTool::GetTop() const {
  double top = 0;
  return ReadTypedNumber(TextCtrl2->GetValue(), top) ? top : 0;
}

double dlgTool::GetBottom() const {
  double bottom = 0;
  return ReadTypedNumber(TextCtrl3->GetValue(), bottom) ? bottom : 0;
}

bool dlgTool::Validate() {
  if (!wxDialog::Validate()) return false;
  double top = 0;
  double bottom = 0;
  wxString refusal;
  if (!ReadTypedNumber(TextCtrl2->GetValue(), top))
    refusal = NotANumberMessage("Top Depth", TextCtrl2->GetValue());
  else if (!ReadTypedNumber(TextCtrl3->GetValue(), bottom))
    refusal = NotANumberMessage("Bottom Depth", TextCtrl3->GetValue());
  if (!refusal.empty()) {
    BasicUI::ShowMessageBox(refusal, BasicUI::MessageBoxOptions().Parent(ParentWindow(this)));
    return false;
  }
  if (top > bottom) {
    BasicUI::ShowMessageBox("Top Depth must not be deeper than Bottom Depth.",
                            BasicUI::MessageBoxOptions().Parent(ParentWindow(this)));
    return false;
  }
  return true;
}
