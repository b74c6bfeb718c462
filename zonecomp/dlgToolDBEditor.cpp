/*
 * Edits one tool record in a form. Reset fills in defaults, SetTool copies a record's name,
 * diameters, picture, plot mode and z-order into the controls, and GetTool builds a fresh record
 * back from them. GetTool turns an unreadable diameter into 0, so only CheckFields reports such
 * input to the caller. The picture is held only as a position and an id into the project's picture
 * list. The picture button opens the picture database to change them, and GetTool asks the project
 * to set the record's picture from them.
 */
#include "dlgToolDBEditor.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "DialogLayout.h"
#include "ObjectName.h"
#include "Project.h"
#include "dlgToolImageList.h"
#include "function.h"

// Each id comes from wxNewId at static start-up, so no two of them are equal.
const long dlgToolDBEditor::ID_STATICTEXT1 = wxNewId();
const long dlgToolDBEditor::ID_TEXTCTRL1 = wxNewId();
const long dlgToolDBEditor::ID_STATICTEXT2 = wxNewId();
const long dlgToolDBEditor::ID_TEXTCTRL2 = wxNewId();
const long dlgToolDBEditor::ID_STATICTEXT3 = wxNewId();
const long dlgToolDBEditor::ID_TEXTCTRL3 = wxNewId();
const long dlgToolDBEditor::ID_STATICTEXT4 = wxNewId();
const long dlgToolDBEditor::ID_BITMAPBUTTON1 = wxNewId();
const long dlgToolDBEditor::ID_STATICTEXT5 = wxNewId();
const long dlgToolDBEditor::ID_CHOICE1 = wxNewId();
const long dlgToolDBEditor::ID_STATICTEXT6 = wxNewId();
const long dlgToolDBEditor::ID_SPINCTRL1 = wxNewId();
const long dlgToolDBEditor::ID_STATICLINE1 = wxNewId();

