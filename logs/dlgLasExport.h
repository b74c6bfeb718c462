// Picks one well of the project and one of its logs for a LAS export.
#pragma once

#include <wx/dialog.h>

#include <vector>

class wxButton;
class wxChoice;
class wxStaticLine;
class wxStaticText;
class Well;

class dlgLasExport : public wxDialog {
 public:
  dlgLasExport(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize);

  // The list is read while the dialog is open, never changed or kept after.
  void SetWells(const std::vector<Well>* wellList);
  // Positions in the wells and in the chosen well's logs, -1 for none.
  int GetWellIndex() const { return wellIndex; }
  int GetLogIndex() const { return logIndex; }

  static const long ID_STATICTEXT1;
  static const long ID_CHOICE1;
  static const long ID_STATICTEXT2;
  static const long ID_CHOICE2;
  static const long ID_STATICLINE1;
  static const long ID_BUTTON2;
  static const long ID_BUTTON3;

 private:
  void OnWellSelect(wxCommandEvent& event);
  void OnLogSelect(wxCommandEvent& event);
  void OnExport(wxCommandEvent& event);
  void OnCancel(wxCommandEvent& event);

  wxStaticText* StaticText1 = nullptr;
  wxChoice* Choice1 = nullptr;
  wxStaticText* StaticText2 = nullptr;
  wxChoice* Choice2 = nullptr;
  wxStaticLine* StaticLine1 = nullptr;
  wxButton* Button2 = nullptr;
  wxButton* Button3 = nullptr;

  const std::vector<Well>* wells = nullptr;
  int wellIndex = -1;
  int logIndex = -1;
};
