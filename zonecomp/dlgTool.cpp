/*
 * Lays out a name, a tool-type choice and two depth fields. It fills the choice from a project's
 * tools, loads an item into the fields, and reads the fields back. SetProject must come before
 * SetItem, because the item's type is looked up in the project's tools. Validate runs on OK. It
 * checks the name, then the top, then the bottom, shows the first refusal, and then requires that
 * the top is not greater than the bottom.
 */
#include "dlgTool.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "BasicUI.h"
#include "CompItem.h"
#include "DialogLayout.h"
#include "ListChoice.h"
#include "ObjectName.h"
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
    : ProgramDialog(parent, wxID_ANY, "Completion Tool", wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE, "id") {
  auto* outer = new wxBoxSizer(wxVERTICAL);
  auto* fields = new wxFlexGridSizer(0, 2, 0, 0);
  TextCtrl1 = DialogLayout::AddLabelledText(
      this, fields, {ID_STATICTEXT1, "Tool Name                      ", "ID_STATICTEXT1"},
      ID_TEXTCTRL1, "Toolname", "ID_TEXTCTRL1", wxSize(200, -1), &StaticText1);
  Choice1 = DialogLayout::AddLabelledListChoice(
      this, fields, {ID_STATICTEXT2, "Tool Type", "ID_STATICTEXT2"}, ID_CHOICE1, "ID_CHOICE1",
      wxDefaultSize, &StaticText2);
  TextCtrl2 =
      DialogLayout::AddLabelledText(this, fields, {ID_STATICTEXT3, "Top Depth", "ID_STATICTEXT3"},
                                    ID_TEXTCTRL2, "0", "ID_TEXTCTRL2", wxDefaultSize, &StaticText3);
  TextCtrl3 = DialogLayout::AddLabelledText(
      this, fields, {ID_STATICTEXT4, "Bottom Depth", "ID_STATICTEXT4"}, ID_TEXTCTRL3, "0",
      "ID_TEXTCTRL3", wxDefaultSize, &StaticText4);
  outer->Add(fields, 0, wxALL | wxEXPAND, 5);
  StaticLine1 = DialogLayout::AddSeparator(this, outer, ID_STATICLINE1, "ID_STATICLINE1");
  DialogLayout::AddOkCancel(this, outer);
  Centre();
}

void dlgTool::SetProject(Project* newProject) {
  project = newProject;
  Choice1->Clear();
  if (project) Choice1->SetEntries(NamesOf(project->tools));
}

void dlgTool::SetItem(CompItem item) {
  TextCtrl1->SetValue(item.GetName());
  TextCtrl2->SetValue(DoubleToString(item.top));
  TextCtrl3->SetValue(DoubleToString(item.bottom));
  // Without a project the fields are still filled, but the type choice is left as it was.
  if (!project) return;
  // The first tool with a matching id is selected; if none matches, the choice is left unchanged.
  for (size_t i = 0; i < project->tools.size(); ++i) {
    if (project->tools[i].id != item.toolId) continue;
    if (static_cast<int>(i) < static_cast<int>(Choice1->GetCount()))
      Choice1->SetSelection(static_cast<int>(i));
    return;
  }
}

wxString dlgTool::GetToolName() const { return Trimmed(TextCtrl1->GetValue()); }

int dlgTool::GetToolTypeIndex() const { return Choice1->GetSelection(); }

// Text that is not a number reads as 0 here; Validate refuses such text before OK closes the
// dialog.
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
  wxString refusal = NameRefusal(NameKind::CompletionItem, GetToolName());
  // Only the first refusal is shown, so a bad name hides a bad top, and a bad top hides a bad
  // bottom.
  if (refusal.empty() && !ReadTypedNumber(TextCtrl2->GetValue(), top))
    refusal = NotANumberMessage("Top Depth", TextCtrl2->GetValue());
  else if (refusal.empty() && !ReadTypedNumber(TextCtrl3->GetValue(), bottom))
    refusal = NotANumberMessage("Bottom Depth", TextCtrl3->GetValue());
  if (!refusal.empty()) {
    BasicUI::ShowMessageBox(refusal, BasicUI::MessageBoxOptions().Parent(ParentWindow(this)));
    return false;
  }
  // Equal depths pass: a top of 100 with a bottom of 100 is accepted, while a top of 120 with a
  // bottom of 100 is refused.
  if (top > bottom) {
    BasicUI::ShowMessageBox("Top Depth must not be deeper than Bottom Depth.",
                            BasicUI::MessageBoxOptions().Parent(ParentWindow(this)));
    return false;
  }
  return true;
}
