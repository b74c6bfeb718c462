// A new, empty completion package: its well, name and date. The dialog
// checks nothing; the New Package command refuses an empty name or no well.
#pragma once

#include <wx/datetime.h>

#include <vector>

#include "ProgramDialog.h"

class ListChoice;
class wxDatePickerCtrl;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;
class Well;

class dlgToolPackAdd : public ProgramDialog {
 public:
  // The id, position and size are not used.
  dlgToolPackAdd(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize);

  // Lists the wells' names in order; none is chosen.
  void SetWells(std::vector<Well>* wells);
  // As typed.
  wxString GetPackageName() const;
  // A position in the wells handed to SetWells; -1 when none is chosen.
  int GetWellIndex() const;
  // Midnight of the picked day.
  wxDateTime GetDate() const;

  static const long ID_STATICTEXT3;
  static const long ID_CHOICE1;
  static const long ID_STATICTEXT1;
  static const long ID_TEXTCTRL1;
  static const long ID_STATICTEXT2;
  static const long ID_DATEPICKERCTRL1;
  static const long ID_STATICLINE1;

 private:
  std::vector<Well>* wellList = nullptr;

  wxStaticText* StaticText3 = nullptr;
  ListChoice* Choice1 = nullptr;
  wxStaticText* StaticText1 = nullptr;
  wxTextCtrl* TextCtrl1 = nullptr;
  wxStaticText* StaticText2 = nullptr;
  wxDatePickerCtrl* DatePickerCtrl1 = nullptr;
  wxStaticLine* StaticLine1 = nullptr;
};
