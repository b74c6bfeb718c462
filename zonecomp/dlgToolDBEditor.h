// One record of the tool database, for adding or changing it. It builds the
// record from its fields and stores nothing itself.
#pragma once

#include "ProgramDialog.h"
#include "Tool.h"

class wxBitmapButton;
class wxChoice;
class wxSpinCtrl;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;
class Project;

class dlgToolDBEditor : public ProgramDialog {
 public:
  dlgToolDBEditor(wxWindow* parent, wxWindowID id = wxID_ANY,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

  void Reset();
  void SetTool(Tool tool);
  // The record of the fields: the name trimmed, the diameters as typed.
  Tool GetTool() const;
  // Why the fields make no record (an empty name, a diameter that is not one
  // number, an inner diameter above the outer one); empty when they do.
  wxString CheckFields() const;

  Project* project = nullptr;
  int picturePosition = -1;
  int pictureId = -1;

  static const long ID_STATICTEXT1;
  static const long ID_TEXTCTRL1;
  static const long ID_STATICTEXT2;
  static const long ID_TEXTCTRL2;
  static const long ID_STATICTEXT3;
  static const long ID_TEXTCTRL3;
  static const long ID_STATICTEXT4;
  static const long ID_BITMAPBUTTON1;
  static const long ID_STATICTEXT5;
  static const long ID_CHOICE1;
  static const long ID_STATICTEXT6;
  static const long ID_SPINCTRL1;
  static const long ID_STATICLINE1;

 private:
  void OnPictureButton(wxCommandEvent& event);
  void ShowPicture(const wxImage& picture);

  wxStaticText* StaticText1 = nullptr;
  wxTextCtrl* TextCtrl1 = nullptr;
  wxStaticText* StaticText2 = nullptr;
  wxTextCtrl* TextCtrl2 = nullptr;
  wxStaticText* StaticText3 = nullptr;
  wxTextCtrl* TextCtrl3 = nullptr;
  wxStaticText* StaticText4 = nullptr;
  wxBitmapButton* BitmapButton1 = nullptr;
  wxStaticText* StaticText5 = nullptr;
  wxChoice* Choice1 = nullptr;
  wxStaticText* StaticText6 = nullptr;
  wxSpinCtrl* SpinCtrl1 = nullptr;
  wxStaticLine* StaticLine1 = nullptr;
};