// The id, position and size arguments are ignored; the dialog always gets its own title and
// default geometry.
dlgToolDBEditor::dlgToolDBEditor(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : ProgramDialog(parent, wxID_ANY, "Completion Tool", wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE, "id") {
  auto* outer = new wxBoxSizer(wxVERTICAL);
  auto* grid = new wxFlexGridSizer(0, 2, 0, 0);
  // Column 1 holds the fields, so only they widen when the dialog does.
  grid->AddGrowableCol(1);

  TextCtrl1 = DialogLayout::AddLabelledText(
      this, grid, {ID_STATICTEXT1, "Name                   ", "ID_STATICTEXT1"}, ID_TEXTCTRL1, "",
      "ID_TEXTCTRL1", wxSize(300, -1), &StaticText1);
  TextCtrl2 = DialogLayout::AddLabelledText(
      this, grid, {ID_STATICTEXT2, "Outer Diameter (inch)", "ID_STATICTEXT2"}, ID_TEXTCTRL2, "",
      "ID_TEXTCTRL2", wxSize(-1, -1), &StaticText2);
  TextCtrl3 = DialogLayout::AddLabelledText(
      this, grid, {ID_STATICTEXT3, "Inner Diameter (inch)", "ID_STATICTEXT3"}, ID_TEXTCTRL3, "",
      "ID_TEXTCTRL3", wxSize(-1, -1), &StaticText3);

  StaticText4 = DialogLayout::AddLabel(this, grid, {ID_STATICTEXT4, "Bitmap", "ID_STATICTEXT4"});
  // The first shipped picture shows until Reset puts the blank one there.
  wxBitmap start;
  const wxString startPath = RuntimePath("./ToolDB/0.png");
  if (wxFileExists(startPath)) start.LoadFile(startPath, wxBITMAP_TYPE_ANY);
  if (!start.IsOk()) start = wxBitmap(CreateBlankImage());
  BitmapButton1 =
      new wxBitmapButton(this, ID_BITMAPBUTTON1, start, wxDefaultPosition, wxSize(150, 150),
                         wxBU_AUTODRAW, wxDefaultValidator, "ID_BITMAPBUTTON1");
  grid->Add(BitmapButton1, 0, wxALL | wxALIGN_LEFT, 5);

  StaticText5 =
      DialogLayout::AddLabel(this, grid, {ID_STATICTEXT5, "Bitmap Plot Mode", "ID_STATICTEXT5"});
  Choice1 = new wxChoice(this, ID_CHOICE1, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                         wxDefaultValidator, "ID_CHOICE1");
  Choice1->Append("Center");
  Choice1->Append("Mirrored");
  grid->Add(Choice1, 1, wxALL | wxEXPAND, 5);

  StaticText6 = DialogLayout::AddLabel(this, grid, {ID_STATICTEXT6, "Z-Order", "ID_STATICTEXT6"});
  // The control limits z-order to 0 through 100, so GetTool never reads a value outside that
  // range.
  SpinCtrl1 = new wxSpinCtrl(this, ID_SPINCTRL1, "0", wxDefaultPosition, wxDefaultSize,
                             wxSP_ARROW_KEYS, 0, 100, 0, "ID_SPINCTRL1");
  SpinCtrl1->SetToolTip(
      "Z-Order 0 means background. Higher value will be plotted later, and will overide the lower "
      "value. ");
  grid->Add(SpinCtrl1, 1, wxALL | wxEXPAND, 5);
  outer->Add(grid, 1, wxALL | wxEXPAND, 5);

  StaticLine1 = DialogLayout::AddSeparator(this, outer, ID_STATICLINE1, "ID_STATICLINE1");
  DialogLayout::AddOkCancel(this, outer);
  Centre();

  // Reset runs last and sets every field, so a new dialog looks the same as one that was reset.
  BitmapButton1->Bind(wxEVT_BUTTON, &dlgToolDBEditor::OnPictureButton, this);
  Reset();
}

void dlgToolDBEditor::ShowPicture(const wxImage& picture) {
  // A picture that failed to load (not IsOk) is shown as the blank image, so the button never gets
  // an invalid bitmap.
  BitmapButton1->SetBitmapLabel(wxBitmap(picture.IsOk() ? picture : CreateBlankImage()));
}

void dlgToolDBEditor::Reset() {
  TextCtrl1->SetValue("NewTool");
  TextCtrl3->SetValue("0");
  TextCtrl2->SetValue("1");
  // -1 in both means no picture; GetTool hands them to the project as they stand.
  picturePosition = -1;
  pictureId = -1;
  ShowPicture(CreateBlankImage());
  Choice1->SetSelection(0);
  SpinCtrl1->SetValue(0);
}

void dlgToolDBEditor::SetTool(Tool tool) {
  TextCtrl1->SetValue(tool.name);
  // TextCtrl3 is the inner diameter and TextCtrl2 the outer one, as the constructor labels them.
  TextCtrl3->SetValue(DoubleToString(tool.innerDiameter));
  TextCtrl2->SetValue(DoubleToString(tool.outerDiameter));
  picturePosition = tool.pictureIndex;
  pictureId = tool.pictureId;
  ShowPicture(tool.GetImage());
  // Index 0 is Center and 1 is Mirrored, in the order the constructor appends them; GetTool
  // reverses this test.
  Choice1->SetSelection(tool.centered ? 0 : 1);
  SpinCtrl1->SetValue(tool.zOrder);
}

Tool dlgToolDBEditor::GetTool() const {
  Tool tool;
  if (project) {
    // The project is asked to set the record's picture and its numbers from the remembered
    // position and id.
    project->SetToolPicture(tool, picturePosition, pictureId);
  } else {
    tool.pictureIndex = -1;
    tool.pictureId = -1;
    tool.picture = CreateBlankImage();
  }
  // Completion files and the record file name tools by their trimmed names.
  tool.name = Trimmed(TextCtrl1->GetValue());
  double diameter = 0;
  // An unreadable diameter becomes 0: "2.5" gives 2.5, while "abc" gives 0.
  tool.outerDiameter = ReadTypedNumber(TextCtrl2->GetValue(), diameter) ? diameter : 0;
  diameter = 0;
  tool.innerDiameter = ReadTypedNumber(TextCtrl3->GetValue(), diameter) ? diameter : 0;
  tool.centered = Choice1->GetSelection() == 0;
  tool.zOrder = SpinCtrl1->GetValue();
  return tool;
}

wxString dlgToolDBEditor::CheckFields() const {
  // Checks run in a fixed order and only the first failure is reported: empty name, name rules,
  // outer diameter, inner diameter, then the comparison.
  if (Trimmed(TextCtrl1->GetValue()).empty()) return "A tool needs a name.";
  const wxString nameRefusal = NameRefusal(NameKind::Tool, Trimmed(TextCtrl1->GetValue()));
  if (!nameRefusal.empty()) return nameRefusal;
  double outer = 0, inner = 0;
  if (!ReadTypedNumber(TextCtrl2->GetValue(), outer))
    return NotANumberMessage("the outer diameter", TextCtrl2->GetValue());
  if (!ReadTypedNumber(TextCtrl3->GetValue(), inner))
    return NotANumberMessage("the inner diameter", TextCtrl3->GetValue());
  // Equal diameters pass; inner 3 with outer 2 gives a message naming both values.
  if (inner > outer)
    return "The inner diameter (" + DoubleToString(inner) +
           ") may not be larger than the outer diameter (" + DoubleToString(outer) + ").";
  return wxString();
}

void dlgToolDBEditor::OnPictureButton(wxCommandEvent&) {
  dlgToolImageList list(this);
  list.project = project;
  list.RefreshList();
  // Any ending other than OK, the close box included, keeps the current picture; without a project
  // there is no list to choose from.
  if (list.ShowModal() != dlgToolImageList::kResultOK || !project) return;
  picturePosition = list.GetSelection();
  // A selection of -1 (nothing highlighted) or one past the end of the list falls back to no
  // picture, shown blank.
  if (picturePosition >= 0 && picturePosition < static_cast<int>(project->toolPictures.size())) {
    // The id comes from the list parallel to toolPictures, at the same position.
    pictureId = project->toolPictureIds[picturePosition];
    ShowPicture(project->toolPictures[picturePosition]);
  } else {
    picturePosition = -1;
    pictureId = -1;
    ShowPicture(CreateBlankImage());
  }
}
