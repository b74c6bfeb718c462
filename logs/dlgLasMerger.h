// The "LAS Merger": two LAS files, the columns of the merged file, its key
// column and the file whose data win where both have some. "Execute" merges
// and writes the result to a file the user names; nothing enters the project.
#pragma once

#include <vector>

#include "LasLog.h"
#include "LasMerge.h"
#include "ProgramDialog.h"

class wxButton;
class ListChoice;
class wxChoice;
class wxListBox;
class wxPanel;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;

class dlgLasMerger : public ProgramDialog {
 public:
  dlgLasMerger(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize);

  static const long ID_STATICTEXT4;
  static const long ID_STATICTEXT2;
  static const long ID_TEXTCTRL3;
  static const long ID_BUTTON2;
  static const long ID_STATICTEXT1;
  static const long ID_TEXTCTRL2;
  static const long ID_BUTTON1;
  static const long ID_STATICTEXT5;
  static const long ID_CHOICE3;
  static const long ID_PANEL1;
  static const long ID_STATICTEXT3;
  static const long ID_LISTBOX1;
  static const long ID_BUTTON4;
  static const long ID_BUTTON5;
  static const long ID_STATICTEXT6;
  static const long ID_CHOICE1;
  static const long ID_PANEL2;
  static const long ID_STATICLINE1;
  static const long ID_BUTTON3;

 private:
  void OnBrowseFile1(wxCommandEvent& event);
  void OnBrowseFile2(wxCommandEvent& event);
  void OnUseDataSelect(wxCommandEvent& event);
  void OnColumnSelect(wxCommandEvent& event);
  void OnAddColumn(wxCommandEvent& event);
  void OnDeleteColumn(wxCommandEvent& event);
  void OnKeyColumnSelect(wxCommandEvent& event);
  void OnExecute(wxCommandEvent& event);

  void BrowseFile(const wxString& message, LasLog& log, wxTextCtrl* pathBox);
  // Columns and key start again, as after a file is read.
  void ForgetColumns();
  void RefillKeyChoice();
  // No row is selected, in the list as in selectedRow.
  void ForgetSelectedRow();
  // The list shows the columns' names, each cut in its middle to the list's
  // width, so names alike but for their ends read apart and none scrolls
  // the list sideways; the row under the pointer gives its whole name.
  void ShowColumnNames();
  void OnListSize(wxSizeEvent& event);
  void OnListMotion(wxMouseEvent& event);

  wxStaticText* StaticText4 = nullptr;
  wxPanel* Panel1 = nullptr;
  wxStaticText* StaticText2 = nullptr;
  wxTextCtrl* TextCtrl3 = nullptr;
  wxButton* Button2 = nullptr;
  wxStaticText* StaticText1 = nullptr;
  wxTextCtrl* TextCtrl2 = nullptr;
  wxButton* Button1 = nullptr;
  wxStaticText* StaticText5 = nullptr;
  wxChoice* Choice3 = nullptr;
  wxStaticText* StaticText3 = nullptr;
  wxPanel* Panel2 = nullptr;
  wxListBox* ListBox1 = nullptr;
  wxButton* Button4 = nullptr;
  wxButton* Button5 = nullptr;
  wxStaticText* StaticText6 = nullptr;
  ListChoice* Choice1 = nullptr;
  wxStaticLine* StaticLine1 = nullptr;
  wxButton* Button3 = nullptr;

  LasLog lasFile1;
  LasLog lasFile2;
  LasLog mergedLog;
  std::vector<MergeColumn> mergeColumns;
  int keyColumn = -1;
  int selectedRow = -1;
  int useData = 0;
  double rangeTop = 0;
  double rangeBottom = 0;
};
