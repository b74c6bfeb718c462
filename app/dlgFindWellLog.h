// Picks a well and one of its logs before a log operation. It checks
// nothing; the caller range-checks the positions it reads.
#pragma once

#include <wx/dialog.h>

#include <vector>

class wxChoice;
class wxStaticLine;
class wxStaticText;
class Well;

class dlgFindWellLog : public wxDialog {
 public:
  dlgFindWellLog(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize);

  // Lists the wells' names; nothing is selected.
  void SetWells(std::vector<Well>* wells);

  // Positions in the wells and in the picked well's logs; -1 when nothing was picked.
  int GetWellIndex() const { return wellIndex; }
  int GetLogIndex() const { return logIndex; }

  static const long ID_STATICTEXT1;
  static const long ID_CHOICE1;
  static const long ID_STATICTEXT2;
  static const long ID_CHOICE2;
  static const long ID_STATICLINE1;

 private:
  void OnWellSelect(wxCommandEvent& event);
  void OnLogSelect(wxCommandEvent& event);

  wxStaticText* StaticText1 = nullptr;
  wxChoice* Choice1 = nullptr;
  wxStaticText* StaticText2 = nullptr;
  wxChoice* Choice2 = nullptr;
  wxStaticLine* StaticLine1 = nullptr;

  std::vector<Well>* wells = nullptr;
  int wellIndex = -1;
  int logIndex = -1;
};
