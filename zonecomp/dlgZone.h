// A zone's name, colour, line style and line width. The dialog checks
// nothing: the zone commands check the name.
#pragma once

#include "ProgramDialog.h"

class wxButton;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;
class myPenStyleComboBox;
class Project;
class Zone;

class dlgZone : public ProgramDialog {
 public:
  // The id is not used.
  dlgZone(wxWindow* parent, wxWindowID id = wxID_ANY);

  void SetProject(Project* newProject) { project = newProject; }
  // Loads the zone with this id from the project; nothing happens without a
  // project or for an id no zone has.
  void SetZone(int zoneId);
  void SetZoneName(const wxString& name);

  // Exactly as typed, blanks kept.
  wxString GetZoneName() const;
  // "rgb(r, g, b)" of the colour button.
  wxString GetColour() const;
  // The width text's leading whole number, 0 when it has none.
  int GetLineWidth() const;
  // A new zone (new id, no depths) with the name, colour, style and width.
  Zone GetZone() const;

  static const long ID_STATICTEXT1;
  static const long ID_TEXTCTRL1;
  static const long ID_STATICTEXT2;
  static const long ID_BUTTON1;
  static const long ID_STATICTEXT3;
  static const long ID_STATICTEXT4;
  static const long ID_TEXTCTRL2;
  static const long ID_STATICLINE1;

 private:
  void OnColourClick(wxCommandEvent& event);

  wxStaticText* StaticText1 = nullptr;
  wxTextCtrl* TextCtrl1 = nullptr;
  wxStaticText* StaticText2 = nullptr;
  wxButton* Button1 = nullptr;
  wxStaticText* StaticText3 = nullptr;
  myPenStyleComboBox* comboBox = nullptr;
  wxStaticText* StaticText4 = nullptr;
  wxTextCtrl* TextCtrl2 = nullptr;
  wxStaticLine* StaticLine1 = nullptr;

  Project* project = nullptr;
  // A loaded style the picker has no item for; kept unless the user picks one.
  int loadedLineStyle = 0;
};
