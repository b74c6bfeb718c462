// Picks a curve of a log and types its new mnemonic.
#pragma once

#include "ProgramDialog.h"

class LasLog;
class ListChoice;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;

class dlgLasColumnRename : public ProgramDialog {
 public:
  dlgLasColumnRename(wxWindow* parent, wxWindowID id = wxID_ANY,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

  // Lists the log's mnemonics in curve order, nothing chosen, the name empty.
  void SetLog(const LasLog& log);
  // Chooses the curve at the position; -1 or a position past the list
  // chooses nothing.
  void SetColumn(int position);
  // The chosen curve's position in the log, -1 for none.
  int GetColumn() const;
  // As typed.
  wxString GetNewName() const;

  static const long ID_STATICTEXT1;
  static const long ID_CHOICE1;
  static const long ID_STATICTEXT2;
  static const long ID_TEXTCTRL1;
  static const long ID_STATICLINE1;

 private:
  void OnColumnSelect(wxCommandEvent& event);

  wxStaticText* StaticText1 = nullptr;
  ListChoice* Choice1 = nullptr;
  wxStaticText* StaticText2 = nullptr;
  wxTextCtrl* TextCtrl1 = nullptr;
  wxStaticLine* StaticLine1 = nullptr;
};
