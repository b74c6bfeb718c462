// Describes one column of a merged LAS file: its source curve in each of the
// two files ("NULL" for none) and its name.
#pragma once

#include "ProgramDialog.h"

class LasLog;
class ListChoice;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;

class dlgLasMergerAdd : public ProgramDialog {
 public:
  dlgLasMergerAdd(wxWindow* parent, wxWindowID id = wxID_ANY,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

  // Lists each log's mnemonics followed by "NULL", so the "NULL" entry's
  // position is the log's curve count; nothing chosen.
  void SetLogs(const LasLog& log1, const LasLog& log2);
  // Positions chosen in the two lists, -1 for none.
  int GetColumn1() const { return column1; }
  int GetColumn2() const { return column2; }
  // The name box's text, trimmed.
  wxString GetColumnName() const { return columnName; }

  static const long ID_STATICTEXT1;
  static const long ID_CHOICE1;
  static const long ID_STATICTEXT2;
  static const long ID_CHOICE2;
  static const long ID_STATICTEXT3;
  static const long ID_TEXTCTRL1;
  static const long ID_STATICLINE1;

 private:
  void OnColumn1Select(wxCommandEvent& event);
  void OnColumn2Select(wxCommandEvent& event);
  void OnNameChange(wxCommandEvent& event);
  // A chosen entry names the column while no name is typed.
  void ProposeName(const ListChoice* choice);

  wxStaticText* StaticText1 = nullptr;
  ListChoice* Choice1 = nullptr;
  wxStaticText* StaticText2 = nullptr;
  ListChoice* Choice2 = nullptr;
  wxStaticText* StaticText3 = nullptr;
  wxTextCtrl* TextCtrl1 = nullptr;
  wxStaticLine* StaticLine1 = nullptr;

  int column1 = -1;
  int column2 = -1;
  wxString columnName;
};
