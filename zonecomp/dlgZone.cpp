/*
 * Builds the zone dialog as a two-column label/field grid (name text, colour button, line-style
 * picker, width text) and moves values between it and a project's Zone. SetZone fills the fields
 * from a stored zone and works only after SetProject. GetZone builds a fresh Zone from what the
 * fields hold. The colour lives only as the button's background, which the colour chooser
 * replaces.
 */
#include "dlgZone.h"

#include <wx/button.h>
#include <wx/colordlg.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "DialogLayout.h"
#include "Project.h"
#include "function.h"
#include "myPenStyleComboBox.h"

const long dlgZone::ID_STATICTEXT1 = wxNewId();
const long dlgZone::ID_TEXTCTRL1 = wxNewId();
const long dlgZone::ID_STATICTEXT2 = wxNewId();
const long dlgZone::ID_BUTTON1 = wxNewId();
const long dlgZone::ID_STATICTEXT3 = wxNewId();
const long dlgZone::ID_STATICTEXT4 = wxNewId();
const long dlgZone::ID_TEXTCTRL2 = wxNewId();
const long dlgZone::ID_STATICLINE1 = wxNewId();

dlgZone::dlgZone(wxWindow* parent, wxWindowID)
    : ProgramDialog(parent, wxID_ANY, "New Zone", wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE, "id") {
  auto* outer = new wxBoxSizer(wxVERTICAL);
  auto* grid = new wxFlexGridSizer(0, 2, 0, 0);
  // Column 1 grows, so any extra width goes to the fields and not to the labels.
  grid->AddGrowableCol(1);

  StaticText1 =
      DialogLayout::AddLabel(this, grid, {ID_STATICTEXT1, "Zone Name      ", "ID_STATICTEXT1"});
  TextCtrl1 = new wxTextCtrl(this, ID_TEXTCTRL1, "NewZone", wxDefaultPosition, wxSize(160, -1), 0,
                             wxDefaultValidator, "ID_TEXTCTRL1");
  grid->Add(TextCtrl1, 1, wxALL | wxEXPAND, 5);

  StaticText2 = DialogLayout::AddLabel(this, grid, {ID_STATICTEXT2, "Colour", "ID_STATICTEXT2"});
  Button1 = new wxButton(this, ID_BUTTON1, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                         wxDefaultValidator, "ID_BUTTON1");
  // The button starts with ContrastingColourString's colour, so a new zone has a colour even if
  // the user never opens the chooser.
  Button1->SetBackgroundColour(wxColour(ContrastingColourString()));
  grid->Add(Button1, 1, wxALL | wxEXPAND, 5);

  StaticText3 = DialogLayout::AddLabel(this, grid, {ID_STATICTEXT3, "Style", "ID_STATICTEXT3"});
  comboBox = new myPenStyleComboBox(this, wxID_ANY);
  grid->Add(comboBox, 1, wxALL | wxEXPAND, 5);

  StaticText4 =
      DialogLayout::AddLabel(this, grid, {ID_STATICTEXT4, "Line Width", "ID_STATICTEXT4"});
  TextCtrl2 = new wxTextCtrl(this, ID_TEXTCTRL2, "2", wxDefaultPosition, wxDefaultSize, 0,
                             wxDefaultValidator, "ID_TEXTCTRL2");
  grid->Add(TextCtrl2, 1, wxALL | wxEXPAND, 5);
  outer->Add(grid, 1, wxALL | wxEXPAND, 5);

  StaticLine1 = DialogLayout::AddSeparator(this, outer, ID_STATICLINE1, "ID_STATICLINE1");
  DialogLayout::AddOkCancel(this, outer);
  Centre();

  Button1->Bind(wxEVT_BUTTON, &dlgZone::OnColourClick, this);
}

void dlgZone::SetZone(int zoneId) {
  if (!project) return;
  const int position = project->FindZoneById(zoneId);
  if (position < 0) return;
  const Zone& zone = project->zones[position];
  TextCtrl1->SetValue(zone.GetName());
  loadedLineStyle = zone.GetLineStyle();
  // A style outside the picker's items, e.g. 7 with five items, leaves nothing selected.
  // loadedLineStyle keeps the 7, so GetZone writes it back unchanged.
  const bool known =
      loadedLineStyle >= 0 && loadedLineStyle < static_cast<int>(comboBox->GetCount());
  comboBox->SetSelection(known ? loadedLineStyle : wxNOT_FOUND);
  TextCtrl2->SetValue(IntToString(zone.GetLineWidth()));
  Button1->SetBackgroundColour(wxColour(zone.GetColour()));
}

void dlgZone::SetZoneName(const wxString& name) { TextCtrl1->SetValue(name); }

wxString dlgZone::GetZoneName() const { return TextCtrl1->GetValue(); }

wxString dlgZone::GetColour() const {
  const wxColour colour = Button1->GetBackgroundColour();
  // Only red, green and blue are written and alpha is dropped; e.g. a pure blue button gives
  // "rgb(0, 0, 255)".
  return wxString::Format("rgb(%d, %d, %d)", colour.Red(), colour.Green(), colour.Blue());
}

int dlgZone::GetLineWidth() const { return StringToInt(TextCtrl2->GetValue()); }

Zone dlgZone::GetZone() const {
  Zone zone(GetZoneName());
  zone.SetColour(GetColour());
  const int selection = comboBox->GetSelection();
  // With no selection the loaded code is kept; otherwise the picked position is itself the style
  // code.
  zone.SetLineStyle(selection >= 0 ? selection : loadedLineStyle);
  zone.SetLineWidth(GetLineWidth());
  return zone;
}

void dlgZone::OnColourClick(wxCommandEvent&) {
  wxColourDialog dialog(nullptr);
  // A cancelled chooser leaves the button's colour as it was.
  if (dialog.ShowModal() != wxID_OK) return;
  Button1->SetBackgroundColour(dialog.GetColourData().GetColour());
}
