// A well, then one of its logs: the one chooser behind "Select Well Log" and
// "Export Log". It checks nothing; the caller range-checks the positions it
// reads.
#pragma once

#include <vector>

#include "ProgramDialog.h"

class wxBoxSizer;
class ListChoice;
class wxStaticLine;
class wxStaticText;
class Well;

class WellLogChooser : public ProgramDialog {
 public:
  // The dialog's title, the two labels and the fields' sizes.
  struct Look {
    wxString title;
    wxString wellLabel;
    wxString logLabel;
    wxSize wellSize = wxDefaultSize;
    wxSize logSize = wxDefaultSize;
  };

  // Lists the wells' names; nothing is chosen. The list is read while the
  // dialog is open, never changed or kept after.
  void SetWells(const std::vector<Well>* wellList);
  // Positions in the wells and in the chosen well's logs, -1 for none.
  int GetWellIndex() const { return wellIndex; }
  int GetLogIndex() const { return logIndex; }

  static const long ID_STATICTEXT1;
  static const long ID_CHOICE1;
  static const long ID_STATICTEXT2;
  static const long ID_CHOICE2;
  static const long ID_STATICLINE1;

 protected:
  // The two rows and the line under them; the dialog adds its buttons to
  // rows and fits itself.
  WellLogChooser(wxWindow* parent, const Look& look);

  wxBoxSizer* rows = nullptr;
  wxStaticText* StaticText1 = nullptr;
  ListChoice* Choice1 = nullptr;
  wxStaticText* StaticText2 = nullptr;
  ListChoice* Choice2 = nullptr;
  wxStaticLine* StaticLine1 = nullptr;

 private:
  void OnWellSelect(wxCommandEvent& event);
  void OnLogSelect(wxCommandEvent& event);

  const std::vector<Well>* wells = nullptr;
  int wellIndex = -1;
  int logIndex = -1;
};
