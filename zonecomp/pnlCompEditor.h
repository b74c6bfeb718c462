// The "Completion Editor" page: the items of one package of one well, added,
// changed and deleted in the project in place through the item dialog.
#pragma once

#include <wx/panel.h>

class wxBoxSizer;
class wxButton;
class CompItemTable;
class ListChoice;
class wxGrid;
class wxGridEvent;
class wxSizeEvent;
class wxStaticLine;
class wxStaticText;
class CompPackage;
class Project;

class pnlCompEditor : public wxPanel {
 public:
  pnlCompEditor(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

  // Shows the same well and package again, found by id; their new positions
  // are what a save stores. The choices and the table are refilled only
  // where what they show changed, so the user's row, selection and scroll
  // stay; a changed table keeps the chosen item and the scroll.
  void RefreshLists(Project* newProject);
  // Forgets the shown well, package and item and empties the table.
  void Reset();
  // Shows the well and package at these positions, as restored from
  // setting.ini; positions outside the lists show nothing.
  void SetSelection(int wellPosition, int packagePosition);
  // Shows the well and package the project's saved state names.
  void RestoreState(const Project& saved);
  // Writes the positions of what is shown into the project's saved state:
  // -1 for a package while another well has none chosen, and -1 for a
  // restored position that named nothing here, so that it does not come
  // back to show another package once the lists have grown.
  void StoreState(Project& target) const;
  // True for the shown well's or package's id, with a program-log line.
  bool IsInUse(int id) const;
  void FillToolGrid();

  static const long ID_STATICTEXT1;
  static const long ID_CHOICE1;
  static const long ID_STATICTEXT2;
  static const long ID_CHOICE2;
  static const long ID_GRID1;
  static const long ID_STATICLINE1;
  static const long ID_BUTTON1;
  static const long ID_BUTTON3;
  static const long ID_BUTTON2;

 private:
  void OnWellSelect(wxCommandEvent& event);
  void OnPackageSelect(wxCommandEvent& event);
  void OnGridSelectCell(wxGridEvent& event);
  void OnAddTool(wxCommandEvent& event);
  void OnEditTool(wxCommandEvent& event);
  void OnEditToolCell(wxGridEvent& event);
  void OnDeleteTool(wxCommandEvent& event);
  void OnSize(wxSizeEvent& event);
  void EditTool();

  // The shown package, looked up by the remembered ids so that a change made
  // elsewhere since the last refresh never reaches the wrong package; the
  // positions follow. Null when nothing is shown.
  CompPackage* ShownPackage();
  void ForgetPackage();
  // Empties the table.
  void ShowNoRows();
  // Shows the package's items. With keepChoice (a refresh) a table that
  // would show the same is left alone, and a changed one keeps the chosen
  // item; otherwise no item is chosen afterwards.
  void ShowRowsOf(const CompPackage& package, bool keepChoice);

  Project* project = nullptr;
  int wellIndex = -1;
  int packageIndex = -1;
  int itemIndex = -1;
  int wellId = -1;
  int packageId = -1;
  // The package whose items the table shows, -1 for none.
  int gridPackageId = -1;
  // Set while the page itself moves the grid's cursor.
  bool movingCursor = false;

  // The line of the two choices with their labels.
  wxBoxSizer* choices = nullptr;
  wxStaticText* StaticText1 = nullptr;
  ListChoice* Choice1 = nullptr;
  wxStaticText* StaticText2 = nullptr;
  ListChoice* Choice2 = nullptr;
  wxGrid* Grid1 = nullptr;
  CompItemTable* table = nullptr;
  wxStaticLine* StaticLine1 = nullptr;
  wxButton* Button1 = nullptr;
  wxButton* Button3 = nullptr;
  wxButton* Button2 = nullptr;
};
